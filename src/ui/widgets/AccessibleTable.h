// A table as a screen reader reads it: rows of cells under column heads,
// whatever the screen draws them with (painted text, labels, lists side by side).
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace turvel {

class ColumnList;

/// What a table holds, asked afresh each time it is read, so that the table
/// follows whatever the screen shows without being told cell by cell.
struct TableCells {
  std::function<int()> Rows;                          ///< the number of rows
  std::function<int()> Columns;                       ///< the number of columns
  std::function<QString(int column)> Head;            ///< a column's head; empty: the column has none
  std::function<QString(int row, int column)> Text;   ///< a cell's text, row and column from 0
  std::function<QRect(int row, int column)> Place;    ///< a cell on the screen; none: the table's area shared evenly
};

/// An invisible widget over the area where a screen shows a table: it paints
/// nothing and lets the mouse through, so the screen looks and works as
/// before, while the accessibility tree holds it as a table (role Table) with
/// its cells row by row and its column heads as headers.
class AccessibleTable : public QWidget {
  Q_OBJECT

 public:
  /// A table named `name` over `place` of `screen`, reading `cells`.
  AccessibleTable(const QString& name, QWidget* screen, const QRect& place, TableCells cells);

  /// The table of lists standing side by side, one list per column, row k of
  /// every list one record; `heads` are the columns' heads.
  static AccessibleTable* OverLists(const QString& name, QWidget* screen, std::vector<ColumnList*> lists,
                                    std::function<QString(int column)> heads);

  const TableCells& Cells() const { return cells_; }

  /// Leaves `widget` (a label the table reads) out of its screen's children
  /// as the accessibility tree lists them: the table reads its text instead.
  static void ReadThroughTable(QWidget* widget);
  /// Whether `widget` is read through a table.
  static bool IsReadThroughTable(const QWidget* widget);

  /// Tells a screen reader that the cells changed (a screen filled anew).
  void Refilled();

 private:
  TableCells cells_;  ///< what the table holds
};

/// Makes tables and screens known to the accessibility layer: an
/// AccessibleTable is read as a table, a game screen lists its children
/// without those read through a table. Safe to call again.
void InstallAccessibleTables();

}  // namespace turvel
