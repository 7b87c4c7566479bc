// The finance report: the round's income and expense by category, the balance,
// the cash, and the rows that set the staff and open the buy and stadium screens.
#pragma once

#include <QString>
#include <array>

#include "data/GameState.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class GameTable;

class TfmFinance : public GameScreen {
  Q_OBJECT

 public:
  /// The four link rows, in the order of their link numbers.
  enum Link { kMedicalStaff = 1, kTransferAgents, kFootballers, kStadium };

  explicit TfmFinance(ScreenContext& context, QWidget* parent = nullptr);

  LinkLabel* RowLink(Link link) const { return links_[static_cast<std::size_t>(link - 1)]; }
  /// The label of category row `row` (0 tickets .. 5 miscellaneous).
  QLabel* RowLabel(int row) const { return labels_[static_cast<std::size_t>(row)]; }
  QLabel* IncomeCell(int row) const { return income_[static_cast<std::size_t>(row)]; }
  QLabel* ExpenseCell(int row) const { return expense_[static_cast<std::size_t>(row)]; }
  QString Balance() const;
  QString Cash() const;
  /// The report's lines as the keyboard and a screen reader walk them: the
  /// six categories, then the balance and the cash.
  GameTable* Table() const { return table_; }

 protected:
  /// Fills the report from the game.
  void OnOpen() override;

 private:
  /// Writes every shown value from the game (the report's own CreateFinance).
  void CreateFinance();
  void OnLink(Link link);
  /// Says a staff row's new spending and the balance after a press on it.
  void SayStaffLevel(Link link);
  /// Shows the labels' texts in the table.
  void FillTable();
  /// Where the screen draws the table's cell (row, column).
  QRect DrawnCell(int row, int column) const;

  std::array<LinkLabel*, 4> links_{};     ///< the four link rows, link numbers 1..4
  std::array<QLabel*, kFinanceCategoryCount> labels_{};   ///< every row's label, links included
  std::array<QLabel*, kFinanceCategoryCount> income_{};   ///< "Приход" cells
  std::array<QLabel*, kFinanceCategoryCount> expense_{};  ///< "Расход" cells
  QLabel* balance_;                       ///< the balance + " $"
  QLabel* cash_;                          ///< the cash + " $"
  QLabel* balanceCaption_;                ///< "Баланс:"
  QLabel* cashCaption_;                   ///< "Наличные средства :"
  GameTable* table_;                      ///< the lines walked cell by cell; the labels above draw them
};

}  // namespace turvel
