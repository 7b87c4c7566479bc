/*
 * Turns the game state into the texts of the league screens: the tables hub's links and date line,
 * a league table in standings order, the home-by-away results grid and one club's season calendar.
 * Every function only reads the state and returns fresh values. The displayed words are
 * translatable patterns with context "LeagueViews", and numbers are formatted here as decimal
 * strings.
 */
#include "season/LeagueViews.h"

#include "data/LeagueData.h"
#include "season/PreMatchInfo.h"

namespace turvel {

// Every link is offered except two. The league match link is offered only while CurrentRound is at
// most kRoundsPerSeason. The cup match link is offered only while UserCupTie returns nonzero.
std::array<HubLink, kTablesLinkCount> TablesHubLinks(const GameState& state) {
  return {{{TablesLink::TopLeague, Translatable("LeagueViews", "Высшая лига"), true},
           {TablesLink::FirstLeague, Translatable("LeagueViews", "Первая лига"), true},
           {TablesLink::Cup, Translatable("LeagueViews", "Кубок"), true},
           {TablesLink::Statistics, Translatable("LeagueViews", "Статистика"), true},
           {TablesLink::LeagueMatch, Translatable("LeagueViews", "Игра в чемпионате"),
            state.CurrentRound <= kRoundsPerSeason},
           {TablesLink::CupMatch, Translatable("LeagueViews", "Игра в кубке"), UserCupTie(state) != 0},
           {TablesLink::Calendar, Translatable("LeagueViews", "Календарь"), true}}};
}

TextPattern TablesHubDateLine(const GameState& state) {
  // Once round 30 is closed, CurrentRound becomes 31, so the line falls back to the season year
  // alone.
  if (state.CurrentRound >= 1 && state.CurrentRound <= kRoundsPerSeason) {
    return RoundDateText(state.CurrentRound, state.SeasonYear);
  }
  return {"LeagueViews", Translatable("LeagueViews", "%1-й год"), {{std::to_string(state.SeasonYear)}}};
}

LeagueTable LeagueTableOf(const GameState& state, int league) {
  LeagueTable table;
  for (int n = 1; n <= kLeagueSize; ++n) {
    // StandingOrder holds slots by position. Row n of a league is read at the position
    // StandingPositionOfRow gives, the same block of kLeagueSize entries that SortStandings
    // orders.
    const int slot = state.StandingOrder[StandingPositionOfRow(league, n)];
    const TableRow& row = state.LeagueTable[slot];
    // Goals are shown as "for-against", e.g. 25 scored and 12 conceded give "25-12".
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
    // Only the hovered row turns blue; a hoveredRow outside 1..16, such as 0, leaves every name
    // white.
    colours.Names[static_cast<std::size_t>(n - 1)] = n == hoveredRow ? kRgbLinkBlue : kTextWhite;
  }
  colours.ResultsLink = overResultsLink ? kRgbLinkRed : kRgbLinkBlue;
  return colours;
}

ResultsGrid ResultsGridOf(const GameState& state, int league) {
  ResultsGrid grid;
  grid.Title = league == 1 ? Translatable("LeagueViews", "Результаты игр в Высшей лиге")
                           : Translatable("LeagueViews", "Результаты игр в Первой лиге");
  for (int h = 1; h <= kLeagueSize; ++h) {
    const auto row = static_cast<std::size_t>(h - 1);
    grid.Numbers[row] = std::to_string(h);
    grid.Clubs[row] = SlotClubName(state, SlotOfPlace(league, h));
    for (int a = 1; a <= kLeagueSize; ++a) {
      const MatchResult& result = state.LeagueResults[league][h][a];
      // Cells are indexed by place within the league, home place as row and away place as column.
      // The diagonal and unplayed cells stay empty strings.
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
  calendar.Title = {"LeagueViews", Translatable("LeagueViews", "Календарь игр команды %1"),
                    {{SlotClubName(state, slot)}}};
  calendar.Season = {"LeagueViews", Translatable("LeagueViews", "в %1 году"), {{std::to_string(state.SeasonYear)}}};
  for (int round = 1; round <= kRoundsPerSeason; ++round) {
    const SlotFixture fixture = FixtureOfSlot(slot, round);
    // Rounds 1..15 fill the left column and 16..30 the right; e.g. round 17 lands in Right at
    // index 1.
    auto& column = round <= kFirstHalfRounds ? calendar.Left : calendar.Right;
    column[static_cast<std::size_t>((round - 1) % kFirstHalfRounds)] = {
        std::to_string(round), std::string(RoundDate(round)),
        {"LeagueViews",
         fixture.Home ? Translatable("LeagueViews", "%1 (д)") : Translatable("LeagueViews", "%1 (г)"),
         {{SlotShortName(state, fixture.Opponent)}}}};
  }
  return calendar;
}

}  // namespace turvel
