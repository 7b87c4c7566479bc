// Whether a screen shows its texts whole: no label, no button's caption and
// no row of a column list nor cell of a table cut at its edge, no link outside the screen or over
// another link.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <algorithm>
#include <string>
#include <vector>

#include "widgets/GameTable.h"
#include "widgets/LinkLabel.h"

namespace turvel {

/// True when `label` shows its whole text: nothing cut off at either side.
inline bool ShowsWhole(const QLabel& label) {
  return label.fontMetrics().horizontalAdvance(label.text()) <= label.contentsRect().width();
}

/// True when a word-wrapped `label` has room for all the lines its text takes.
inline bool ShowsAllLines(const QLabel& label) {
  return label.heightForWidth(label.width()) <= label.height();
}

/// True when `button` shows its whole caption within its face.
inline bool ShowsWhole(const QAbstractButton& button) {
  return button.fontMetrics().horizontalAdvance(button.text()) <= button.width();
}

/// True when row `row` of `list` shows its whole text within its cell and the
/// list's visible part, the text's margins included.
inline bool ShowsWhole(const QListWidget& list, int row) {
  const QListWidgetItem* item = list.item(row);
  const QVariant font = item->data(Qt::FontRole);
  const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : list.font());
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  const QRect cell = list.visualItemRect(item);
  return metrics.horizontalAdvance(item->text()) + 2 * margin <= std::min(cell.width(), list.viewport()->width());
}

/// True when cell (row, column) of `table` shows its whole text within its
/// column's place and the table's visible part, the text's margins included.
inline bool ShowsWhole(const GameTable& table, int row, int column) {
  const GameCell& cell = table.Model().Cell(row, column);
  QFont font = table.font();
  font.setBold(cell.Bold);
  const QFontMetrics metrics(font);
  const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
  const QRect place = table.CellRect(row, column);
  const int room = std::min(place.right(), table.viewport()->width() - 1) - place.left() + 1;
  return metrics.horizontalAdvance(cell.Text) + 2 * margin <= room;
}

/// Whether a text that ends in "..." where it is too long for its place counts as shown.
enum class Ellipsis {
  kCut,    ///< no: every text must fit its place
  kShown,  ///< yes: a name wider than its place is read whole by a screen reader
};

/// The texts of the visible labels, buttons, list rows and table cells of `screen` that are cut.
/// A row of dashes alone, a table's separator that ends at the column's edge
/// on purpose, is left out. With Ellipsis::kShown a list row or a table cell
/// that the screen ends in "..." (a table's name column, a list or table that
/// elides) is not cut; a label ended so fits its place and passes either way.
inline std::vector<std::string> CutTexts(const QWidget& screen, Ellipsis ellipsis = Ellipsis::kCut) {
  const bool ellipsisShown = ellipsis == Ellipsis::kShown;
  std::vector<std::string> cut;
  for (const QLabel* label : screen.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&screen)) continue;
    if (label->wordWrap() ? !ShowsAllLines(*label) : !ShowsWhole(*label)) cut.push_back(label->text().toStdString());
  }
  for (const QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
    if (button->isVisibleTo(&screen) && !ShowsWhole(*button)) cut.push_back(button->text().toStdString());
  }
  for (const QListWidget* list : screen.findChildren<QListWidget*>()) {
    if (!list->isVisibleTo(&screen)) continue;
    for (int row = 0; row < list->count(); ++row) {
      const QString text = list->item(row)->text();
      if (text.isEmpty() || text.count(u'-') == text.size()) continue;
      if (ellipsisShown && list->textElideMode() != Qt::ElideNone) continue;
      if (!ShowsWhole(*list, row)) cut.push_back(text.toStdString());
    }
  }
  for (const GameTable* table : screen.findChildren<GameTable*>()) {
    if (!table->isVisibleTo(&screen)) continue;
    for (int row = 0; row < table->Model().rowCount(); ++row) {
      for (int column = 0; column < table->Model().columnCount(); ++column) {
        const QString text = table->Model().Cell(row, column).Text;
        if (text.isEmpty() || text.count(u'-') == text.size()) continue;
        const bool elided = column == table->Model().LeadColumn() || table->textElideMode() != Qt::ElideNone;
        if (ellipsisShown && elided) continue;
        if (!ShowsWhole(*table, row, column)) cut.push_back(text.toStdString());
      }
    }
  }
  return cut;
}

/// The texts of `window`'s visible links that leave it or run into another of its links.
inline std::vector<std::string> MisplacedLinks(const QWidget& window) {
  std::vector<std::string> misplaced;
  const QList<LinkLabel*> links = window.findChildren<LinkLabel*>();
  const auto placeOf = [&window](const LinkLabel* link) { return QRect(link->mapTo(&window, QPoint()), link->size()); };
  for (const LinkLabel* link : links) {
    if (!link->isVisibleTo(&window)) continue;
    const bool overlaps = std::any_of(links.begin(), links.end(), [&](const LinkLabel* other) {
      return other != link && other->isVisibleTo(&window) && placeOf(other).intersects(placeOf(link));
    });
    if (overlaps || !window.rect().contains(placeOf(link))) misplaced.push_back(link->text().toStdString());
  }
  return misplaced;
}

}  // namespace turvel
