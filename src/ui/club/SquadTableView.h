// The player table of the squad and training screens: a head text over each
// column list, the lists side by side, 19 rows of 16 pixels.
#pragma once

#include <QPoint>
#include <QString>
#include <span>
#include <vector>

#include "club/SquadTable.h"

class QLabel;
class QWidget;

namespace turvel {

class AccessibleTable;
class ColumnList;

/// The text of a cell of a squad table as shown: the position letters are
/// marked words, the other cells numbers and names.
QString SquadCellText(const TableColumn& column, std::size_t row);

class SquadTableView {
 public:
  /// The lists of `kinds` from `topLeft` rightwards on `parent`. Every column
  /// but the name column passes the focus to `inert`; the screen decides what
  /// the name column does.
  SquadTableView(QWidget* parent, QWidget* inert, std::span<const SquadColumn> kinds, QPoint topLeft);

  /// Shows the core's table: the head texts and all 19 rows of every column.
  void Fill(const std::vector<TableColumn>& table);

  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  ColumnList* Column(int column) const { return columns_.at(static_cast<std::size_t>(column)); }
  ColumnList* NameColumn() const { return nameColumn_; }
  QString Header(int column) const;
  /// The lists as a screen reader reads them: one table, the heads as its column heads.
  AccessibleTable* Table() const { return table_; }

 private:
  std::vector<QLabel*> headers_;     ///< head texts, left to right
  std::vector<ColumnList*> columns_; ///< the lists, left to right
  ColumnList* nameColumn_ = nullptr; ///< "Имя и фамилия"
  AccessibleTable* table_ = nullptr; ///< the lists read as one table
};

}  // namespace turvel
