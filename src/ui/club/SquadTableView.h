// The player table of the squad, training and other club's screens: a head
// text over each column and one table of 19 rows of 16 pixels below them.
#pragma once

#include <QPoint>
#include <QString>
#include <span>
#include <vector>

#include "club/SquadTable.h"
#include "widgets/Placement.h"

class QLabel;
class QWidget;

namespace turvel {

class GameTable;

/// The text of a cell of a squad table as shown: the position letters are
/// marked words, the other cells numbers and names.
QString SquadCellText(const TableColumn& column, std::size_t row);

class SquadTableView {
 public:
  /// The columns `kinds` from `topLeft` rightwards on `parent`, each `widths`
  /// wide (left to right; empty: each kind's usual width), their letters
  /// `textPixels` high; the table is called `name`. Only the name column
  /// takes clicks; the separator row is no stop of the arrows.
  SquadTableView(QWidget* parent, const QString& name, std::span<const SquadColumn> kinds, QPoint topLeft,
                 std::span<const int> widths = {}, int textPixels = 11);

  /// Shows the core's table: the head texts and all 19 rows of every column.
  /// The rows of `marked` have their names in yellow and are the table's
  /// selected rows, so a screen reader speaks them as selected.
  void Fill(const std::vector<TableColumn>& table, const std::vector<int>& marked = {});

  /// Centres the name's head over its column as the other heads are.
  void CentreNameHead();

  int ColumnCount() const { return static_cast<int>(headers_.size()); }
  /// The column of the player names.
  int NameColumn() const { return nameColumn_; }
  /// The head text drawn over a column.
  QString Header(int column) const;
  /// The texts of a column, top to bottom.
  QStringList ColumnTexts(int column) const;
  GameTable* Table() const { return table_; }

 private:
  std::vector<QLabel*> headers_;  ///< head texts, left to right
  GameTable* table_ = nullptr;    ///< the rows
  int nameColumn_ = -1;           ///< "Имя и фамилия"
};

}  // namespace turvel
