// One column of a table drawn as list boxes side by side, and the set of columns of one table.
#pragma once

#include <QListWidget>
#include <QStringList>
#include <vector>

namespace turvel {

/// A borderless list with 16-pixel rows, white text on navy. The arrows move
/// its current row; a click on a row, or Enter or Space on the current row,
/// chooses it (RowChosen).
class ColumnList : public QListWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 16;  ///< height of every row in pixels

  explicit ColumnList(QWidget* parent = nullptr);

  /// Makes the column one that is not meant to be selected: a click in it
  /// still reports the row, but the focus goes to `inert` and no row stays
  /// selected. Tab passes such a column by, unless it is the one its table
  /// is reached by (KeepTabStop).
  void PassFocusTo(QWidget* inert);
  /// Makes the column the Tab stop of its table although a click passes
  /// its focus on: its current row is then the only mark.
  void KeepTabStop() { setFocusPolicy(Qt::TabFocus); }
  /// True when a click hands the focus on to an inert control.
  bool PassesFocus() const { return inert_ != nullptr; }
  /// The selected row, -1 when none is selected.
  int SelectedRow() const;
  /// Sets the background colour, navy unless a screen wants another.
  void SetBackground(const QColor& color);

 signals:
  /// The player chose `row`: pressed it with the mouse, or Enter or Space on it.
  void RowChosen(int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* inert_ = nullptr;  ///< takes the focus after a click; null for a selectable column
};

/// The columns of one table, filled row by row so that row i of every column
/// belongs to the same record.
class ColumnSet {
 public:
  void Add(ColumnList* column);
  /// Empties every column.
  void Clear();
  /// Appends one record: cell k goes to column k, missing cells are empty
  /// strings, so all columns keep the same number of rows.
  void AddRow(const QStringList& cells);
  /// Appends an empty record.
  void AddEmptyRow() { AddRow({}); }

 private:
  std::vector<ColumnList*> columns_;  ///< left to right
};

}  // namespace turvel
