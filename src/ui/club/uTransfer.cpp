#include "club/uTransfer.h"

#include <QLabel>

#include "club/Transfer.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "widgets/InertFocus.h"
#include "widgets/Placement.h"
#include "widgets/ScreenAccessible.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kHeading{20, 12, 573, 34};
constexpr int kHeaderY = 54;       // the column headers
constexpr int kHeaderHeight = 18;
constexpr int kTableY = 74;        // top of the lists
// Eleven rows of 16 pixels and a little air, so no scroll bar appears.
constexpr int kTableHeight = kTransferOffers * GameTable::kRowHeight + 4;

/// One column: its header and its horizontal place. The price column takes
/// any 32-bit price, the position column its English head "Pos" with room
/// before the next head, the injury column "255", the club column the longest
/// club entry.
struct TransferColumn {
  const char* header;  ///< what the screen draws
  const char* spoken;  ///< what a screen reader says as the column's head
  ColumnPlace place;
};
constexpr std::array<TransferColumn, TfmTransfer::kColumnCount> kColumns{{
    {QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Имя и фамилия"), QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Имя и фамилия"),
     {12, 170}},
    {QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Цена"), QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Цена"), {184, 88}},
    {QT_TRANSLATE_NOOP("turvel::TfmTransfer", "А"), QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Амплуа"), {274, 30}},
    {QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Тр"), QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Пропуск игр по травме"),
     {306, 34}},
    {QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Команда"), QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Команда"),
     {342, 259}},
}};
constexpr QRect kCashLine{12, 268, 540, 24};
constexpr QRect kBuyPlace{12, 375, 110, 35};

}  // namespace

TfmTransfer::TfmTransfer(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Трансфер"));
  AddText(this, tr("Покупка футболистов"), QColor(255, 255, 0), 24, kHeading);
  CloseButton()->setAccessibleName(tr("Закрыть"));
  inert_ = new InertFocus(this);
  std::array<ColumnPlace, kColumnCount> places{};
  QStringList heads;
  QStringList drawnHeads;
  for (int c = 0; c < kColumnCount; ++c) {
    const TransferColumn& entry = kColumns[static_cast<std::size_t>(c)];
    auto* header = new QLabel(tr(entry.header), this);
    MakeBold(header, 13);
    QPalette white = header->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    header->setPalette(white);
    header->setGeometry(entry.place.Cell(kHeaderY, kHeaderHeight));
    ReadThroughTable(header);  // read as the table's column head
    places[static_cast<std::size_t>(c)] = entry.place;
    heads << tr(entry.spoken);
    drawnHeads << tr(entry.header);
  }
  offers_ = new GameTable(this, windowTitle(), heads, places, kTableY, kTableHeight);
  offers_->Model().SetDrawnHeads(drawnHeads);
  offers_->SetColumnBackground(kName, ToQColor(kBuyNameColumnColour));
  offers_->SetColumnBackground(kPrice, ToQColor(kBuyPriceColumnColour));
  // A click in the name or the price selects the row in both; the other columns take no clicks.
  offers_->SetSelectsChosenRow(true);
  for (int c = 0; c < kColumnCount; ++c) {
    const bool chosenHere = c == kName || c == kPrice;
    offers_->SetSelectionShown(c, chosenHere);
    offers_->SetClickable(c, chosenHere);
  }
  offers_->Model().SetLeadColumn(kName);
  connect(offers_, &GameTable::RowChosen, this, [this] { Sound().PlaySound(kSoundClick); });

  cash_ = new QLabel(this);
  MakeBold(cash_, 16);
  QPalette white = cash_->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  cash_->setPalette(white);
  cash_->setGeometry(kCashLine);

  buyButton_ = AddCommandButton(tr("Купить"), kBuyPlace);
  buyButton_->setAccessibleName(tr("Купить"));
  connect(buyButton_, &ColorButton::clicked, this, &TfmTransfer::OnBuy);
}

void TfmTransfer::OnOpen() {
  inert_->setFocus();
  ShowCash();
  const auto rows = TransferRows(Context().Game);
  std::vector<GameRow> shown;
  for (int row = 0; row < kTransferOffers; ++row) shown.push_back(RowOf(rows[static_cast<std::size_t>(row)]));
  offers_->Fill(std::move(shown));
  offers_->SelectRows({});
}

QStringList TfmTransfer::Row(int row) const { return offers_->Model().RowTexts(row); }

QString TfmTransfer::CashText() const { return cash_->text(); }
QWidget* TfmTransfer::Inert() const { return inert_; }

GameRow TfmTransfer::RowOf(const TransferRow& shown) {
  return GameRow::Texts({ToQString(shown.Name), ToQString(shown.Price), Translated("SquadTable", shown.Position),
                         ToQString(shown.Injury), ToQString(shown.Club)});
}

void TfmTransfer::ShowCash() { cash_->setText(Translated(CashLine(Context().Game))); }

void TfmTransfer::OnBuy() {
  Sound().PlaySound(kSoundClick);
  const int row = offers_->SelectedRow();
  const bool rowSelected = row >= 0 && row < kTransferOffers;
  // The full squad is refused even with no row selected.
  const MessageCode result = BuyOffer(Context().Game, rowSelected ? row + 1 : kNoOfferSelected);
  Context().ShowMessage(result);
  if (result == kMessageSquadFull || !rowSelected) return;
  if (result == kMessageNone) {
    const GameRow bought = RowOf(TransferRows(Context().Game)[static_cast<std::size_t>(row)]);
    for (int c = 0; c < kColumnCount; ++c) offers_->Model().SetCell(row, c, bought.Cells[static_cast<std::size_t>(c)]);
  }
  ShowCash();
}

void TfmTransfer::OnCloseButton() {
  CloseBuyScreen(Context().Game);
  GameScreen::OnCloseButton();
}

}  // namespace turvel
