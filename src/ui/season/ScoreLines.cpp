/*
 * Builds one six-column table on a given screen and fills it with match lines. Show turns each
 * score line into six texts and hands them to ShowRows, which wraps them as table rows and
 * replaces the whole contents. RowCount and Row read back what the last fill left in the table's
 * model.
 */
#include "season/ScoreLines.h"

#include <QCoreApplication>
#include <array>

#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kColumnCount = 6;
constexpr int kDashWidth = 14;   // the columns holding only "-"
constexpr int kGoalsWidth = 24;  // the goals columns
constexpr int kTextPixels = 12;

// What a screen reader calls each column.
constexpr std::array<const char*, kColumnCount> kHeads = {
    QT_TRANSLATE_NOOP("turvel::ScoreLines", "Хозяева"),     QT_TRANSLATE_NOOP("turvel::ScoreLines", "Тире"),
    QT_TRANSLATE_NOOP("turvel::ScoreLines", "Гости"),       QT_TRANSLATE_NOOP("turvel::ScoreLines", "Голы хозяев"),
    QT_TRANSLATE_NOOP("turvel::ScoreLines", "Тире"),        QT_TRANSLATE_NOOP("turvel::ScoreLines", "Голы гостей")};

}  // namespace

// Columns stand side by side from x: with x = 30 and nameWidth = 170 they start at 30, 200, 214,
// 384, 408 and 422, so the table ends at 446.
ScoreLines::ScoreLines(QWidget* screen, int x, int y, int nameWidth, int rows) {
  const std::array<int, kColumnCount> widths = {nameWidth, kDashWidth, nameWidth, kGoalsWidth, kDashWidth, kGoalsWidth};
  std::array<ColumnPlace, kColumnCount> places{};
  QStringList heads;
  for (std::size_t i = 0; i < places.size(); ++i) {
    places[i] = {x, widths[i]};
    x += widths[i];
    // Translated in the same context the names were marked in, so each head is found in the
    // translations.
    heads << QCoreApplication::translate("turvel::ScoreLines", kHeads[i]);
  }
  // The table is as tall as `rows` lines of the table's row height, and the scroll bar is turned
  // off below, so the screen must not be given more lines than it was built for.
  table_ = new GameTable(screen, screen->windowTitle(), heads, places, y, rows * GameTable::kRowHeight);
  table_->setFont(BoldFont(table_->font(), 0));
  table_->SetTextPixels(kTextPixels);
  table_->SetBackground(Qt::black);
  table_->SetTextColor(kListText);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int column : {1, 3, 4, 5}) table_->SetColumnAlignment(column, Qt::AlignCenter);  // dashes and goals centred
  table_->Model().SetLeadColumn(0);  // a cell is spoken with its line's home side
}

void ScoreLines::Show(const std::vector<ScoreLine>& lines) {
  std::vector<QStringList> rows;
  for (const ScoreLine& line : lines) {
    // Goals are written as plain numbers here; screens that need other texts, such as "?", go
    // through ShowRows instead.
    rows.push_back({ToQString(line.Home), QStringLiteral("-"), ToQString(line.Away), QString::number(line.HomeGoals),
                    QStringLiteral("-"), QString::number(line.AwayGoals)});
  }
  ShowRows(rows);
}

void ScoreLines::ShowRows(const std::vector<QStringList>& rows) {
  std::vector<GameRow> shown;
  for (const QStringList& row : rows) shown.push_back(GameRow::Texts(row));
  table_->Fill(std::move(shown));
}

// Counts what the last fill put in, not the number of rows the table was sized for.
int ScoreLines::RowCount() const { return table_->Model().rowCount(); }

QStringList ScoreLines::Row(int row) const { return table_->Model().RowTexts(row); }

}  // namespace turvel
