/*
 * Builds the finance report screen: a label, an income figure and an expense figure for each
 * category, then the balance and cash lines. Some category labels are links that change staff or
 * open the buy and stadium screens. CreateFinance writes the core's report into these labels and
 * then rebuilds a GameTable that lays the same texts over the labels' places, so the keyboard and
 * a screen reader can walk them. DrawnCell tells the table where each of its cells is drawn. A
 * link press, or Space or Enter on its row, goes to OnLink, which acts and then refreshes the
 * figures.
 */
#include "club/uFinance.h"

#include <QLabel>

#include "club/Finance.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/Accessibility.h"
#include "widgets/Announcer.h"
#include "widgets/GameColors.h"
#include "widgets/ColorButton.h"
#include "widgets/GameTable.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenDirectory.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kTextPixels = 16;  // rows, headers and totals
constexpr QRect kHeading{20, 14, 573, 36};
constexpr int kLabelX = 40;       // left edge of the row labels
constexpr int kFirstRowY = 100;   // top of the tickets row
// Rows are 22 pixels high and 34 apart, so 12 pixels separate them; the table's rows use the same
// 34.
constexpr int kRowStep = 34;      // from one row to the next
constexpr int kRowHeight = 22;
// The value cells are wide enough for any 32-bit amount with its sign.
constexpr QRect kIncomeColumn{300, 0, 130, kRowHeight};
constexpr QRect kExpenseColumn{450, 0, 130, kRowHeight};
constexpr int kHeadersY = 66;
// The last category row ends at 100 + 5·34 + 22 = 292, so the balance line at 318 stands apart
// from the categories.
constexpr int kBalanceY = 318;
constexpr int kCashY = 350;
constexpr QRect kTotalValue{260, 0, 250, kRowHeight};  // the balance's and the cash's value
constexpr QRect kRowLabel{kLabelX, 0, 250, kRowHeight};
constexpr QRect kBalanceCaption{kLabelX, 0, 200, kRowHeight};
constexpr QRect kCashCaption{kLabelX, 0, 210, kRowHeight};
// The table's columns: the lines' labels, "Приход" and "Расход".
constexpr std::array<ColumnPlace, 3> kTableColumns{{{kLabelX, kRowLabel.width()},
                                                    {kIncomeColumn.x(), kIncomeColumn.width()},
                                                    {kExpenseColumn.x(), kExpenseColumn.width()}}};
// With six categories, the balance is table row 6 and the cash is row 7.
constexpr int kBalanceRow = kFinanceCategoryCount;  // the table's row of the balance; the cash's follows

// Keeps the column's x, width and height and moves it to line y.
QRect RowPlace(const QRect& column, int y) { return {column.x(), y, column.width(), column.height()}; }

QLabel* AddLabel(QWidget* parent, const QString& text, const QColor& color, const QRect& place,
                 Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  MakeBold(label, kTextPixels);
  QPalette colored = label->palette();
  colored.setColor(QPalette::WindowText, color);
  label->setPalette(colored);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setGeometry(place);
  return label;
}

}  // namespace

TfmFinance::TfmFinance(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Финансовый отчет"));
  AddText(this, tr("Финансовый отчет"), QColor(255, 255, 0), 24, kHeading);
  CloseButton()->setAccessibleName(tr("Закрыть"));
  QLabel* incomeHead =
      AddLabel(this, tr("Приход"), Qt::white, RowPlace(kIncomeColumn, kHeadersY), Qt::AlignRight);
  QLabel* expenseHead =
      AddLabel(this, tr("Расход"), Qt::white, RowPlace(kExpenseColumn, kHeadersY), Qt::AlignRight);

  // Row k is drawn at y = 100 + 34·k: row 2 at 168, row 5 at 270.
  for (std::size_t row = 0; row < kFinanceRowHeads.size(); ++row) {
    const FinanceRowHead& shown = kFinanceRowHeads[row];
    const int y = kFirstRowY + kRowStep * static_cast<int>(row);
    // A positive Link marks a link row; it fills slot Link − 1 of links_ and also counts as the
    // row's label.
    if (shown.Link > 0) {
      LinkLabel* link = AddLink(Translated("Finance", shown.Label), kLabelX, y);
      MakeBold(link, kTextPixels);
      // The fixed height keeps the link on the row's 22 pixels, while adjustSize fits only its
      // width to the text.
      link->setFixedHeight(kRowHeight);
      link->adjustSize();
      link->setAccessibleName(link->text());
      const auto number = static_cast<Link>(shown.Link);
      connect(link, &LinkLabel::Pressed, this, [this, number] { OnLink(number); });
      links_[static_cast<std::size_t>(shown.Link - 1)] = link;
      labels_[row] = link;
    } else {
      labels_[row] = AddLabel(this, Translated("Finance", shown.Label), Qt::white, RowPlace(kRowLabel, y), Qt::AlignLeft);
    }
    income_[row] = AddLabel(this, QStringLiteral("0"), ToQColor(kIncomeColour), RowPlace(kIncomeColumn, y),
                            Qt::AlignRight);
    expense_[row] = AddLabel(this, QStringLiteral("0"), ToQColor(kExpenseColour), RowPlace(kExpenseColumn, y),
                             Qt::AlignRight);
    // Each figure is tied to its row's label and its column's head.
    LabelFigure(income_[row], {labels_[row], incomeHead});
    LabelFigure(expense_[row], {labels_[row], expenseHead});
  }
  balanceCaption_ =
      AddLabel(this, tr("Баланс:"), Qt::white, RowPlace(kBalanceCaption, kBalanceY), Qt::AlignLeft);
  balance_ = AddLabel(this, QString(), Qt::white, RowPlace(kTotalValue, kBalanceY), Qt::AlignLeft);
  LabelFigure(balance_, {balanceCaption_});
  cashCaption_ = AddLabel(this, tr("Наличные средства :"), Qt::white,
                          RowPlace(kCashCaption, kCashY), Qt::AlignLeft);
  cash_ = AddLabel(this, QString(), Qt::white, RowPlace(kTotalValue, kCashY), Qt::AlignLeft);
  LabelFigure(cash_, {cashCaption_});

  // The lines as one table over the labels that draw them: a line's label,
  // its income and its expense; the balance and the cash each in one cell,
  // caption first. Space or Enter on a link's line does what its press does.
  table_ = new GameTable(this, windowTitle(), {QString(), incomeHead->text(), expenseHead->text()}, kTableColumns,
                         kFirstRowY, kCashY + kRowHeight - kFirstRowY);
  table_->SetRowHeight(kRowStep);
  table_->Model().SetLeadColumn(0);
  // The table's own row places do not match the totals' lines, so every cell's place is asked of
  // DrawnCell.
  table_->SetDrawnByScreen([this](int row, int column) { return DrawnCell(row, column); });
  connect(table_, &GameTable::RowChosen, this, [this](int row) {
    // The balance and cash rows, and category rows without a link, do nothing when chosen.
    if (row < kFinanceCategoryCount && kFinanceRowHeads[static_cast<std::size_t>(row)].Link > 0) {
      OnLink(static_cast<Link>(kFinanceRowHeads[static_cast<std::size_t>(row)].Link));
    }
  });
  for (LinkLabel* link : links_) GameTable::TakeKeysOf(link);
}

// Category cells follow their labels' live geometry; any other row is the balance's or the cash's
// line at a fixed y.
QRect TfmFinance::DrawnCell(int row, int column) const {
  if (row < kFinanceCategoryCount) {
    const auto k = static_cast<std::size_t>(row);
    return (column == 0 ? labels_[k] : column == 1 ? income_[k] : expense_[k])->geometry();
  }
  // Every row past the categories other than the balance row is taken as the cash row.
  const int y = row == kBalanceRow ? kBalanceY : kCashY;
  if (column == 1) return RowPlace(kIncomeColumn, y);
  if (column == 2) return RowPlace(kExpenseColumn, y);
  // From the caption's left edge to the value's last letter.
  const QLabel* value = row == kBalanceRow ? balance_ : cash_;
  // A value 80 pixels wide ends at 260 + 80 + 4 = 344, so the cell is 304 pixels wide from x 40.
  const int right = kTotalValue.x() + value->fontMetrics().horizontalAdvance(value->text()) + 4;
  return {kLabelX, y, right - kLabelX, kRowHeight};
}

// Reads the labels' current texts, so it must run after they are written, as CreateFinance does
// last.
void TfmFinance::FillTable() {
  std::vector<GameRow> rows;
  for (std::size_t k = 0; k < labels_.size(); ++k) {
    rows.push_back(GameRow::Texts({labels_[k]->text(), income_[k]->text(), expense_[k]->text()}));
  }
  // Read caption first, as a player reads the line: "Баланс: 12000 $".
  rows.push_back(GameRow::Texts({balanceCaption_->text() + QLatin1Char(' ') + balance_->text()}));
  rows.push_back(GameRow::Texts({cashCaption_->text() + QLatin1Char(' ') + cash_->text()}));
  table_->Fill(std::move(rows));
}

void TfmFinance::OnOpen() {
  // The figures are refreshed first so the description carries the current cash.
  CreateFinance();
  // Said with the title as the window opens.
  setAccessibleDescription(tr("Наличные средства: %1").arg(cash_->text()));
}

QString TfmFinance::Balance() const { return balance_->text(); }
QString TfmFinance::Cash() const { return cash_->text(); }

// The report's rows index the fixed label arrays, so there must be no more of them than the
// category count.
void TfmFinance::CreateFinance() {
  const FinanceReport report = turvel::CreateFinance(Context().Game);
  for (std::size_t row = 0; row < report.Rows.size(); ++row) {
    income_[row]->setText(ToQString(report.Rows[row].Income));
    expense_[row]->setText(ToQString(report.Rows[row].Expense));
  }
  balance_->setText(ToQString(report.Balance));
  cash_->setText(ToQString(report.Cash));
  FillTable();
}

// The staff cases refresh and speak before returning; a refused buy screen shows its message and
// keeps the figures as they are; opening either screen falls through to the refresh at the end.
void TfmFinance::OnLink(Link link) {
  GameState& game = Context().Game;
  switch (link) {
    case kMedicalStaff:
      StepMedicalStaff(game);
      Sound().PlaySound(kSoundClick);
      CreateFinance();
      SayStaffLevel(kMedicalStaff);
      return;
    case kTransferAgents:
      StepTransferAgents(game);
      Sound().PlaySound(kSoundClick);
      CreateFinance();
      SayStaffLevel(kTransferAgents);
      return;
    case kFootballers:
      if (const MessageCode code = CanOpenBuyScreen(game); code != kMessageNone) {
        Context().ShowMessage(code);
        return;
      }
      Sound().PlaySound(kSoundClick);
      Screens().OpenTransfer();
      break;
    case kStadium:
      Sound().PlaySound(kSoundClick);
      Screens().OpenStadium();
      Links().Highlight(0);
      break;
  }
  CreateFinance();
}

void TfmFinance::SayStaffLevel(Link link) {
  // The link number is the row: kMedicalStaff 1 reads row 1 and kTransferAgents 2 reads row 2.
  const auto row = static_cast<std::size_t>(link);  // the link rows follow the tickets row
  Say(this, tr("%1: %2 $. Баланс: %3").arg(labels_[row]->text(), expense_[row]->text(), balance_->text()));
}

}  // namespace turvel
