#include "season/uCalendar.h"

#include "season/LeagueViews.h"
#include "widgets/FittedText.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "widgets/Placement.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

// One half of the calendar: round, date and opponent; the right half stands kHalfShift further.
constexpr std::array<ColumnPlace, TfmCalendar::kColumns> kColumnPlaces{{{22, 36}, {62, 56}, {122, 170}}};
// The same columns as table cells: a cell keeps its text kCellMargin clear of
// its edges, so the left-aligned opponents' column starts that much further left.
constexpr int kCellMargin = 3;
constexpr int kHalfShift = 295;
constexpr QRect kTitlePlace{10, 10, 593, 24};
constexpr int kTitlePixels = 16;  ///< the title's letters, made smaller for a long club name
constexpr QRect kSeasonPlace{10, 36, 593, 20};
constexpr int kHeadTop = 66;
constexpr int kFirstRowTop = 88;
constexpr int kRowHeight = 19;
constexpr int kTextSize = 13;
// A table centres its letters a pixel higher in a row than a label as tall:
// its rows start that much lower, so the letters stand where they always did.
constexpr int kTableTextDrop = 1;
constexpr int kOpponentColumn = 2;

constexpr std::array<ColumnPlace, TfmCalendar::kColumns> CellPlaces(int half) {
  std::array<ColumnPlace, TfmCalendar::kColumns> places = kColumnPlaces;
  for (ColumnPlace& place : places) place.X += half * kHalfShift;
  places[kOpponentColumn].X -= kCellMargin;
  places[kOpponentColumn].Width += kCellMargin;
  return places;
}
constexpr std::array<std::array<ColumnPlace, TfmCalendar::kColumns>, 2> kCellPlaces{CellPlaces(0), CellPlaces(1)};

}  // namespace

TfmCalendar::TfmCalendar(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Календарь"));
  title_ = AddText(this, QString(), Qt::yellow, kTitlePixels, kTitlePlace);
  season_ = AddText(this, QString(), Qt::yellow, 14, kSeasonPlace);
  QStringList heads;
  for (std::string_view head : Calendar::kHeads) heads << Translated("LeagueViews", head);
  for (int half = 0; half < 2; ++half) {
    for (int c = 0; c < kColumns; ++c) {
      const ColumnPlace& place = kColumnPlaces[static_cast<std::size_t>(c)];
      AddText(this, heads[c], Qt::cyan, kTextSize, {place.X + half * kHalfShift, kHeadTop, place.Width, kRowHeight});
    }
    const QString name = half == 0 ? tr("Туры 1-15") : tr("Туры 16-30");
    auto* table = new GameTable(this, name, heads, kCellPlaces[static_cast<std::size_t>(half)], kFirstRowTop + kTableTextDrop,
                                kFirstHalfRounds * kRowHeight);
    table->setFont(BoldFont(table->font(), 0));
    table->SetTextPixels(kTextSize);
    table->SetRowHeight(kRowHeight);
    table->SetBackground(Qt::black);
    table->SetTextColor(kListText);
    table->SetColumnAlignment(0, Qt::AlignCenter);
    table->SetColumnAlignment(1, Qt::AlignCenter);
    table->Model().SetLeadColumn(0);  // a cell is spoken with its round
    halves_[static_cast<std::size_t>(half)] = table;
  }
}

void TfmCalendar::Open(int slot) {
  slot_ = slot;
  GameScreen::Open();
}

void TfmCalendar::OnOpen() { Fill(slot_); }

void TfmCalendar::Fill(int slot) {
  slot_ = slot;
  const Calendar calendar = CalendarOf(Context().Game, slot);
  // A long club name makes the title smaller, as the club's other season headings do.
  const QString title = Translated(calendar.Title);
  title_->setFont(FontToFit(BoldFont(title_->font(), kTitlePixels), title, kTitlePlace.width()));
  title_->setText(title);
  season_->setText(Translated(calendar.Season));
  for (int half = 0; half < 2; ++half) {
    std::vector<GameRow> rows;
    for (const CalendarRow& row : half == 0 ? calendar.Left : calendar.Right) {
      rows.push_back(GameRow::Texts({ToQString(row.Round), ToQString(row.Date), Translated(row.Opponent)}));
    }
    halves_[static_cast<std::size_t>(half)]->Fill(std::move(rows));
  }
}

QStringList TfmCalendar::RoundRow(int round) const {
  const int half = round <= kFirstHalfRounds ? 0 : 1;
  return halves_[static_cast<std::size_t>(half)]->Model().RowTexts((round - 1) % kFirstHalfRounds);
}

}  // namespace turvel
