#include "season/uGames.h"

#include <QPainter>

#include "widgets/AccessibleTable.h"
#include "widgets/FittedText.h"
#include "widgets/GameColors.h"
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
constexpr int kFirstResultColumn = 2;  // read as columns: the row number, the club, then one per opponent

// Draws `text` in `cell` in the painter's font, or in a smaller one when it
// would not fit (a loaded game may hold large scores).
void DrawFitted(QPainter& painter, const QRect& cell, const QString& text,
                Qt::Alignment alignment = Qt::AlignCenter) {
  if (text.isEmpty()) return;
  if (painter.fontMetrics().horizontalAdvance(text) <= cell.width() - 2) {
    painter.drawText(cell, alignment, text);
    return;
  }
  painter.save();
  painter.setFont(FontToFit(painter.font(), text, cell.width() - 2));
  painter.drawText(cell, alignment, text);
  painter.restore();
}

}  // namespace

TfmGames::TfmGames(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(QStringLiteral("Результаты игр"));
  // The painted grid read row by row, named by its painted title.
  TableCells cells;
  cells.Rows = [] { return kLeagueSize; };
  cells.Columns = [] { return kFirstResultColumn + kLeagueSize; };
  cells.Head = [this](int column) {
    if (column == 1) return ToQString(ResultsGrid::kNamesHead);
    if (column < kFirstResultColumn) return QString();
    return ToQString(grid_.Numbers[static_cast<std::size_t>(column - kFirstResultColumn)]);
  };
  cells.Text = [this](int row, int column) {
    const auto r = static_cast<std::size_t>(row);
    if (column == 0) return ToQString(grid_.Numbers[r]);
    if (column == 1) return ToQString(grid_.Clubs[r]);
    return ToQString(grid_.Cells[r][static_cast<std::size_t>(column - kFirstResultColumn)]);
  };
  cells.Place = [](int row, int column) {
    const int y = kTop + kHeadHeight + row * kRowHeight;
    if (column == 0) return QRect(kNumberLeft, y, kNumberWidth, kRowHeight);
    if (column == 1) return kNameText.Cell(y, kRowHeight);
    return QRect(kCellLeft + (column - kFirstResultColumn) * kCellWidth, y, kCellWidth, kRowHeight);
  };
  const QRect grid{kNumberLeft, kTop, kGridRight - kNumberLeft, kGridBottom - kTop};
  table_ = new AccessibleTable(windowTitle(), this, grid, std::move(cells));
}

void TfmGames::Open(int league) {
  league_ = league;
  GameScreen::Open();
}

void TfmGames::OnOpen() { Fill(league_); }

void TfmGames::Fill(int league) {
  grid_ = ResultsGridOf(Context().Game, league);
  table_->setAccessibleName(ToQString(grid_.Title));
  table_->Refilled();
  update();
}

void TfmGames::paintEvent(QPaintEvent* event) {
  GameScreen::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Qt::yellow);
  painter.setFont(BoldFont(font(), 16));
  painter.drawText(kTitlePlace, Qt::AlignCenter, ToQString(grid_.Title));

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
                   ToQString(ResultsGrid::kNamesHead));
  for (int column = 0; column < kLeagueSize; ++column) {
    painter.drawText(QRect(kCellLeft + column * kCellWidth, kTop, kCellWidth, kHeadHeight), Qt::AlignCenter,
                     ToQString(grid_.Numbers[static_cast<std::size_t>(column)]));
  }
  for (int row = 0; row < kLeagueSize; ++row) {
    const auto r = static_cast<std::size_t>(row);
    const int y = kTop + kHeadHeight + row * kRowHeight;
    painter.setPen(Qt::cyan);
    painter.setFont(BoldFont(font(), kNameSize));
    painter.drawText(QRect(kNumberLeft, y, kNumberWidth, kRowHeight), Qt::AlignCenter, ToQString(grid_.Numbers[r]));
    painter.setPen(kListText);
    DrawFitted(painter, kNameText.Cell(y, kRowHeight), ToQString(grid_.Clubs[r]),
               Qt::AlignLeft | Qt::AlignVCenter);
    painter.setFont(BoldFont(font(), kCellSize));
    for (int column = 0; column < kLeagueSize; ++column) {
      DrawFitted(painter, QRect(kCellLeft + column * kCellWidth, y, kCellWidth, kRowHeight),
                 ToQString(grid_.Cells[r][static_cast<std::size_t>(column)]));
    }
  }
}

}  // namespace turvel
