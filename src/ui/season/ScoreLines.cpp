#include "season/ScoreLines.h"

#include <QCoreApplication>

#include "widgets/AccessibleTable.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kDashWidth = 14;   // the columns holding only "-"
constexpr int kGoalsWidth = 24;  // the goals columns

}  // namespace

ScoreLines::ScoreLines(QWidget* screen, QWidget* inert, int x, int y, int nameWidth, int rows) {
  const std::array<int, kColumnCount> widths = {nameWidth, kDashWidth, nameWidth, kGoalsWidth, kDashWidth, kGoalsWidth};
  // What a screen reader calls each column.
  const std::array<const char*, kColumnCount> names = {
      QT_TRANSLATE_NOOP("turvel::ScoreLines", "Хозяева"),     QT_TRANSLATE_NOOP("turvel::ScoreLines", "Тире"),
      QT_TRANSLATE_NOOP("turvel::ScoreLines", "Гости"),       QT_TRANSLATE_NOOP("turvel::ScoreLines", "Голы хозяев"),
      QT_TRANSLATE_NOOP("turvel::ScoreLines", "Тире"),        QT_TRANSLATE_NOOP("turvel::ScoreLines", "Голы гостей")};
  for (int i = 0; i < kColumnCount; ++i) {
    auto* column = new ColumnList(screen);
    column->SetBackground(Qt::black);
    MakeBold(column);
    column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setGeometry(x, y, widths[i], rows * ColumnList::kRowHeight);
    column->PassFocusTo(inert);
    column->setUniformItemSizes(true);  // every line is one row: no measuring of each item
    column->setAccessibleName(QCoreApplication::translate("turvel::ScoreLines", names[static_cast<std::size_t>(i)]));
    columns_[i] = column;
    set_.Add(column);
    x += widths[i];
  }
  table_ = AccessibleTable::OverLists(screen->windowTitle(), screen, {columns_.begin(), columns_.end()},
                                      [names](int column) { return names[static_cast<std::size_t>(column)]; });
}

void ScoreLines::Show(const std::vector<ScoreLine>& lines) {
  std::vector<QStringList> rows;
  for (const ScoreLine& line : lines) {
    rows.push_back({ToQString(line.Home), QStringLiteral("-"), ToQString(line.Away), QString::number(line.HomeGoals),
                    QStringLiteral("-"), QString::number(line.AwayGoals)});
  }
  ShowRows(rows);
}

void ScoreLines::ShowRows(const std::vector<QStringList>& rows) {
  set_.Clear();
  for (const QStringList& row : rows) set_.AddRow(row);
  for (int i : {1, 3, 4, 5}) {  // the dashes and the goals stand centred under each other
    for (int row = 0; row < columns_[i]->count(); ++row) columns_[i]->item(row)->setTextAlignment(Qt::AlignCenter);
  }
  table_->Refilled();
}

QStringList ScoreLines::Row(int row) const {
  QStringList cells;
  for (const ColumnList* column : columns_) cells << column->item(row)->text();
  return cells;
}

}  // namespace turvel
