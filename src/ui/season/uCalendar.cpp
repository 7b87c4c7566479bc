#include "season/uCalendar.h"

#include "season/LeagueViews.h"
#include "widgets/AccessibleTable.h"
#include "widgets/Placement.h"
#include "widgets/ScreenContext.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

// One half of the calendar: round, date and opponent; the right half stands kHalfShift further.
constexpr std::array<ColumnPlace, TfmCalendar::kColumns> kColumnPlaces{{{22, 36}, {62, 56}, {122, 170}}};
constexpr int kHalfShift = 295;
constexpr QRect kTitlePlace{10, 10, 593, 24};
constexpr QRect kSeasonPlace{10, 36, 593, 20};
constexpr int kHeadTop = 66;
constexpr int kFirstRowTop = 88;
constexpr int kRowHeight = 19;
constexpr int kTextSize = 13;

}  // namespace

TfmCalendar::TfmCalendar(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(QStringLiteral("Календарь"));
  title_ = AddText(this, QString(), Qt::yellow, 16, kTitlePlace);
  season_ = AddText(this, QString(), Qt::yellow, 14, kSeasonPlace);
  for (int half = 0; half < 2; ++half) {
    for (int c = 0; c < kColumns; ++c) {
      const ColumnPlace& place = kColumnPlaces[static_cast<std::size_t>(c)];
      const int x = place.X + half * kHalfShift;
      QLabel* head = AddText(this, ToQString(Calendar::kHeads[static_cast<std::size_t>(c)]), Qt::cyan, kTextSize,
                             {x, kHeadTop, place.Width, kRowHeight});
      // The left half's heads are the table's; the right half's repeat them for the eye and are read as they stand.
      if (half == 0) AccessibleTable::ReadThroughTable(head);
      for (int r = 0; r < kFirstHalfRounds; ++r) {
        QLabel* cell = AddText(this, QString(), kListText, kTextSize,
                               {x, kFirstRowTop + r * kRowHeight, place.Width, kRowHeight});
        if (c == 2) cell->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        AccessibleTable::ReadThroughTable(cell);
        rows_[static_cast<std::size_t>(half * kFirstHalfRounds + r)][static_cast<std::size_t>(c)] = cell;
      }
    }
  }
  // Both halves read as one table, round 1 to the last.
  TableCells cells;
  cells.Rows = [] { return kRoundsPerSeason; };
  cells.Columns = [] { return kColumns; };
  cells.Head = [](int column) { return ToQString(Calendar::kHeads[static_cast<std::size_t>(column)]); };
  cells.Text = [this](int row, int column) { return RoundRow(row + 1).at(column); };
  cells.Place = [this](int row, int column) {
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]->geometry();
  };
  table_ = new AccessibleTable(windowTitle(), this,
                               QRect(kColumnPlaces[0].X, kHeadTop, kWidth - 2 * kColumnPlaces[0].X,
                                     kFirstRowTop + kFirstHalfRounds * kRowHeight - kHeadTop),
                               std::move(cells));
}

void TfmCalendar::Open(int slot) {
  slot_ = slot;
  GameScreen::Open();
}

void TfmCalendar::OnOpen() { Fill(slot_); }

void TfmCalendar::Fill(int slot) {
  const Calendar calendar = CalendarOf(Context().Game, slot);
  title_->setText(ToQString(calendar.Title));
  season_->setText(ToQString(calendar.Season));
  for (int r = 0; r < kFirstHalfRounds; ++r) {
    for (int half = 0; half < 2; ++half) {
      const CalendarRow& row = (half == 0 ? calendar.Left : calendar.Right)[static_cast<std::size_t>(r)];
      auto& cells = rows_[static_cast<std::size_t>(half * kFirstHalfRounds + r)];
      cells[0]->setText(ToQString(row.Round));
      cells[1]->setText(ToQString(row.Date));
      cells[2]->setText(ToQString(row.Opponent));
    }
  }
  table_->Refilled();
}

QStringList TfmCalendar::RoundRow(int round) const {
  const auto& cells = rows_[static_cast<std::size_t>(round - 1)];
  return {cells[0]->text(), cells[1]->text(), cells[2]->text()};
}

}  // namespace turvel
