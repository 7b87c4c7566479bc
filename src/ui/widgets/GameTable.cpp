#include "widgets/GameTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "widgets/GameColors.h"
#include "widgets/HandCursor.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/PlainItemText.h"

namespace turvel {
namespace {

constexpr int kBoldRole = Qt::UserRole + 1;       ///< true for a cell drawn bold
constexpr int kDefaultTextPixels = 12;            ///< the letters of a table unless a screen wants others
const QColor kFocusMarkColor{255, 255, 0};        ///< the dotted frame of the current cell in keyboard mode
constexpr char kKeysThroughTable[] = "turvelKeysThroughTable";  ///< set on a control whose keys a table took

const GameCell& EmptyCell() {
  static const GameCell empty;
  return empty;
}

}  // namespace

/// The style of a game table: the application's, without the row panel a
/// table view paints behind each cell. That panel fills a selected row's cells
/// across their whole sections, the gaps between the columns too; here a
/// column paints its own background and a selected cell its bar within its
/// column, and only in the columns that show the selection.
class NoRowPanelStyle : public QProxyStyle {
 public:
  NoRowPanelStyle() : QProxyStyle(QApplication::style()->name()) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelItemViewRow) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

/// Paints the cells of a GameTable, each within its column's place.
///
/// A plain cell (not selected, only a text that fits on one line) is painted
/// here with one text layout, where the style would lay the same text out
/// three times; the pixels are the style's own: the same margin, alignment,
/// colours and baseline. Every other cell goes through the style, so that the
/// selection bar and the elision of a text too long look as they always have.
class GameCellDelegate : public QStyledItemDelegate {
 public:
  explicit GameCellDelegate(GameTable* table) : QStyledItemDelegate(table), table_(table) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, table_->RowHeight()}; }

  void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const override {
    QStyleOptionViewItem option = given;
    // The cell ends at its column's width; the rest up to the next column is the screen's.
    option.rect.setWidth(table_->Place(index.column()).Width);
    if (const int pixels = table_->TextPixelsOf(index.column()); pixels > 0) {
      option.font.setPixelSize(pixels);
      option.fontMetrics = QFontMetrics(option.font);
    }
    // The focus is the table's own mark, unless the table frames its current cell as a list box does.
    if (!table_->framesCurrentCell_) option.state &= ~QStyle::State_HasFocus;
    if (table_->isEnabled()) option.state |= QStyle::State_Enabled;
    if (!table_->ShowsSelection(index.column())) option.state &= ~QStyle::State_Selected;
    if (!PaintPlainCell(painter, option, index)) QStyledItemDelegate::paint(painter, option, index);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(kBoldRole).toBool()) option->font.setBold(true);
    if (!index.data(Qt::TextAlignmentRole).isValid()) option->displayAlignment = table_->AlignmentOf(index.column());
    // A name too long for its cell ends in "..." whatever the table cuts its
    // other texts to (a screen reader reads it whole from the model); a row
    // that is no row of its own, a separator, is cut at the cell's edge.
    const GameTableModel& model = table_->Model();
    if (!model.IsPassable(index.row())) {
      option->textElideMode = Qt::ElideNone;
    } else if (index.column() == model.LeadColumn()) {
      option->textElideMode = Qt::ElideRight;
    }
  }

 private:
  /// Paints the cell if it is a plain one and says whether it was.
  bool PaintPlainCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus) ||
        option.features & QStyleOptionViewItem::WrapText ||
        index.data(kBoldRole).toBool()) {
      return false;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return true;  // an empty cell shows only its column's background

    const QVariant own = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment alignment = own.isValid() ? Qt::Alignment(own.toInt()) : table_->AlignmentOf(index.column());
    return PaintPlainItemText(painter, option, text, alignment, index.data(Qt::ForegroundRole));
  }

  GameTable* table_;  ///< the table painted
};

GameRow GameRow::Texts(const QStringList& texts) {
  GameRow row;
  for (const QString& text : texts) row.Cells.emplace_back(text);
  return row;
}

void GameTableModel::SetHeads(const QStringList& heads) {
  if (heads.size() == heads_.size()) {
    heads_ = heads;
    if (!heads.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(heads.size()) - 1);
    return;
  }
  beginResetModel();
  heads_ = heads;
  endResetModel();
}

QString GameTableModel::Head(int column) const { return heads_.value(column); }

void GameTableModel::SetDrawnHeads(const QStringList& heads) {
  drawnHeads_ = heads;
  if (!heads_.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(heads_.size()) - 1);
}

void GameTableModel::SetLeadColumn(int column) {
  leadColumn_ = column;
  if (!rows_.empty()) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void GameTableModel::SetRows(std::vector<GameRow> rows) {
  if (rows.size() != rows_.size()) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    return;
  }
  // The same rows anew: only the cells that changed are announced, so a view
  // keeps its current cell and a screen reader hears of what changed.
  int top = rowCount();
  int bottom = -1;
  int left = columnCount();
  int right = -1;
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      const std::size_t r = static_cast<std::size_t>(row);
      const std::size_t c = static_cast<std::size_t>(column);
      const GameCell& before = c < rows_[r].Cells.size() ? rows_[r].Cells[c] : EmptyCell();
      const GameCell& after = c < rows[r].Cells.size() ? rows[r].Cells[c] : EmptyCell();
      const bool same = before.Text == after.Text && before.Spoken == after.Spoken && before.Color == after.Color &&
                        before.Align == after.Align && before.Bold == after.Bold &&
                        rows_[r].Passable == rows[r].Passable;
      if (same) continue;
      top = std::min(top, row);
      bottom = std::max(bottom, row);
      left = std::min(left, column);
      right = std::max(right, column);
    }
  }
  rows_ = std::move(rows);
  if (bottom >= 0) emit dataChanged(index(top, left), index(bottom, right));
  if (bottom >= 0 && leadColumn_ >= 0) emit headerDataChanged(Qt::Vertical, top, bottom);
}

void GameTableModel::SetCell(int row, int column, GameCell cell) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  std::vector<GameCell>& cells = rows_[static_cast<std::size_t>(row)].Cells;
  if (cells.size() <= static_cast<std::size_t>(column)) cells.resize(static_cast<std::size_t>(column) + 1);
  cells[static_cast<std::size_t>(column)] = std::move(cell);
  emit dataChanged(index(row, column), index(row, column));
  if (column == leadColumn_) emit headerDataChanged(Qt::Vertical, row, row);
}

const GameCell& GameTableModel::Cell(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0) return EmptyCell();
  const std::vector<GameCell>& cells = rows_[static_cast<std::size_t>(row)].Cells;
  return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : EmptyCell();
}

QStringList GameTableModel::RowTexts(int row) const {
  QStringList texts;
  for (int column = 0; column < columnCount(); ++column) texts << Cell(row, column).Text;
  return texts;
}

bool GameTableModel::IsPassable(int row) const {
  return row >= 0 && row < rowCount() && rows_[static_cast<std::size_t>(row)].Passable;
}

int GameTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GameTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(heads_.size());
}

QVariant GameTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const GameCell& cell = Cell(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole: return cell.Text;
    case Qt::AccessibleTextRole: return cell.Spoken.isEmpty() ? QVariant() : QVariant(cell.Spoken);
    case Qt::ForegroundRole: return cell.Color ? QVariant(QBrush(*cell.Color)) : QVariant();
    case Qt::TextAlignmentRole: return cell.Align ? QVariant(static_cast<int>(*cell.Align)) : QVariant();
    case kBoldRole: return cell.Bold;
    default: return {};
  }
}

QVariant GameTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::AccessibleDescriptionRole) {
    const QString drawn = drawnHeads_.value(section);
    return drawn.isEmpty() || drawn == heads_.value(section) ? QVariant() : QVariant(drawn);
  }
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return heads_.value(section);
  if (leadColumn_ < 0) return {};
  const GameCell& lead = Cell(section, leadColumn_);
  return lead.Spoken.isEmpty() ? lead.Text : lead.Spoken;
}

Qt::ItemFlags GameTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || !IsPassable(index.row())) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

GameTable::GameTable(QWidget* screen, const QString& name, const QStringList& heads,
                     std::span<const ColumnPlace> places, int top, int height)
    : QTableView(screen), places_(places.begin(), places.end()) {
  model_.SetHeads(heads);
  setModel(&model_);
  setItemDelegate(new GameCellDelegate(this));
  auto* style = new NoRowPanelStyle;
  style->setParent(this);
  setStyle(style);
  setAccessibleName(name);
  setFrameShape(QFrame::NoFrame);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::MultiSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Reached by Tab alone: a click leaves the focus where it was, so a mouse player sees the screen as drawn.
  setFocusPolicy(Qt::TabFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The screen shows through between the columns; each column paints its own background.
  setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
  viewport()->setCursor(HandCursor());

  QHeaderView* rowsHead = verticalHeader();
  rowsHead->hide();
  rowsHead->setMinimumSectionSize(0);
  rowsHead->setDefaultSectionSize(kRowHeight);
  rowsHead->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* columnsHead = horizontalHeader();
  columnsHead->hide();
  columnsHead->setMinimumSectionSize(0);
  columnsHead->setStretchLastSection(false);
  columnsHead->setSectionResizeMode(QHeaderView::Fixed);
  const int left = places_.empty() ? 0 : places_.front().X;
  const int right = places_.empty() ? 0 : places_.back().X + places_.back().Width;
  for (std::size_t k = 0; k < places_.size(); ++k) {
    // A column reaches to the next one's left edge; it draws only its own width.
    const int width = k + 1 < places_.size() ? places_[k + 1].X - places_[k].X : places_[k].Width;
    columnsHead->resizeSection(static_cast<int>(k), width);
  }
  setGeometry(left, top, right - left, height);

  backgrounds_.assign(places_.size(), kFrameNavy);
  alignments_.assign(places_.size(), Qt::AlignLeft | Qt::AlignVCenter);
  selectionShown_.assign(places_.size(), false);
  clickable_.assign(places_.size(), true);
  textPixels_.assign(places_.size(), 0);
  QPalette colors = palette();
  colors.setColor(QPalette::Text, kListText);
  setPalette(colors);
  SetTextPixels(kDefaultTextPixels);
  InstallKeyboardMode();
}

void GameTable::Fill(std::vector<GameRow> rows) {
  const QModelIndex before = currentIndex();
  const bool reset = rows.size() != static_cast<std::size_t>(model_.rowCount());
  model_.SetRows(std::move(rows));
  if (reset && before.isValid() && before.row() < model_.rowCount()) {
    selectionModel()->setCurrentIndex(model_.index(before.row(), before.column()), QItemSelectionModel::NoUpdate);
  }
}

void GameTable::SetTextPixels(int pixels) {
  QFont letters = font();
  letters.setPixelSize(pixels);
  // The tables hold Cyrillic and Latin names and figures, which need no
  // shaping: the glyphs are looked up directly and come out the same.
  letters.setStyleStrategy(QFont::PreferNoShaping);
  setFont(letters);
}

void GameTable::SetColumnTextPixels(int column, int pixels) {
  textPixels_.at(static_cast<std::size_t>(column)) = pixels;
  viewport()->update();
}

void GameTable::SetRowHeight(int pixels) {
  rowHeight_ = pixels;
  verticalHeader()->setDefaultSectionSize(pixels);
  for (int row = 0; row < model_.rowCount(); ++row) setRowHeight(row, pixels);
}

void GameTable::SetBackground(const QColor& color) {
  backgrounds_.assign(places_.size(), color);
  viewport()->update();
}

void GameTable::SetColumnBackground(int column, const QColor& color) {
  backgrounds_.at(static_cast<std::size_t>(column)) = color;
  viewport()->update();
}

void GameTable::SetTextColor(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Text, color);
  setPalette(colors);
}

void GameTable::SetColumnAlignment(int column, Qt::Alignment alignment) {
  alignments_.at(static_cast<std::size_t>(column)) = alignment;
  viewport()->update();
}

void GameTable::SetChoosesCells(bool on) {
  setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
  selectsChosenRow_ = selectsChosenRow_ || on;
}

void GameTable::SetSelectionColors(const QColor& bar, const QColor& text) {
  QPalette colors = palette();
  colors.setColor(QPalette::Highlight, bar);
  colors.setColor(QPalette::HighlightedText, text);
  setPalette(colors);
}

void GameTable::SetSelectionShown(int column, bool shown) {
  selectionShown_.at(static_cast<std::size_t>(column)) = shown;
  viewport()->update();
}

void GameTable::SetClickable(int column, bool clickable) {
  clickable_.at(static_cast<std::size_t>(column)) = clickable;
}

void GameTable::SetDrawnByScreen(std::function<QRect(int row, int column)> place) {
  drawnPlace_ = std::move(place);
  // The screen's drawing is all the mouse meets: it hovers and presses the screen's own controls.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
  viewport()->unsetCursor();
  // The screen draws every row where it wants them: nothing to scroll.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The mark stands where the screen draws the cell, not where the view would repaint it by itself.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, viewport(), [this] { viewport()->update(); });
  viewport()->update();
}

void GameTable::TakeKeysOf(QWidget* control) {
  control->setFocusPolicy(Qt::NoFocus);
  MakeLabelTabStop(control, false);
  control->setProperty(kKeysThroughTable, true);
}

bool GameTable::TakesKeysOf(const QWidget* control) { return control->property(kKeysThroughTable).toBool(); }

void GameTable::SelectRows(const std::vector<int>& rows) {
  const QModelIndex current = currentIndex();
  const bool wasSelected = current.isValid() && selectionModel()->isRowSelected(current.row());
  QItemSelection selection;
  const int last = model_.columnCount() - 1;
  for (int row : rows) {
    if (row >= 0 && row < model_.rowCount() && last >= 0) {
      selection.select(model_.index(row, 0), model_.index(row, last));
    }
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  // The view tells only the first cell of a selected row, which a screen
  // reader ignores unless it has the focus: the current cell is told itself.
  const bool isSelected = current.isValid() && selectionModel()->isRowSelected(current.row());
  if (hasFocus() && isSelected != wasSelected) {
    TellCell(isSelected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove, current);
  }
}

QModelIndex GameTable::SelectedCell() const {
  QModelIndexList cells = selectionModel()->selectedIndexes();
  std::sort(cells.begin(), cells.end());
  return cells.isEmpty() ? QModelIndex() : cells.front();
}

int GameTable::SelectedRow() const {
  const QModelIndex first = SelectedCell();
  return first.isValid() ? first.row() : -1;
}

int GameTable::CurrentRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() : -1;
}

void GameTable::SetCurrentRow(int row) {
  if (row < 0 || row >= model_.rowCount()) return;
  const int column = currentIndex().isValid() ? currentIndex().column() : 0;
  selectionModel()->setCurrentIndex(model_.index(row, column), QItemSelectionModel::NoUpdate);
}

QRect GameTable::CellRect(int row, int column) const {
  return {columnViewportPosition(column), rowViewportPosition(row), Place(column).Width, rowHeight(row)};
}

void GameTable::Choose(const QModelIndex& cell) {
  if (!cell.isValid()) return;
  if (selectsChosenRow_) {
    if (selectionBehavior() == QAbstractItemView::SelectItems) {
      selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    } else {
      SelectRows({cell.row()});
    }
  }
  emit RowChosen(cell.row());
  emit CellChosen(cell.row(), cell.column());
}

QColor GameTable::ColumnBackground(int column) const { return backgrounds_.at(static_cast<std::size_t>(column)); }

bool GameTable::ShowsSelection(int column) const { return selectionShown_.at(static_cast<std::size_t>(column)); }

Qt::Alignment GameTable::AlignmentOf(int column) const { return alignments_.at(static_cast<std::size_t>(column)); }

int GameTable::TextPixelsOf(int column) const { return textPixels_.at(static_cast<std::size_t>(column)); }

QItemSelectionModel::SelectionFlags GameTable::selectionCommand(const QModelIndex&, const QEvent*) const {
  // Neither a click nor a key selects by itself: Choose and the screen do.
  return QItemSelectionModel::NoUpdate;
}

void GameTable::focusInEvent(QFocusEvent* event) {
  if (!currentIndex().isValid() && entryColumn_ < model_.columnCount()) {
    int row = 0;
    while (row < model_.rowCount() && !model_.IsPassable(row)) ++row;
    if (row < model_.rowCount()) {
      selectionModel()->setCurrentIndex(model_.index(row, entryColumn_), QItemSelectionModel::NoUpdate);
    }
  }
  QTableView::focusInEvent(event);
  if (drawnPlace_) viewport()->update();
  // The view tells only that the table has the focus, and only after this
  // handler: the cell the arrows start from is told after it, so that a
  // screen reader goes on from the table to that cell.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (hasFocus() && currentIndex().isValid()) TellCell(QAccessible::Focus, currentIndex());
      },
      Qt::QueuedConnection);
}

void GameTable::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  if (drawnPlace_) viewport()->update();
}

void GameTable::TellCell(QAccessible::Event what, const QModelIndex& cell) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  QAccessibleTableInterface* cells = table != nullptr ? table->tableInterface() : nullptr;
  QAccessibleInterface* told = cells != nullptr ? cells->cellAt(cell.row(), cell.column()) : nullptr;
  if (told == nullptr) return;
  QAccessibleEvent event(this, what);
  event.setChild(table->indexOfChild(told));
  QAccessible::updateAccessibility(&event);
}

void GameTable::keyPressEvent(QKeyEvent* event) {
  if (IsPressKey(event->key()) && event->modifiers() == Qt::NoModifier) {
    Choose(currentIndex());
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    event->ignore();
    return;
  }
  const bool homeOrEnd = event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
  if (homeOrEnd && event->modifiers() == Qt::NoModifier && model_.columnCount() == 1) {
    // A table of one column is a list: Home and End go to its first and last line.
    QKeyEvent toCorner(event->type(), event->key(), Qt::ControlModifier, event->text(), event->isAutoRepeat());
    QTableView::keyPressEvent(&toCorner);
    event->setAccepted(toCorner.isAccepted());
    return;
  }
  QTableView::keyPressEvent(event);
}

void GameTable::mousePressEvent(QMouseEvent* event) {
  // Any row can be clicked, one the arrows pass over too; between two
  // columns the click meets the screen, as it did between lists.
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !index.isValid()) return;
  if (!clickable_.at(static_cast<std::size_t>(index.column()))) return;
  if (!CellRect(index.row(), index.column()).contains(event->position().toPoint())) return;
  if (model_.IsPassable(index.row())) selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  Choose(index);
}

void GameTable::paintEvent(QPaintEvent* event) {
  if (!drawnPlace_) {
    {
      QPainter painter(viewport());
      for (int column = 0; column < model_.columnCount() && column < static_cast<int>(places_.size()); ++column) {
        painter.fillRect(QRect(columnViewportPosition(column), 0, Place(column).Width, viewport()->height()),
                         ColumnBackground(column));
      }
    }
    QTableView::paintEvent(event);
  }
  const QModelIndex current = currentIndex();
  if (!hasFocus() || !KeyboardMode() || !current.isValid()) return;
  QRect mark = CellRect(current.row(), current.column());
  if (drawnPlace_) {
    const QRect drawn = drawnPlace_(current.row(), current.column());
    mark = QRect(viewport()->mapFrom(parentWidget(), drawn.topLeft()), drawn.size());
  }
  QPainter painter(viewport());
  painter.setPen(QPen(kFocusMarkColor, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(mark.adjusted(1, 1, -2, -2));
}

}  // namespace turvel
