#include "season/LeagueViews.h"

#include "data/LeagueData.h"
#include "season/PreMatchInfo.h"

namespace turvel {

std::array<HubLink, kTablesLinkCount> TablesHubLinks(const GameState& state) {
  return {{{TablesLink::TopLeague, "Высшая лига", true},
           {TablesLink::FirstLeague, "Первая лига", true},
           {TablesLink::Cup, "Кубок", true},
           {TablesLink::Statistics, "Статистика", true},
           {TablesLink::LeagueMatch, "Игра в чемпионате", state.CurrentRound <= kRoundsPerSeason},
           {TablesLink::CupMatch, "Игра в кубке", UserCupTie(state) != 0},
           {TablesLink::Calendar, "Календарь", true}}};
}

std::string TablesHubDateLine(const GameState& state) {
  const std::string year = std::to_string(state.SeasonYear);
  if (state.CurrentRound >= 1 && state.CurrentRound <= kRoundsPerSeason) {
    return RoundDateText(state.CurrentRound) + " " + year + " года";
  }
  return year + "-й год";
}

LeagueTable LeagueTableOf(const GameState& state, int league) {
  LeagueTable table;
  for (int n = 1; n <= kLeagueSize; ++n) {
    const int slot = state.StandingOrder[StandingPositionOfRow(league, n)];
    const TableRow& row = state.LeagueTable[slot];
    table.Rows[static_cast<std::size_t>(n - 1)] = {std::to_string(n),
                                                   SlotClubName(state, slot),
                                                   std::to_string(row.Won),
                                                   std::to_string(row.Drawn),
                                                   std::to_string(row.Lost),
                                                   std::to_string(row.GoalsFor) + "-" + std::to_string(row.GoalsAgainst),
                                                   std::to_string(row.Points)};
  }
  return table;
}

int StandingPositionOfRow(int league, int row) { return SlotOfPlace(league, row); }

LeagueTableColours LeagueTableColoursFor(int hoveredRow, bool overResultsLink) {
  LeagueTableColours colours{};
  for (int n = 1; n <= kLeagueSize; ++n) {
    colours.Names[static_cast<std::size_t>(n - 1)] = n == hoveredRow ? kRgbLinkBlue : kTextWhite;
  }
  colours.ResultsLink = overResultsLink ? kRgbLinkRed : kRgbLinkBlue;
  return colours;
}

ResultsGrid ResultsGridOf(const GameState& state, int league) {
  ResultsGrid grid;
  grid.Title = league == 1 ? "Результаты игр в Высшей лиге" : "Результаты игр в Первой лиге";
  for (int h = 1; h <= kLeagueSize; ++h) {
    const auto row = static_cast<std::size_t>(h - 1);
    grid.Numbers[row] = std::to_string(h);
    grid.Clubs[row] = SlotClubName(state, SlotOfPlace(league, h));
    for (int a = 1; a <= kLeagueSize; ++a) {
      const MatchResult& result = state.LeagueResults[league][h][a];
      if (h != a && result.Played == 1) {
        grid.Cells[row][static_cast<std::size_t>(a - 1)] =
            std::to_string(result.HomeGoals) + "-" + std::to_string(result.AwayGoals);
      }
    }
  }
  return grid;
}

Calendar CalendarOf(const GameState& state, int slot) {
  Calendar calendar;
  calendar.Title = "Календарь игр команды " + SlotClubName(state, slot);
  calendar.Season = "в " + std::to_string(state.SeasonYear) + " году";
  for (int round = 1; round <= kRoundsPerSeason; ++round) {
    const SlotFixture fixture = FixtureOfSlot(slot, round);
    auto& column = round <= kFirstHalfRounds ? calendar.Left : calendar.Right;
    column[static_cast<std::size_t>((round - 1) % kFirstHalfRounds)] = {
        std::to_string(round), std::string(RoundDate(round)),
        SlotShortName(state, fixture.Opponent) + (fixture.Home ? " (д)" : " (г)")};
  }
  return calendar;
}

}  // namespace turvel
