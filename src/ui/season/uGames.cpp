#include "season/uGames.h"

#include <QPainter>

#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "widgets/Placement.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kTitlePlace{10, 8, 593, 24};
constexpr int kTop = 40;           // top of the head row
constexpr int kHeadHeight = 18;    // the head row
constexpr int kRowHeight = 19;     // every club's row
constexpr int kNumberLeft = 8;     // the row numbers
constexpr int kNumberWidth = 20;
constexpr int kNameLeft = 30;      // the club names
constexpr int kNameWidth = 188;
constexpr int kNameIndent = 4;    // the names stand clear of the grid line on their left
constexpr ColumnPlace kNameText{kNameLeft + kNameIndent, kNameWidth - kNameIndent};
constexpr int kCellLeft = 220;     // the 16 result columns
constexpr int kCellWidth = 23;
constexpr int kGridRight = kCellLeft + kLeagueSize * kCellWidth;
constexpr int kGridBottom = kTop + kHeadHeight + kLeagueSize * kRowHeight;
constexpr int kNameSize = 11;
constexpr int kCellSize = 10;
const QColor kGridLine{70, 70, 110};
constexpr int kFirstResultColumn = 2;  // the table's columns: the row number, the club, then one per opponent
constexpr int kCellMargin = 3;         // a table cell keeps its text this clear of its edges

// The table's columns: the number, the name (its text where the names stood),
// then the 16 result columns; a centred column is widened by the margin on
// both sides, so its text keeps the whole width of the grid's cell.
constexpr std::array<ColumnPlace, kFirstResultColumn + kLeagueSize> TableColumns() {
  std::array<ColumnPlace, kFirstResultColumn + kLeagueSize> places{};
  places[0] = {kNumberLeft - kCellMargin, kNumberWidth + 2 * kCellMargin};
  places[1] = {kNameText.X - kCellMargin, kNameText.Width + kCellMargin};
  for (int column = 0; column < kLeagueSize; ++column) {
    places[static_cast<std::size_t>(kFirstResultColumn + column)] = {kCellLeft + column * kCellWidth - kCellMargin,
                                                                     kCellWidth + 2 * kCellMargin};
  }
  return places;
}

// The heads before the first fill: the number, the clubs, the columns' numbers.
QStringList FirstHeads() {
  QStringList heads{Translated("LeagueViews", LeagueTable::kHeads[0]), Translated("LeagueViews", ResultsGrid::kNamesHead)};
  for (int column = 1; column <= kLeagueSize; ++column) heads << QString::number(column);
  return heads;
}
constexpr auto kTableColumns = TableColumns();

}  // namespace

TfmGames::TfmGames(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Результаты игр"));
  table_ = new GameTable(this, windowTitle(), FirstHeads(), kTableColumns, kTop + kHeadHeight,
                         kLeagueSize * kRowHeight);
  table_->setFont(BoldFont(table_->font(), 0));
  table_->SetTextPixels(kCellSize);
  table_->SetColumnTextPixels(0, kNameSize);
  table_->SetColumnTextPixels(1, kNameSize);
  table_->SetRowHeight(kRowHeight);
  table_->SetBackground(Qt::transparent);  // the grid lines painted below show through
  table_->SetTextColor(kListText);
  table_->setTextElideMode(Qt::ElideNone);  // a long score runs to the cell's edges, never to "..."
  table_->SetColumnAlignment(0, Qt::AlignCenter);
  for (int column = kFirstResultColumn; column < kFirstResultColumn + kLeagueSize; ++column) {
    table_->SetColumnAlignment(column, Qt::AlignCenter);
  }
  table_->Model().SetLeadColumn(1);  // a score is spoken with its home club
}

void TfmGames::Open(int league) {
  league_ = league;
  GameScreen::Open();
}

void TfmGames::OnOpen() { Fill(league_); }

void TfmGames::Fill(int league) {
  grid_ = ResultsGridOf(Context().Game, league);
  // The heads as spoken: the row's number, the clubs, and for each result
  // column its painted number followed by its away club.
  QStringList heads{Translated("LeagueViews", LeagueTable::kHeads[0]), Translated("LeagueViews", ResultsGrid::kNamesHead)};
  for (std::size_t c = 0; c < grid_.Clubs.size(); ++c) heads << ToQString(grid_.Numbers[c] + " " + grid_.Clubs[c]);
  table_->Model().SetHeads(heads);
  std::vector<GameRow> rows;
  for (std::size_t r = 0; r < grid_.Clubs.size(); ++r) {
    GameCell number(ToQString(grid_.Numbers[r]));
    number.Color = QColor(Qt::cyan);
    GameRow row({number, ToQString(grid_.Clubs[r])});
    for (const std::string& cell : grid_.Cells[r]) row.Cells.emplace_back(ToQString(cell));
    rows.push_back(std::move(row));
  }
  table_->Fill(std::move(rows));
  table_->setAccessibleName(Translated("LeagueViews", grid_.Title));
  update();
}

void TfmGames::paintEvent(QPaintEvent* event) {
  GameScreen::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Qt::yellow);
  painter.setFont(BoldFont(font(), 16));
  painter.drawText(kTitlePlace, Qt::AlignCenter, Translated("LeagueViews", grid_.Title));

  painter.setPen(kGridLine);
  for (int row = 0; row <= kLeagueSize; ++row) {
    const int y = kTop + kHeadHeight + row * kRowHeight;
    painter.drawLine(kNumberLeft, y, kGridRight, y);
  }
  painter.drawLine(kNumberLeft, kTop, kGridRight, kTop);
  for (int x : {kNumberLeft, kNameLeft - 1, kCellLeft - 1}) painter.drawLine(x, kTop, x, kGridBottom);
  for (int column = 1; column <= kLeagueSize; ++column) {
    const int x = kCellLeft + column * kCellWidth - 1;
    painter.drawLine(x, kTop, x, kGridBottom);
  }

  painter.setPen(Qt::cyan);
  painter.setFont(BoldFont(font(), kNameSize));
  painter.drawText(kNameText.Cell(kTop, kHeadHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   Translated("LeagueViews", ResultsGrid::kNamesHead));
  for (int column = 0; column < kLeagueSize; ++column) {
    painter.drawText(QRect(kCellLeft + column * kCellWidth, kTop, kCellWidth, kHeadHeight), Qt::AlignCenter,
                     ToQString(grid_.Numbers[static_cast<std::size_t>(column)]));
  }
}

}  // namespace turvel
