#include "widgets/ColumnList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <optional>

#include "widgets/GameColors.h"
#include "widgets/HandCursor.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/PlainItemText.h"

namespace turvel {
namespace {

/// Gives every row the same fixed height and paints the rows.
///
/// A plain row (not selected, without the keyboard focus, only a text that
/// fits on one line) is painted here with one text layout, where the style would
/// lay the same text out three times; the pixels are the style's own: the
/// same margin, alignment, colours and baseline. Every other row goes
/// through the style, so that the selection bar, the focus frame and the
/// elision of a text too long look as they always have.
class ColumnRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    // No width of its own: the list makes every row as wide as the column.
    return {0, ColumnList::kRowHeight};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!PaintPlainRow(painter, option, index)) QStyledItemDelegate::paint(painter, option, index);
  }

 private:
  /// Paints the row if it is a plain one and says whether it was.
  static bool PaintPlainRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus) ||
        option.features & QStyleOptionViewItem::WrapText || HasOwnLook(index)) {
      return false;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return true;  // a plain empty row shows only the list's background

    const QVariant alignmentData = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment alignment =
        alignmentData.isValid() ? Qt::Alignment(alignmentData.toInt()) : option.displayAlignment;
    return PaintPlainItemText(painter, option, text, alignment, index.data(Qt::ForegroundRole));
  }

  /// True when the row brings a font, a background, a picture or a check box
  /// of its own: the style paints those.
  static bool HasOwnLook(const QModelIndex& index) {
    for (int role : {Qt::FontRole, Qt::BackgroundRole, Qt::DecorationRole, Qt::CheckStateRole}) {
      if (index.data(role).isValid()) return true;
    }
    return false;
  }
};

}  // namespace

ColumnList::ColumnList(QWidget* parent) : QListWidget(parent) {
  setFrameShape(QFrame::NoFrame);
  setItemDelegate(new ColumnRowDelegate(this));
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setCursor(HandCursor());
  QFont small = font();
  small.setPixelSize(12);
  // The lists hold Cyrillic and Latin names and figures, which need no
  // shaping: the glyphs are looked up directly and come out the same.
  small.setStyleStrategy(QFont::PreferNoShaping);
  setFont(small);
  SetBackground(kFrameNavy);
  InstallKeyboardMode();
  connect(this, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) { emit RowChosen(index.row()); });
}

void ColumnList::SetBackground(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Base, color);
  colors.setColor(QPalette::Window, color);
  colors.setColor(QPalette::Text, kListText);
  setPalette(colors);
}

void ColumnList::PassFocusTo(QWidget* inert) {
  inert_ = inert;
  setSelectionMode(inert ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
  setFocusPolicy(inert ? Qt::NoFocus : Qt::StrongFocus);
}

int ColumnList::SelectedRow() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.front());
}

void ColumnList::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  if (PassesFocus()) inert_->setFocus(Qt::MouseFocusReason);
}

void ColumnList::keyPressEvent(QKeyEvent* event) {
  // The move of the current row a key asks for; none for a key that moves nothing.
  const auto cursorMoveOf = [](int key) -> std::optional<CursorAction> {
    switch (key) {
      case Qt::Key_Up: return MoveUp;
      case Qt::Key_Down: return MoveDown;
      case Qt::Key_Left: return MoveLeft;
      case Qt::Key_Right: return MoveRight;
      case Qt::Key_Home: return MoveHome;
      case Qt::Key_End: return MoveEnd;
      case Qt::Key_PageUp: return MovePageUp;
      case Qt::Key_PageDown: return MovePageDown;
      default: return std::nullopt;
    }
  };
  // A list without selection moves no row by itself: the current row moves here.
  if (const auto move = cursorMoveOf(event->key()); move && selectionMode() == QAbstractItemView::NoSelection) {
    const QModelIndex moved = moveCursor(*move, event->modifiers());
    if (moved.isValid()) {
      selectionModel()->setCurrentIndex(moved, QItemSelectionModel::NoUpdate);
      scrollTo(moved);
    }
    return;
  }
  const int row = currentRow();
  if (!IsPressKey(event->key()) || row < 0) {
    QListWidget::keyPressEvent(event);
    return;
  }
  if (selectionMode() != QAbstractItemView::NoSelection) setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  emit RowChosen(row);
}

void ColumnSet::Add(ColumnList* column) { columns_.push_back(column); }

void ColumnSet::Clear() {
  for (ColumnList* column : columns_) column->clear();
}

void ColumnSet::AddRow(const QStringList& cells) {
  for (std::size_t k = 0; k < columns_.size(); ++k) {
    columns_[k]->addItem(k < static_cast<std::size_t>(cells.size()) ? cells[k] : QString());
  }
}

}  // namespace turvel
