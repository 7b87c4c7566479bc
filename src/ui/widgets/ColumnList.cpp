#include "widgets/ColumnList.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "widgets/GameColors.h"
#include "widgets/HandCursor.h"

namespace turvel {
namespace {

/// Gives every row the same fixed height whatever the font.
class FixedRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), ColumnList::kRowHeight};
  }
};

}  // namespace

ColumnList::ColumnList(QWidget* parent) : QListWidget(parent) {
  setFrameShape(QFrame::NoFrame);
  setItemDelegate(new FixedRowDelegate(this));
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setCursor(HandCursor());
  QFont small = font();
  small.setPixelSize(12);
  setFont(small);
  SetBackground(kFrameNavy);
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
}

int ColumnList::SelectedRow() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.front());
}

void ColumnList::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  if (inert_) inert_->setFocus(Qt::MouseFocusReason);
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
