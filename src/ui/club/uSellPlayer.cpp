#include "club/uSellPlayer.h"

#include <QLabel>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/AccessibleTable.h"
#include "widgets/ColorButton.h"
#include "widgets/ColumnList.h"
#include "widgets/GameColors.h"
#include "widgets/InertFocus.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

const QColor kHeadingYellow{255, 255, 0};   ///< the screen's heading
const QColor kSelectedBid{64, 128, 128};    ///< the chosen bidder's row
constexpr QRect kHeadingPlace{20, 14, 573, 32};
constexpr QRect kPlayerPlace{30, 62, 560, 22};
constexpr QRect kPositionPlace{30, 90, 560, 22};
constexpr QRect kPricePlace{30, 118, 560, 22};
constexpr QRect kClubHeaderPlace{30, 160, 400, 18};
constexpr QRect kPriceHeaderPlace{436, 160, 120, 18};
constexpr QRect kClubColumnPlace{30, 178, 400, kSaleOfferCount * ColumnList::kRowHeight};
constexpr QRect kPriceColumnPlace{436, 178, 120, kSaleOfferCount * ColumnList::kRowHeight};
constexpr QRect kSellButtonPlace{440, 375, 100, 35};

QLabel* AddLeftText(QWidget* parent, const QColor& color, int pixels, const QRect& place) {
  QLabel* label = AddText(parent, QString(), color, pixels, place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

}  // namespace

TfmSellPlayer::TfmSellPlayer(ScreenContext& context, QWidget* parent)
    : GameScreen(context, parent), table_(std::make_unique<ColumnSet>()) {
  setWindowTitle(QStringLiteral("Продажа футболиста"));
  AddText(this, QStringLiteral("Продажа футболиста"), kHeadingYellow, 22, kHeadingPlace);
  inert_ = new InertFocus(this);
  playerLine_ = AddLeftText(this, Qt::white, 15, kPlayerPlace);
  positionLine_ = AddLeftText(this, Qt::white, 15, kPositionPlace);
  priceLine_ = AddLeftText(this, kCommandLime, 15, kPricePlace);
  QLabel* clubHead = AddLeftText(this, kLinkBlue, 12, kClubHeaderPlace);
  clubHead->setText(QStringLiteral("Команда"));
  QLabel* priceHead = AddLeftText(this, kLinkBlue, 12, kPriceHeaderPlace);
  priceHead->setText(QStringLiteral("Цена"));

  clubs_ = new ColumnList(this);
  clubs_->setGeometry(kClubColumnPlace);
  clubs_->setAccessibleName(QStringLiteral("Команда"));
  QPalette selection = clubs_->palette();
  selection.setColor(QPalette::Highlight, kSelectedBid);
  selection.setColor(QPalette::HighlightedText, kListText);
  clubs_->setPalette(selection);
  prices_ = new ColumnList(this);
  prices_->setGeometry(kPriceColumnPlace);
  prices_->setAccessibleName(QStringLiteral("Цена"));
  prices_->PassFocusTo(inert_);
  table_->Add(clubs_);
  table_->Add(prices_);
  connect(clubs_, &ColumnList::RowChosen, this, [this] { Sound().PlaySound(kSoundInverse); });
  // The offers read as one table under the two heads.
  for (QLabel* head : {clubHead, priceHead}) AccessibleTable::ReadThroughTable(head);
  offersTable_ = AccessibleTable::OverLists(windowTitle(), this, {clubs_, prices_}, [clubHead, priceHead](int column) {
    return (column == 0 ? clubHead : priceHead)->text();
  });

  sellButton_ = AddCommandButton(QStringLiteral("Продать"), kSellButtonPlace);
  sellButton_->setAccessibleName(QStringLiteral("Продать"));
  connect(sellButton_, &ColorButton::clicked, this, &TfmSellPlayer::OnSell);
}

TfmSellPlayer::~TfmSellPlayer() = default;

void TfmSellPlayer::Open(const SaleChoice& choice) {
  choice_ = choice;
  GameScreen::Open();
  CloseSellScreen(Context().Game);
}

void TfmSellPlayer::OnOpen() {
  GameState& game = Context().Game;
  const SaleChoice& choice = choice_;
  offers_ = MakeSaleOffers(game, choice.SellPlayerId);
  const SellScreen screen = SellScreenTexts(game, choice, offers_);
  playerLine_->setText(ToQString(screen.PlayerLine));
  positionLine_->setText(ToQString(screen.PositionLine));
  priceLine_->setText(ToQString(screen.PriceLine));
  table_->Clear();
  for (std::size_t row = 0; row < static_cast<std::size_t>(screen.OfferRows); ++row) {
    table_->AddRow({ToQString(screen.Clubs[row]), ToQString(screen.Prices[row])});
  }
  offersTable_->Refilled();
  inert_->setFocus();
}

void TfmSellPlayer::OnSell() {
  const MessageCode code = SellToBidder(Context().Game, choice_, offers_, clubs_->SelectedRow());
  Context().ShowMessage(code);
  if (code != kMessageNone) return;
  Sound().PlaySound(kSoundClick);
  done(QDialog::Accepted);
}

QString TfmSellPlayer::PlayerLine() const { return playerLine_->text(); }
QString TfmSellPlayer::PositionLine() const { return positionLine_->text(); }
QString TfmSellPlayer::PriceLine() const { return priceLine_->text(); }
QWidget* TfmSellPlayer::Inert() const { return inert_; }

}  // namespace turvel
