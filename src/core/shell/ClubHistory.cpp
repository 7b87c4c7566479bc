/*
 * Builds the club history table and one season's position graph for the club at a standing
 * position. ShowClubHistory first writes the running season's provisional summary into
 * SeasonHistory, then ClubHistoryContent reads SeasonHistory back, so the current season's row
 * follows the live table and cup. A graph item is a standing position: StandingOrder turns it into
 * a slot, and ClubOf turns the slot into the club whose records are read. BuildPositionGraph reads
 * PositionHistory and turns rounds and places into pixels with GraphX and GraphY, 17 pixels per
 * step.
 */
#include "shell/ClubHistory.h"

#include "data/Cp1251.h"
#include "data/LeagueData.h"
#include "data/Translatable.h"
#include "season/Cup.h"

namespace turvel {
namespace {

// The final is the highest tie index, so the cup scan below starts there.
constexpr int kFinalTie = kCupTieCount;

// Round 0 sits on the place axis at x 50; round 1 is at x 67 and round 30 at x 560, the right end
// of the x axis.
int GraphX(int round) { return 17 * round + 50; }
// Place 1 is at y 87 and place 16 at y 342, on the x axis; each place falls on a horizontal grid
// line.
int GraphY(int place) { return 17 * place + 70; }

}  // namespace

int ClubAtStanding(const GameState& state, int graphItem) { return state.ClubOf(state.StandingOrder[graphItem]); }

// Never fails: when the user's slot is missing from positions 1..kClubCount, it falls back to 1,
// so callers always get a valid graph item.
int UserStandingPosition(const GameState& state) {
  for (int i = 1; i <= kClubCount; ++i) {
    if (state.StandingOrder[i] == state.UserTeam) return i;
  }
  return 1;
}

// The place and the cup fields are reset on every call, so opening the history again overwrites
// the earlier summary. A club in no tie keeps stage 16.
void WriteProvisionalSummary(GameState& state, int graphItem) {
  const int slot = state.StandingOrder[graphItem];
  SeasonRecord& record = state.SeasonHistory[state.ClubOf(slot)][SeasonIndex(state.SeasonYear)];
  record.FinalPosition = graphItem;
  record.CupStage = 16;
  record.CupWon = 0;
  // Scans from the final down, and the first tie holding the slot decides the stage. A final that
  // ends level, such as an unplayed 0:0, leaves CupWon at 0. For example, with TeamA 1 and TeamB 2
  // and the club as TeamB, CupWon is 1.
  for (int t = kFinalTie; t >= 1; --t) {
    const CupTie& tie = state.CupTies[t];
    if (tie.TeamA != slot && tie.TeamB != slot) continue;
    record.CupStage = CupStageOfTie(t)->Code;
    if (t == kFinalTie && tie.GoalsA != tie.GoalsB) {
      const bool clubIsA = tie.TeamA == slot;
      record.CupWon = (clubIsA ? tie.GoalsA > tie.GoalsB : tie.GoalsB > tie.GoalsA) ? 1 : 0;
    }
    break;
  }
}

// Any code other than 1, 2, 4, 8 or 16 gives an empty view, which leaves the cup cell blank.
std::string_view HistoryCupStageText(int cupStage) {
  switch (cupStage) {
    case 1: return Translatable("ClubHistory", "     финал");
    case 2: return Translatable("ClubHistory", "1/2 финала");
    case 4: return Translatable("ClubHistory", "1/4 финала");
    case 8: return Translatable("ClubHistory", "1/8 финала");
    case 16: return Translatable("ClubHistory", "1/16 финала");
    default: return {};
  }
}

ClubHistory ClubHistoryContent(const GameState& state, int graphItem) {
  const int club = ClubAtStanding(state, graphItem);
  ClubHistory history;
  history.Heading = {"ClubHistory", Translatable("ClubHistory", "Статистика выступлений команды %1"),
                     {{Utf8Left(ClubNames(club), 59)}}};
  // With SeasonYear 2003, the labels for 2001 to 2003 are shown and the rest are hidden.
  for (int i = 1; i <= kSeasonCount; ++i) {
    history.YearVisible[static_cast<std::size_t>(i - 1)] = 2000 + i <= state.SeasonYear;
  }
  for (int year = kFirstSeasonYear; year <= state.SeasonYear && year <= kLastSeasonYear; ++year) {
    const int o = SeasonIndex(year);
    const SeasonRecord& record = state.SeasonHistory[club][o];
    // Each season row is 25 pixels lower than the one before it.
    HistoryRow row{year, 25 * o + 65, {}, {}, false, {}, false};
    // Positions above kLeagueSize belong to the first league and show their place within it:
    // kLeagueSize + 3 shows as "3".
    const bool topLeague = record.FinalPosition < kLeagueSize + 1;
    row.League = topLeague ? Translatable("ClubHistory", "Высшая") : Translatable("ClubHistory", "Первая");
    if (!topLeague) {
      row.Place = std::to_string(record.FinalPosition - kLeagueSize);
    } else if (record.FinalPosition == 1 && year < state.SeasonYear) {
      row.PlaceIsCup = true;
    } else {
      row.Place = std::to_string(record.FinalPosition);
    }
    if (record.CupWon == 1) {
      row.CupIsPicture = true;
    } else {
      row.Cup = std::string(HistoryCupStageText(record.CupStage));
    }
    history.Rows.push_back(std::move(row));
  }
  return history;
}

// The summary must be written before reading, or the running season's row would show a stale place
// and cup run.
ClubHistory ShowClubHistory(GameState& state, int graphItem) {
  WriteProvisionalSummary(state, graphItem);
  return ClubHistoryContent(state, graphItem);
}

std::array<Rgb, kSeasonCount> YearLabelColours(int graphYear) {
  std::array<Rgb, kSeasonCount> colours{};
  for (int i = 1; i <= kSeasonCount; ++i) {
    colours[static_cast<std::size_t>(i - 1)] = 2000 + i == graphYear ? kRgbLinkBlue : kTextWhite;
  }
  return colours;
}

// The frame, grid and labels are always built. A year outside the played range returns them with
// an empty curve.
PositionGraph BuildPositionGraph(const GameState& state, int graphItem, int graphYear) {
  const int club = ClubAtStanding(state, graphItem);
  PositionGraph graph;
  graph.Heading = {"ClubHistory", Translatable("ClubHistory", "График выступлений команды %1"),
                   {{Utf8Left(ClubNames(club), 55)}}};
  graph.YearLine = {"ClubHistory", Translatable("ClubHistory", "в %1 году"), {{std::to_string(graphYear)}}};
  graph.Axes = {{{50, 80}, {50, 342}}, {{50, 342}, {560, 342}}};
  // Draws the horizontal lines at y 87, 104, …, 325; the x axis at 342 is the sixteenth.
  for (int a = 1; a <= 15; ++a) graph.Grid.push_back({{50, 70 + 17 * a}, {560, 70 + 17 * a}});
  for (int c = 1; c <= kRoundsPerSeason; ++c) graph.Grid.push_back({{50 + 17 * c, 87}, {50 + 17 * c, 343}});
  // Each label sits 6 pixels above the grid line of its place.
  for (int p = 1; p <= kLeagueSize; ++p) graph.Labels.push_back({std::to_string(p), {30, 17 * p + 64}});
  for (int k = 1; k <= kRoundsPerSeason; ++k) {
    // Two-digit rounds start 3 pixels further left than one-digit rounds.
    graph.Labels.push_back({std::to_string(k), {17 * k + (k <= 9 ? 47 : 44), 347}});
  }

  if (graphYear < kFirstSeasonYear || graphYear > kLastSeasonYear) return graph;
  const auto& places = state.PositionHistory[club][SeasonIndex(graphYear)];
  // The curve starts at round 0 on the place axis, using the place held before the first round.
  graph.Curve.push_back({50, GraphY(places[0])});
  for (int k = 1; k <= kRoundsPerSeason; ++k) {
    const int place = places[static_cast<std::size_t>(k)];
    // A place of 0 marks a round not played. It adds no point and leaves its PlaceAfterRound text
    // empty, so the polyline joins only the played rounds.
    if (place == 0) continue;
    graph.Curve.push_back({GraphX(k), GraphY(place)});
    graph.PlaceAfterRound[static_cast<std::size_t>(k - 1)] = std::to_string(place);
  }
  return graph;
}

}  // namespace turvel
