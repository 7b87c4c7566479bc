#include "club/uTransfer.h"

#include <QLabel>

#include "club/Transfer.h"
#include "data/Squad.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/AccessibleTable.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"
#include "widgets/InertFocus.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/Placement.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kHeading{20, 12, 573, 34};
constexpr int kHeaderY = 54;       // the column headers
constexpr int kHeaderHeight = 18;
constexpr int kTableY = 74;        // top of the lists
// Eleven rows of 16 pixels and a little air, so no scroll bar appears.
constexpr int kTableHeight = kTransferOffers * ColumnList::kRowHeight + 4;

/// One column: its header and its horizontal place. The price column takes
/// any 32-bit price, the position column its English head "Pos" with room
/// before the next head, the injury column "255", the club column the longest
/// club entry.
struct TransferColumn {
  const char* header;
  ColumnPlace place;
};
constexpr std::array<TransferColumn, TfmTransfer::kColumnCount> kColumns{{
    {QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Имя и фамилия"), {12, 170}},
    {QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Цена"), {184, 88}},
    {QT_TRANSLATE_NOOP("turvel::TfmTransfer", "А"), {274, 32}},
    {QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Тр"), {308, 30}},
    {QT_TRANSLATE_NOOP("turvel::TfmTransfer", "Команда"), {340, 261}},
}};
constexpr QRect kCashLine{12, 268, 540, 24};
constexpr QRect kBuyPlace{12, 375, 110, 35};

}  // namespace

TfmTransfer::TfmTransfer(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Трансфер"));
  AddText(this, tr("Покупка футболистов"), QColor(255, 255, 0), 24, kHeading);
  CloseButton()->setAccessibleName(tr("Закрыть"));
  inert_ = new InertFocus(this);
  for (int c = 0; c < kColumnCount; ++c) {
    const TransferColumn& entry = kColumns[static_cast<std::size_t>(c)];
    auto* header = new QLabel(tr(entry.header), this);
    MakeBold(header, 13);
    QPalette white = header->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    header->setPalette(white);
    header->setGeometry(entry.place.Cell(kHeaderY, kHeaderHeight));
    AccessibleTable::ReadThroughTable(header);  // read as the table's column head

    auto* column = new ColumnList(this);
    column->setGeometry(entry.place.Cell(kTableY, kTableHeight));
    column->setAccessibleName(tr(entry.header));
    columns_[static_cast<std::size_t>(c)] = column;
    table_.Add(column);
  }
  ColumnList* name = columns_[kName];
  ColumnList* price = columns_[kPrice];
  name->SetBackground(ToQColor(kBuyNameColumnColour));
  price->SetBackground(ToQColor(kBuyPriceColumnColour));
  for (ColumnList* plain : {columns_[kPosition], columns_[kInjury], columns_[kClub]}) plain->PassFocusTo(inert_);
  price->setFocusPolicy(Qt::ClickFocus);  // the table's Tab stop is the name column
  connect(name, &ColumnList::RowChosen, this, [this, name, price] { OnRowClicked(name, price); });
  connect(price, &ColumnList::RowChosen, this, [this, name, price] { OnRowClicked(price, name); });
  offersTable_ = AccessibleTable::OverLists(windowTitle(), this, {columns_.begin(), columns_.end()}, [](int column) {
    return tr(kColumns[static_cast<std::size_t>(column)].header);
  });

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
  table_.Clear();
  const auto rows = TransferRows(Context().Game);
  for (int row = 0; row < kTransferOffers; ++row) {
    table_.AddEmptyRow();
    ShowRow(row, rows[static_cast<std::size_t>(row)]);
  }
  offersTable_->Refilled();
}

QStringList TfmTransfer::Row(int row) const {
  QStringList texts;
  for (const ColumnList* column : columns_) texts << column->item(row)->text();
  return texts;
}

QString TfmTransfer::CashText() const { return cash_->text(); }
QWidget* TfmTransfer::Inert() const { return inert_; }

void TfmTransfer::ShowRow(int row, const TransferRow& shown) {
  const std::array<const std::string*, kColumnCount> texts{&shown.Name, &shown.Price, &shown.Position,
                                                           &shown.Injury, &shown.Club};
  for (int c = 0; c < kColumnCount; ++c) {
    const std::string& text = *texts[static_cast<std::size_t>(c)];
    columns_[static_cast<std::size_t>(c)]->item(row)->setText(&text == &shown.Position ? Translated("SquadTable", text)
                                                                                         : ToQString(text));
  }
}

void TfmTransfer::ShowCash() { cash_->setText(Translated(CashLine(Context().Game))); }

void TfmTransfer::OnRowClicked(ColumnList* clicked, ColumnList* other) {
  Sound().PlaySound(kSoundClick);
  other->setCurrentRow(clicked->currentRow());
  if (!KeyboardMode()) other->setFocus(Qt::MouseFocusReason);  // a row chosen by keys keeps the keyboard
}

void TfmTransfer::OnBuy() {
  Sound().PlaySound(kSoundClick);
  const int row = columns_[kName]->currentRow();
  const bool rowSelected = row >= 0 && row < kTransferOffers;
  // The full squad is refused even with no row selected.
  const MessageCode result = BuyOffer(Context().Game, rowSelected ? row + 1 : kNoOfferSelected);
  Context().ShowMessage(result);
  if (result == kMessageSquadFull || !rowSelected) return;
  if (result == kMessageNone) ShowRow(row, TransferRows(Context().Game)[static_cast<std::size_t>(row)]);
  ShowCash();
}

void TfmTransfer::OnCloseButton() {
  ComputeLineStrength(Context().Game, Context().Game.UserTeam);
  GameScreen::OnCloseButton();
}

}  // namespace turvel
