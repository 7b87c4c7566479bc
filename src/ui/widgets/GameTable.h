// The tables of the game's screens: one model of rows of cells under column
// heads, and one view that paints it as the screens always drew their lists
// while the keyboard and a screen reader walk it cell by cell.
#pragma once

#include <QAbstractTableModel>
#include <QAccessible>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "widgets/Placement.h"

namespace turvel {

/// One cell as a screen shows it.
struct GameCell {
  QString Text;                        ///< what is drawn
  QString Spoken;                      ///< what a screen reader says instead; empty: the drawn text
  std::optional<QColor> Color;         ///< the text's colour; none: the table's text colour
  std::optional<Qt::Alignment> Align;  ///< none: the column's alignment
  bool Bold = false;                   ///< drawn in the bold face of the table's font

  GameCell() = default;
  GameCell(QString text) : Text(std::move(text)) {}  // NOLINT(google-explicit-constructor): a plain text cell
};

/// One row: its cells left to right (missing cells are empty), and whether
/// the keyboard stops on it.
struct GameRow {
  std::vector<GameCell> Cells;  ///< left to right
  bool Passable = true;         ///< false for a separator line the arrows step over

  GameRow() = default;
  GameRow(std::vector<GameCell> cells, bool passable = true) : Cells(std::move(cells)), Passable(passable) {}  // NOLINT
  /// A row of plain texts.
  static GameRow Texts(const QStringList& texts);
};

/// Rows of cells under column heads. The heads come out as the model's
/// horizontal header, so a screen reader speaks each cell with its head; a
/// row's lead cell (the club's or the player's name) may be its vertical
/// header, so a screen reader can name the row too.
class GameTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GameTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  /// The column heads, left to right; their number is the number of columns.
  void SetHeads(const QStringList& heads);
  QString Head(int column) const;
  /// The heads as the screen draws them, where they are shorter than what
  /// is said (a letter for a word): the heads' accessible descriptions.
  void SetDrawnHeads(const QStringList& heads);
  const QStringList& DrawnHeads() const { return drawnHeads_; }
  /// The column whose text names a row (as its vertical header); -1, the default: none.
  void SetLeadColumn(int column);
  int LeadColumn() const { return leadColumn_; }

  /// Shows `rows`. A table of the same size keeps its rows and tells its
  /// views which cells changed; another size resets it.
  void SetRows(std::vector<GameRow> rows);
  /// Changes one cell.
  void SetCell(int row, int column, GameCell cell);
  /// The cell at (row, column); an empty cell outside the rows' cells.
  const GameCell& Cell(int row, int column) const;
  /// The drawn texts of a row, one per column.
  QStringList RowTexts(int row) const;
  bool IsPassable(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QStringList heads_;          ///< the column heads, as spoken
  QStringList drawnHeads_;     ///< the column heads as drawn, where they differ
  std::vector<GameRow> rows_;  ///< top to bottom
  int leadColumn_ = -1;        ///< the column naming each row; -1 none
};

/// A table on a screen: no frame, no grid, no headers drawn (the screens
/// draw their own heads), fixed rows of kRowHeight pixels, white 12-pixel
/// text on navy. Each column stands where the screen's place table puts it;
/// between two columns the screen shows through, as it did between lists.
///
/// It is one Tab stop, never focused by a click. The arrows move cell by cell, Home/End to the row's
/// first and last cell (in a table of one column, as in a list, to the
/// first and last line), Ctrl+Home/End to the table's first and last, over
/// rows that are not passable. A click on a row, or Space or Enter on the
/// current row, chooses it (RowChosen): the one thing a screen answers. The
/// arrows never change the selection: a screen selects rows (the chosen
/// one, or its marks) and a screen reader speaks them as selected; the
/// selection bar is drawn only in the columns that show it. The current
/// cell has the dotted yellow focus mark only in keyboard mode. Entering the
/// table by the keyboard, a screen reader hears the current cell; marking or
/// unmarking the current row, it hears "selected" or "not selected".
class GameTable : public QTableView {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 16;  ///< height of every row in pixels

  /// A table named `name` (what a screen reader calls it) on `screen`, with
  /// the columns `heads` at `places` (left to right, from the screen's left),
  /// from `top` down `height` pixels.
  GameTable(QWidget* screen, const QString& name, const QStringList& heads, std::span<const ColumnPlace> places,
            int top, int height);

  GameTableModel& Model() { return model_; }
  const GameTableModel& Model() const { return model_; }
  /// Shows `rows` (GameTableModel::SetRows); the current cell stays where it
  /// was when it still exists, without a new focus event.
  void Fill(std::vector<GameRow> rows);

  /// The letters' size in pixels (12 unless a screen wants another).
  void SetTextPixels(int pixels);
  /// The letters' size in pixels of one column, when it differs from the table's.
  void SetColumnTextPixels(int column, int pixels);
  /// The height of every row in pixels (kRowHeight unless a screen wants another).
  void SetRowHeight(int pixels);
  int RowHeight() const { return rowHeight_; }
  /// The background of every column, navy unless a screen wants another.
  void SetBackground(const QColor& color);
  /// The background of one column.
  void SetColumnBackground(int column, const QColor& color);
  QColor ColumnBackground(int column) const;
  /// The text colour of cells without their own.
  void SetTextColor(const QColor& color);
  /// The alignment of a column's cells without their own (left by default).
  void SetColumnAlignment(int column, Qt::Alignment alignment);
  /// Whether the chosen row is selected, as a click selected a list's row;
  /// off by default (the screen selects rows itself, or none).
  void SetSelectsChosenRow(bool on) { selectsChosenRow_ = on; }
  /// Makes each cell an item of its own, as in a list laid out in columns:
  /// a chosen cell (CellChosen) is the one selected, not its whole row.
  void SetChoosesCells(bool on);
  /// The selection bar: its colour and its text's colour, and the columns
  /// that show it (none by default: a selected row is then only spoken so).
  void SetSelectionColors(const QColor& bar, const QColor& text);
  void SetSelectionShown(int column, bool shown);

  /// Leaves the cells' looks to the screen beneath, which draws them its own
  /// way (a picture for a cup, a point of a curve, labels and links): the
  /// table paints nothing and lets the mouse through to the screen, while the
  /// keyboard and a screen reader walk its cells as in any table. `place`
  /// says where the screen draws cell (row, column), in the screen's
  /// coordinates; the focus mark frames that.
  void SetDrawnByScreen(std::function<QRect(int row, int column)> place);
  /// Makes `control`, a label the mouse presses on a screen whose table's
  /// rows do the same on Space or Enter, no Tab stop of its own: the keyboard
  /// reaches what it does through the table.
  static void TakeKeysOf(QWidget* control);
  /// Whether a table took the keys of `control`.
  static bool TakesKeysOf(const QWidget* control);

  /// Frames the current cell of the focused table with the style's focus
  /// frame, for the mouse and the keys alike, as a list box frames its
  /// current line; off by default.
  void SetFramesCurrentCell(bool on) { framesCurrentCell_ = on; }

  /// The column the keyboard enters the table at when no cell is current yet (the first by default).
  void SetEntryColumn(int column) { entryColumn_ = column; }
  /// Whether a click in `column` chooses its row (every column does by default).
  void SetClickable(int column, bool clickable);

  /// Makes exactly `rows` the selected ones (a screen's marks); the current cell stays.
  void SelectRows(const std::vector<int>& rows);
  /// The first selected cell; invalid when none is selected.
  QModelIndex SelectedCell() const;
  /// The first selected row, -1 when none is selected.
  int SelectedRow() const;
  /// The current row, -1 when there is none.
  int CurrentRow() const;
  /// Moves the current cell to `row` (its column kept, the first one when none).
  void SetCurrentRow(int row);
  /// The place of a column on the screen, as given.
  ColumnPlace Place(int column) const { return places_.at(static_cast<std::size_t>(column)); }
  /// Where (row, column) is drawn, in the table's own coordinates.
  QRect CellRect(int row, int column) const;

 signals:
  /// The player chose `row`: clicked it, or pressed Space or Enter on it.
  void RowChosen(int row);
  /// The same choice, with the column of the cell clicked or current.
  void CellChosen(int row, int column);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;

 private:
  friend class GameCellDelegate;
  /// What happens when `cell` is chosen: selected if the table does that, then RowChosen and CellChosen.
  void Choose(const QModelIndex& cell);
  bool ShowsSelection(int column) const;
  /// Tells a screen reader `what` happened to `cell` (its focus, its selection).
  void TellCell(QAccessible::Event what, const QModelIndex& cell);
  Qt::Alignment AlignmentOf(int column) const;
  /// The letters' size of `column`; 0: the table's.
  int TextPixelsOf(int column) const;

  GameTableModel model_;                       ///< what the table shows
  std::vector<ColumnPlace> places_;            ///< where each column stands on the screen
  std::vector<QColor> backgrounds_;            ///< each column's background
  std::vector<Qt::Alignment> alignments_;      ///< each column's alignment
  std::vector<bool> selectionShown_;           ///< the columns that draw the selection bar
  std::vector<bool> clickable_;                ///< the columns in which a click chooses the row
  int entryColumn_ = 0;                        ///< where the keyboard enters a table without a current cell
  std::vector<int> textPixels_;                ///< each column's letter size; 0: the table's
  bool selectsChosenRow_ = false;              ///< a chosen row becomes the selected one
  int rowHeight_ = kRowHeight;                 ///< every row's height in pixels
  bool framesCurrentCell_ = false;             ///< the style's focus frame on the current cell
  std::function<QRect(int, int)> drawnPlace_;  ///< where the screen draws a cell; empty: the table paints its cells
};

}  // namespace turvel
