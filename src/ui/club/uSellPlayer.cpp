/*
 * Shows the bids of computer clubs for one player and sells him to the chosen bidder. The
 * constructor lays out the heading, three text lines, a two-column bid table and the sell button.
 * Open stores the SaleChoice and calls CloseSellScreen on the game once GameScreen::Open returns.
 * OnOpen draws the offers into offers_ and fills the lines and rows from them. OnSell then sells
 * against those same stored offers, so the bid sold is the one the user saw.
 */
#include "club/uSellPlayer.h"

#include <QLabel>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/ColorButton.h"
#include "widgets/FittedText.h"
#include "widgets/GameTable.h"
#include "widgets/GameColors.h"
#include "widgets/InertFocus.h"
#include "widgets/ScreenAccessible.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

const QColor kHeadingYellow{255, 255, 0};   ///< the screen's heading
const QColor kSelectedBid{64, 128, 128};    ///< the chosen bidder's row
constexpr int kClubColumn = 0;              ///< the bidders, the column a bid is chosen in
constexpr int kPriceColumn = 1;             ///< their bids
constexpr QRect kHeadingPlace{20, 14, 573, 32};
constexpr QRect kPlayerPlace{30, 62, 560, 22};
constexpr QRect kPositionPlace{30, 90, 560, 22};
constexpr QRect kPricePlace{30, 118, 560, 22};
constexpr QRect kClubHeaderPlace{30, 160, 400, 18};
constexpr QRect kPriceHeaderPlace{436, 160, 120, 18};
/// The bids' table: the bidding clubs, then their bids.
constexpr std::array<ColumnPlace, 2> kBidColumns{{{30, 400}, {436, 120}}};
constexpr int kBidsTop = 178;
constexpr QRect kSellButtonPlace{440, 375, 100, 35};

// AddText centres nothing here: every line on this screen is set to read from the left edge,
// vertically centred in its rectangle.
QLabel* AddLeftText(QWidget* parent, const QColor& color, int pixels, const QRect& place) {
  QLabel* label = AddText(parent, QString(), color, pixels, place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

}  // namespace

TfmSellPlayer::TfmSellPlayer(ScreenContext& context, QWidget* parent)
    : GameScreen(context, parent) {
  setWindowTitle(tr("Продажа футболиста"));
  AddText(this, tr("Продажа футболиста"), kHeadingYellow, 22, kHeadingPlace);
  inert_ = new InertFocus(this);
  playerLine_ = AddLeftText(this, Qt::white, 15, kPlayerPlace);
  positionLine_ = AddLeftText(this, Qt::white, 15, kPositionPlace);
  priceLine_ = AddLeftText(this, kCommandLime, 15, kPricePlace);
  QLabel* clubHead = AddLeftText(this, kLinkBlue, 12, kClubHeaderPlace);
  clubHead->setText(tr("Команда"));
  QLabel* priceHead = AddLeftText(this, kLinkBlue, 12, kPriceHeaderPlace);
  priceHead->setText(tr("Цена"));

  // The bids read as one table under the two heads.
  for (QLabel* head : {clubHead, priceHead}) ReadThroughTable(head);
  // The table is exactly kSaleOfferCount rows of kRowHeight tall; the two heads' texts are passed
  // on as its column heads for reading.
  bids_ = new GameTable(this, windowTitle(), {clubHead->text(), priceHead->text()}, kBidColumns, kBidsTop,
                        kSaleOfferCount * GameTable::kRowHeight);
  // A click selects the chosen row, the selection bar is drawn only in the club column, and the
  // price column takes no clicks, so a bid is picked by its club.
  bids_->SetSelectsChosenRow(true);
  bids_->SetSelectionShown(kClubColumn, true);
  bids_->SetSelectionColors(kSelectedBid, kListText);
  bids_->SetClickable(kPriceColumn, false);
  bids_->Model().SetLeadColumn(kClubColumn);
  connect(bids_, &GameTable::RowChosen, this, [this] { Sound().PlaySound(kSoundInverse); });

  sellButton_ = AddCommandButton(tr("Продать"), kSellButtonPlace);
  sellButton_->setAccessibleName(tr("Продать"));
  connect(sellButton_, &ColorButton::clicked, this, &TfmSellPlayer::OnSell);
}

TfmSellPlayer::~TfmSellPlayer() = default;

void TfmSellPlayer::Open(const SaleChoice& choice) {
  choice_ = choice;
  // CloseSellScreen runs after GameScreen::Open returns, whether the player was sold or the screen
  // was just closed.
  GameScreen::Open();
  CloseSellScreen(Context().Game);
}

void TfmSellPlayer::OnOpen() {
  GameState& game = Context().Game;
  const SaleChoice& choice = choice_;
  // The bids are drawn anew on each opening and kept, because OnSell must hand SellToBidder the
  // very offers shown in the table.
  offers_ = MakeSaleOffers(game, choice.SellPlayerId);
  const SellScreen screen = SellScreenTexts(game, choice, offers_);
  SetElidedText(playerLine_, Translated(screen.PlayerLine));
  positionLine_->setText(Translated(screen.PositionLine));
  priceLine_->setText(Translated(screen.PriceLine));
  std::vector<GameRow> rows;
  // Only the first OfferRows entries of Clubs and Prices become rows.
  for (std::size_t row = 0; row < static_cast<std::size_t>(screen.OfferRows); ++row) {
    rows.push_back(GameRow::Texts({ToQString(screen.Clubs[row]), ToQString(screen.Prices[row])}));
  }
  bids_->Fill(std::move(rows));
  // No bid is preselected, and the inert widget takes the focus so no control is active as the
  // screen opens.
  bids_->SelectRows({});
  inert_->setFocus();
}

void TfmSellPlayer::OnSell() {
  // The selected row goes to SellToBidder as it is; the returned message code alone decides
  // whether the sale went through.
  const MessageCode code = SellToBidder(Context().Game, choice_, offers_, bids_->SelectedRow());
  Context().ShowMessage(code);
  // Any code other than kMessageNone leaves the screen open after its message; only a completed
  // sale clicks and accepts the dialog.
  if (code != kMessageNone) return;
  Sound().PlaySound(kSoundClick);
  done(QDialog::Accepted);
}

QString TfmSellPlayer::PlayerLine() const { return playerLine_->text(); }
QString TfmSellPlayer::PositionLine() const { return positionLine_->text(); }
QString TfmSellPlayer::PriceLine() const { return priceLine_->text(); }
QWidget* TfmSellPlayer::Inert() const { return inert_; }

}  // namespace turvel
