/*
 * Lets a screen reader read an invisible AccessibleTable widget as a table, and leaves the labels
 * it reads out of their screen's children. TableFactory, installed once, answers the accessibility
 * layer's lookups: an AccessibleTable gets a TableAccessible, and a QDialog that inherits
 * turvel::GameScreen gets a ScreenAccessible. TableAccessible makes a CellAccessible for each
 * (row, column) only when it is first asked for, registers it and keeps its id until Refilled or a
 * model change drops them all. A cell asks the table's TableCells callbacks for its text and place
 * each time it is read, so only the interfaces are kept.
 */
#include "widgets/AccessibleTable.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QPointer>
#include <map>

#include "widgets/ColumnList.h"

namespace turvel {
namespace {

/// The dynamic property that marks a widget read through a table.
constexpr char kReadThroughTable[] = "turvelReadThroughTable";
/// The row index of a column head.
constexpr int kHeadRow = -1;

// Declared ahead because the cell's methods that cast its parent to it are defined after its body.
class TableAccessible;

/// One cell of a table, or (row kHeadRow) one column head.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // table_ is a QPointer, so once the widget is deleted isValid turns false instead of the cell
  // pointing at freed memory.
  CellAccessible(AccessibleTable* table, int row, int column) : table_(table), row_(row), column_(column) {}

  bool isValid() const override { return !table_.isNull(); }
  // A cell is no QObject: its parent and window are found through the table.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  // The factory makes this interface a TableAccessible, which rect and columnHeaderCells rely on
  // when they static_cast it.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(table_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    // Only the name is answered; a description or any other text reads as empty.
    if (kind != QAccessible::Name || !isValid()) return {};
    const TableCells& cells = table_->Cells();
    if (row_ == kHeadRow) return cells.Head ? cells.Head(column_) : QString();
    return cells.Text(row_, column_);
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override;
  QAccessible::Role role() const override { return row_ == kHeadRow ? QAccessible::ColumnHeader : QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    // Hidden with its table, and reported invisible once the table is gone.
    state.invisible = !isValid() || !table_->isVisible();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<AccessibleTable> table_;  ///< the table the cell belongs to
  int row_;                          ///< from 0; kHeadRow for a column head
  int column_;                       ///< from 0
};

/// The table as a screen reader sees it: the column heads first (when the
/// table has any), then the cells row by row.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TableAccessible(AccessibleTable* table) : QAccessibleWidget(table, QAccessible::Table) {}
  // The cells are registered with the accessibility layer, so they are deleted there with the
  // table's interface.
  ~TableAccessible() override { Forget(); }

  /// The interface of cell (row, column), made once and kept until the table changes.
  QAccessibleInterface* Cell(int row, int column) const {
    // Rows run from kHeadRow (-1) to rowCount()-1: with 3 rows, rows -1, 0, 1 and 2 are accepted
    // and 3 gives null.
    if (column < 0 || column >= columnCount() || row < kHeadRow || row >= rowCount()) return nullptr;
    // A head row exists only while HasHeads holds, so a table without heads answers null for row
    // -1.
    if (row == kHeadRow && !HasHeads()) return nullptr;
    // An id of 0 means no interface is made yet; cells_ is mutable because this const lookup fills
    // it.
    auto& made = cells_[{row, column}];
    if (made == 0) {
      // Registering hands the cell to the accessibility layer and returns the id kept in cells_.
      made = QAccessible::registerAccessibleInterface(new CellAccessible(Table(), row, column));
    }
    return QAccessible::accessibleInterface(made);
  }

  /// Drops every cell interface made: the rows or columns may have changed.
  void Forget() {
    // Deleting through the layer by id also removes the cell from its registry.
    for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
  }

  // A Head callback that gives only empty texts counts as no heads, and then the head row is left
  // out everywhere.
  bool HasHeads() const {
    const TableCells& cells = Table()->Cells();
    if (!cells.Head) return false;
    for (int c = 0; c < columnCount(); ++c) {
      if (!cells.Head(c).isEmpty()) return true;
    }
    return false;
  }

  // The children: the heads' row, then the cells row after row.
  int childCount() const override { return (rowCount() + (HasHeads() ? 1 : 0)) * columnCount(); }
  // With 3 columns and heads, index 4 gives row -1 + 4/3 = 0, column 1; without heads, it gives
  // row 1, column 1.
  QAccessibleInterface* child(int index) const override {
    const int columns = columnCount();
    if (index < 0 || columns == 0) return nullptr;
    const int firstRow = HasHeads() ? kHeadRow : 0;
    return Cell(firstRow + index / columns, index % columns);
  }
  // The inverse of child: head row -1 with heads gives (-1 - -1) * 3 + column. A child of another
  // parent gives -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || child->parent() != this) return -1;
    // tableCellInterface is not const, hence the cast.
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr) return -1;
    const int firstRow = HasHeads() ? kHeadRow : 0;
    return (cell->rowIndex() - firstRow) * columnCount() + cell->columnIndex();
  }
  // Makes the interface of every cell it passes and compares screen rectangles, heads first.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* cell = child(i);
      if (cell != nullptr && cell->rect().contains(x, y)) return cell;
    }
    return nullptr;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Heads are reached only through child and columnHeaderCells, never through cellAt.
  QAccessibleInterface* cellAt(int row, int column) const override { return row < 0 ? nullptr : Cell(row, column); }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  // Gives the head text even when HasHeads is false.
  QString columnDescription(int column) const override {
    const TableCells& cells = Table()->Cells();
    return cells.Head ? cells.Head(column) : QString();
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  // Both counts are asked from the callbacks on each call, so they follow the screen.
  int columnCount() const override { return Table()->Cells().Columns(); }
  int rowCount() const override { return Table()->Cells().Rows(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // A model change drops all cells; the next lookup makes them anew.
  void modelChange(QAccessibleTableModelChangeEvent*) override { Forget(); }

 private:
  // widget() is the AccessibleTable the constructor got.
  AccessibleTable* Table() const { return static_cast<AccessibleTable*>(widget()); }

  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;  ///< (row, column) -> the cell's interface
};

QWindow* CellAccessible::window() const { return parent() != nullptr ? parent()->window() : nullptr; }

// Place gives coordinates in the screen, so the screen's global origin turns them into screen-wide
// ones.
QRect CellAccessible::rect() const {
  if (!isValid()) return {};
  const TableCells& cells = table_->Cells();
  const QPoint origin = table_->parentWidget()->mapToGlobal(QPoint(0, 0));
  if (cells.Place && row_ != kHeadRow) return cells.Place(row_, column_).translated(origin);
  // Shared evenly: the heads' row on top when the table has one.
  const int columns = std::max(1, cells.Columns());
  auto* tableInterface = static_cast<TableAccessible*>(parent());
  // A table 300x100 at (10,20) with 3 columns, 4 rows and heads has 5 shown rows: cell (1,2) is
  // shown row 2, at (210,60), 100x20; a head is at y 20.
  const int rows = std::max(1, cells.Rows() + (tableInterface->HasHeads() ? 1 : 0));
  const int shownRow = row_ + (tableInterface->HasHeads() ? 1 : 0);
  const QRect area = table_->geometry();
  return QRect(area.x() + area.width() * column_ / columns, area.y() + area.height() * shownRow / rows,
               area.width() / columns, area.height() / rows)
      .translated(origin);
}

// A head has no header; a cell without heads gets an empty list because Cell returns null.
QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
  if (!isValid() || row_ == kHeadRow) return {};
  QAccessibleInterface* head = static_cast<TableAccessible*>(parent())->Cell(kHeadRow, column_);
  return head != nullptr ? QList<QAccessibleInterface*>{head} : QList<QAccessibleInterface*>{};
}

/// A game screen whose children, as a screen reader sees them, leave out the
/// widgets read through a table; the rest keep the order the screen made them in.
class ScreenAccessible : public QAccessibleWidget {
 public:
  explicit ScreenAccessible(QWidget* screen) : QAccessibleWidget(screen, QAccessible::Dialog) {}

  // Children are gathered anew on each call, so widgets added or marked later are followed.
  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    const std::vector<QWidget*> children = Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      // Matched by object, as each child's interface stands for one widget.
      if (children[i] == child->object()) return static_cast<int>(i);
    }
    return -1;
  }

 private:
  // Windows of their own, such as tool windows, are skipped with the widgets read through a table.
  std::vector<QWidget*> Children() const {
    std::vector<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child != nullptr && !child->isWindow() && !AccessibleTable::IsReadThroughTable(child)) {
        shown.push_back(child);
      }
    }
    return shown;
  }
};

QAccessibleInterface* TableFactory(const QString& className, QObject* object) {
  // Called for each class of the object from its own up: answer for the object's own class only.
  if (className != QLatin1String(object->metaObject()->className())) return nullptr;
  if (auto* table = qobject_cast<AccessibleTable*>(object)) return new TableAccessible(table);
  auto* dialog = qobject_cast<QDialog*>(object);
  // Matched by class name, since GameScreen's type is not included here.
  if (dialog != nullptr && dialog->inherits("turvel::GameScreen")) return new ScreenAccessible(dialog);
  return nullptr;
}

}  // namespace

AccessibleTable::AccessibleTable(const QString& name, QWidget* screen, const QRect& place, TableCells cells)
    : QWidget(screen), cells_(std::move(cells)) {
  // Installed before the widget's interface is first asked for: the accessibility layer keeps the
  // interface it made first for an object.
  InstallAccessibleTables();
  // Mouse and focus pass by, so the lists beneath work as before and Tab never stops here.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(place);
  setAccessibleName(name);
}

AccessibleTable* AccessibleTable::OverLists(const QString& name, QWidget* screen, std::vector<ColumnList*> lists,
                                            std::function<QString(int column)> heads) {
  QRect area;
  // The table covers the union of the lists' rectangles; with no lists the area stays empty.
  for (const ColumnList* list : lists) area = area.united(list->geometry());
  TableCells cells;
  // The column count is fixed at the number of lists given now.
  cells.Columns = [count = static_cast<int>(lists.size())] { return count; };
  // Rows are those of the longest list; a shorter list's missing rows read as empty text, as
  // item() gives null.
  cells.Rows = [lists] {
    int rows = 0;
    for (const ColumnList* list : lists) rows = std::max(rows, list->count());
    return rows;
  };
  cells.Head = std::move(heads);
  cells.Text = [lists](int row, int column) {
    const QListWidgetItem* item = lists[static_cast<std::size_t>(column)]->item(row);
    return item != nullptr ? item->text() : QString();
  };
  // The row's rectangle in the list's viewport, moved into screen coordinates; a missing row gives
  // an empty rectangle.
  cells.Place = [lists, screen](int row, int column) {
    const ColumnList* list = lists[static_cast<std::size_t>(column)];
    const QListWidgetItem* item = list->item(row);
    if (item == nullptr) return QRect();
    return QRect(list->viewport()->mapTo(screen, list->visualItemRect(item).topLeft()),
                 list->visualItemRect(item).size());
  };
  return new AccessibleTable(name, screen, area, std::move(cells));
}

void AccessibleTable::ReadThroughTable(QWidget* widget) { widget->setProperty(kReadThroughTable, true); }

// A widget never marked has no such property, and an invalid value reads as false.
bool AccessibleTable::IsReadThroughTable(const QWidget* widget) { return widget->property(kReadThroughTable).toBool(); }

void AccessibleTable::Refilled() {
  // The cells made so far may stand for rows that are gone; a screen reader asks anew.
  if (auto* table = dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(this))) table->Forget();
  // A model reset tells a screen reader that the whole table may have changed.
  QAccessibleTableModelChangeEvent change(this, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&change);
}

void InstallAccessibleTables() {
  // The static is initialized on the first call only, so later calls install nothing again.
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(TableFactory);
    return true;
  }();
}

}  // namespace turvel
