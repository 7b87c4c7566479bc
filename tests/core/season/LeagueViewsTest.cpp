// The tables hub, the league table, the results grid, the calendar and the
// pre-match comparison in both modes.
#include <gtest/gtest.h>

#include <map>

#include "ClubFixtures.h"
#include "season/LeagueViews.h"
#include "season/PreMatchInfo.h"

namespace turvel {
namespace {

TEST(TablesHub, CupLinkFollowsTheStageAhead) {
  HandBuiltState built(5);
  GameState& state = *built.state;
  state.CupTies[3] = {5, 9, 2, 1};    // 1/16: the user won
  state.CupTies[20] = {14, 5, 0, 0};  // 1/8
  // Out in the 1/4 final: no tie from round 17 on.
  state.CupTies[26] = {5, 2, 0, 1};
  struct Case {
    int round;
    bool cupLink;
    bool leagueLink;
  } cases[] = {{1, true, true},  {6, true, true},   {7, true, true},   {11, true, true}, {12, true, true},
               {16, true, true}, {17, false, true}, {21, false, true}, {26, false, true}, {27, false, true},
               {30, false, true}, {31, false, false}};
  for (const Case& c : cases) {
    state.CurrentRound = static_cast<std::uint8_t>(c.round);
    const auto links = TablesHubLinks(state);
    EXPECT_EQ(links[5].Text, "Игра в кубке");
    EXPECT_EQ(links[5].Enabled, c.cupLink) << c.round;
    EXPECT_EQ(links[4].Text, "Игра в чемпионате");
    EXPECT_EQ(links[4].Enabled, c.leagueLink) << c.round;
    for (std::size_t i : {0u, 1u, 2u, 3u, 6u}) EXPECT_TRUE(links[i].Enabled) << links[i].Text;
  }
  // A finalist keeps the link until the final's round, then never again.
  state.CupTies[29] = {5, 7, 0, 0};
  state.CupTies[31] = {5, 8, 0, 0};
  for (int round : {22, 26}) {
    state.CurrentRound = static_cast<std::uint8_t>(round);
    EXPECT_TRUE(TablesHubLinks(state)[5].Enabled) << round;
  }
  state.CurrentRound = 27;
  EXPECT_FALSE(TablesHubLinks(state)[5].Enabled);
}

TEST(TablesHub, DateLineByRound) {
  HandBuiltState built(20);
  GameState& state = *built.state;
  const struct Case {
    int round;
    int year;
    const char* line;
  } cases[] = {
      {1, 2001, "29 марта 2001 года"},    // the first round
      {6, 2001, "2 мая 2001 года"},       // a cup day
      {11, 2004, "10 июня 2004 года"},    // a cup day in a later season
      {16, 2001, "15 июля 2001 года"},    // the second half starts
      {30, 2001, "30 октября 2001 года"}, // the last round
      {31, 2001, "2001-й год"},           // the season is over
      {31, 2011, "2011-й год"},
  };
  for (const Case& c : cases) {
    state.CurrentRound = static_cast<std::uint8_t>(c.round);
    state.SeasonYear = c.year;
    EXPECT_EQ(Rendered(TablesHubDateLine(state)), c.line) << c.round;
  }
}

TEST(LeagueTable, RowsFollowTheStandingOrder) {
  HandBuiltState built(1);
  GameState& state = *built.state;
  // Before the first round: slot order, all 0.
  const LeagueTable empty = LeagueTableOf(state, 2);
  EXPECT_EQ(empty.Rows[0].Number, "1");
  EXPECT_EQ(empty.Rows[0].Club, ClubNames(17));
  EXPECT_EQ(empty.Rows[0].Goals, "0-0");
  EXPECT_EQ(empty.Rows[15].Club, ClubNames(32));

  std::swap(state.StandingOrder[1], state.StandingOrder[4]);
  state.LeagueTable[4] = {7, 2, 1, 0, 5, 3};
  const LeagueTable top = LeagueTableOf(state, 1);
  EXPECT_EQ(top.Rows[0].Club, ClubNames(4));
  EXPECT_EQ(top.Rows[0].Won, "2");
  EXPECT_EQ(top.Rows[0].Drawn, "1");
  EXPECT_EQ(top.Rows[0].Lost, "0");
  EXPECT_EQ(top.Rows[0].Goals, "5-3");
  EXPECT_EQ(top.Rows[0].Points, "7");
  EXPECT_EQ(top.Rows[3].Club, ClubNames(1));
  EXPECT_EQ(StandingPositionOfRow(1, 4), 4);
  EXPECT_EQ(StandingPositionOfRow(2, 1), 17);

  const auto colours = LeagueTableColoursFor(3, false);
  EXPECT_EQ(colours.Names[2], kRgbLinkBlue);
  EXPECT_EQ(colours.Names[0], kTextWhite);
  EXPECT_EQ(colours.ResultsLink, kRgbLinkBlue);
  EXPECT_EQ(LeagueTableColoursFor(0, true).ResultsLink, kRgbLinkRed);
}

TEST(ResultsGrid, SlotOrderAndPlayedCellsOnly) {
  HandBuiltState built(1);
  GameState& state = *built.state;
  state.LeagueResults[2][2][1] = {1, 3, 0};  // slot 18 at home to slot 17
  state.LeagueResults[2][1][2] = {0, 4, 4};  // not played: empty whatever the goals
  state.LeagueResults[2][5][5] = {1, 1, 1};  // the diagonal stays empty
  std::swap(state.StandingOrder[17], state.StandingOrder[20]);  // standings do not matter here
  const ResultsGrid grid = ResultsGridOf(state, 2);
  EXPECT_EQ(grid.Title, "Результаты игр в Первой лиге");
  EXPECT_EQ(grid.Numbers[0], "1");
  EXPECT_EQ(grid.Clubs[0], ClubNames(17));
  EXPECT_EQ(grid.Cells[1][0], "3-0");
  EXPECT_EQ(grid.Cells[0][1], "");
  EXPECT_EQ(grid.Cells[4][4], "");
  EXPECT_EQ(ResultsGridOf(state, 1).Title, "Результаты игр в Высшей лиге");
}

TEST(Calendar, FirstLeagueClub) {
  HandBuiltState built(1);  // the calendar of a club that is not the user's
  GameState& state = *built.state;
  state.SeasonYear = 2003;
  state.CurrentRound = 12;  // the calendar does not depend on the round
  std::swap(state.Slots[20].ClubId, state.Slots[26].ClubId);  // names follow the club in the slot
  // Slot 19 is team 3 of the first league: its fixture-table row, plus 16.
  const struct Row {
    int round;
    const char* date;
    int opponentClub;
    const char* mark;
  } rows[] = {
      {1, "29.03", 26, "(д)"},  {2, "04.04", 17, "(д)"},  {3, "11.04", 21, "(г)"},  {4, "18.04", 24, "(д)"},
      {5, "25.04", 23, "(г)"},  {6, "02.05", 22, "(д)"},  {7, "09.05", 18, "(г)"},  {8, "16.05", 27, "(д)"},
      {9, "23.05", 28, "(д)"},  {10, "03.06", 25, "(г)"}, {11, "10.06", 29, "(д)"}, {12, "17.06", 32, "(г)"},
      {13, "21.06", 31, "(д)"}, {14, "24.06", 30, "(г)"}, {15, "01.07", 20, "(д)"}, {16, "15.07", 26, "(г)"},
      {17, "22.07", 17, "(г)"}, {18, "29.07", 21, "(д)"}, {19, "02.08", 24, "(г)"}, {20, "08.08", 23, "(д)"},
      {21, "15.08", 22, "(г)"}, {22, "22.08", 18, "(д)"}, {23, "30.08", 27, "(г)"}, {24, "09.09", 28, "(г)"},
      {25, "20.09", 25, "(д)"}, {26, "26.09", 29, "(г)"}, {27, "03.10", 32, "(д)"}, {28, "17.10", 31, "(г)"},
      {29, "25.10", 30, "(д)"}, {30, "30.10", 20, "(г)"},
  };
  const Calendar calendar = CalendarOf(state, 19);
  EXPECT_EQ(Rendered(calendar.Title), "Календарь игр команды " + ClubNames(19));
  EXPECT_EQ(Rendered(calendar.Season), "в 2003 году");
  EXPECT_EQ(Calendar::kHeads, (std::array<std::string_view, 3>{"Тур", "Дата", "Соперник"}));
  for (const Row& row : rows) {
    const auto& column = row.round <= 15 ? calendar.Left : calendar.Right;
    const CalendarRow& shown = column[static_cast<std::size_t>((row.round - 1) % 15)];
    EXPECT_EQ(shown.Round, std::to_string(row.round));
    EXPECT_EQ(shown.Date, row.date) << row.round;
    EXPECT_EQ(Rendered(shown.Opponent), ShortClubName(ClubNames(row.opponentClub)) + " " + row.mark) << row.round;
  }
}

TEST(Calendar, EveryClubMeetsEachLeagueRivalOnceAtEachGround) {
  HandBuiltState built(1);
  GameState& state = *built.state;
  // A top-league club: slot 1 at home to slot 2 in round 1, away to it in round 16.
  const Calendar top = CalendarOf(state, 1);
  EXPECT_EQ(Rendered(top.Left[0].Opponent), ShortClubName(ClubNames(2)) + " (д)");
  EXPECT_EQ(Rendered(top.Right[0].Opponent), ShortClubName(ClubNames(2)) + " (г)");
  EXPECT_EQ(Rendered(top.Left[1].Opponent), ShortClubName(ClubNames(3)) + " (г)");
  for (int slot = 1; slot <= kClubCount; ++slot) {
    std::map<std::string, int> meetings;  // "name (д)" and "name (г)" of every rival
    const Calendar calendar = CalendarOf(state, slot);
    for (const auto* column : {&calendar.Left, &calendar.Right}) {
      for (const CalendarRow& row : *column) meetings[Rendered(row.Opponent)]++;
    }
    EXPECT_EQ(meetings.size(), 30u) << slot;
    for (int other = 1; other <= kClubCount; ++other) {
      if (other == slot || LeagueOfSlot(other) != LeagueOfSlot(slot)) continue;
      const std::string name = ShortClubName(ClubNames(other));
      EXPECT_EQ(meetings[name + " (д)"], 1) << slot << " against " << other;
      EXPECT_EQ(meetings[name + " (г)"], 1) << slot << " against " << other;
    }
  }
}

TEST(PreMatchLeague, MatchOfTheRoundWithTheHomeSideLeft) {
  HandBuiltState built(20);  // team 4 of the first league
  GameState& state = *built.state;
  // Places count within the league: standing position 30 is place 14, 28 is 12.
  std::swap(state.StandingOrder[20], state.StandingOrder[30]);
  std::swap(state.StandingOrder[19], state.StandingOrder[28]);
  state.LineStrength[state.ClubOf(20)] = {5, 120, 77, 0};
  state.LineStrength[state.ClubOf(19)] = {61, 58, 99, 100};
  state.Tactic[20] = 2;
  state.Tactic[19] = 1;
  const struct Case {
    int round;
    int home;
    int guest;
  } cases[] = {
      {1, 19, 20},   // column 1: team 4 away to team 3
      {8, 28, 20},   // mid first half: away to team 12
      {15, 20, 30},  // the last first-half round: home to team 14
      {16, 20, 19},  // column 1 again, home and away exchanged
      {23, 20, 28},  // mid second half
      {30, 30, 20},  // the last round: away to team 14
  };
  for (const Case& c : cases) {
    state.CurrentRound = static_cast<std::uint8_t>(c.round);
    const PreMatchInfo info = LeaguePreMatchInfo(state);
    EXPECT_EQ(Rendered(info.TopLine), "Чемпионат России :  " + std::to_string(c.round) + " тур");
    ASSERT_TRUE(info.Home && info.Guest) << c.round;
    EXPECT_EQ(info.Home->Name, ClubNames(c.home)) << c.round;
    EXPECT_EQ(info.Guest->Name, ClubNames(c.guest)) << c.round;
    EXPECT_EQ(info.Home->League, "Первая");
    EXPECT_EQ(info.Guest->League, "Первая");
  }
  // The sides' cells.
  state.CurrentRound = 16;
  PreMatchInfo info = LeaguePreMatchInfo(state);
  EXPECT_EQ(info.Home->Place, "14");
  EXPECT_EQ(info.Home->Ratings, (std::array<std::string, 4>{"0.5", "12.0", "7.7", "0.0"}));
  EXPECT_EQ(info.Home->Tactic, "Защита");
  EXPECT_EQ(info.Guest->Place, "12");
  EXPECT_EQ(info.Guest->Ratings, (std::array<std::string, 4>{"6.1", "5.8", "9.9", "10.0"}));
  EXPECT_EQ(info.Guest->Tactic, "Атака");
  EXPECT_EQ(Rendered(PreMatchInfoFor(state, ComparisonMode::League).TopLine), "Чемпионат России :  16 тур");
  EXPECT_EQ(Rendered(PreMatchInfoFor(state, ComparisonMode::Cup).TopLine), "Кубок России :  1/4 финала");

  // A top-league user: team 1 at home to team 2 in round 1.
  state.UserTeam = 1;
  state.CurrentRound = 1;
  info = LeaguePreMatchInfo(state);
  EXPECT_EQ(info.Home->Name, ClubNames(1));
  EXPECT_EQ(info.Home->League, "Высшая");
  EXPECT_EQ(info.Home->Place, "1");
  EXPECT_EQ(info.Guest->Name, ClubNames(2));

  // After round 30 no league match is ahead: an empty competition line only.
  state.CurrentRound = 31;
  info = LeaguePreMatchInfo(state);
  EXPECT_EQ(Rendered(info.TopLine), "Чемпионат России :  ");
  EXPECT_FALSE(info.Home || info.Guest);
}

TEST(PreMatchCup, StageTieAndPlaces) {
  HandBuiltState built(20);
  GameState& state = *built.state;
  state.CupTies[2] = {3, 20, 0, 1};
  state.CupTies[19] = {20, 6, 0, 0};
  state.LineStrength[state.ClubOf(20)] = {5, 120, 77, 0};
  state.Tactic[6] = 3;
  state.Tactic[20] = 0;

  state.CurrentRound = 7;  // the 1/8 tie shows although its cup day is round 11
  PreMatchInfo info = CupPreMatchInfo(state);
  EXPECT_EQ(Rendered(info.TopLine), "Кубок России :  1/8 финала");
  ASSERT_TRUE(info.Home && info.Guest);
  EXPECT_EQ(info.Home->Name, ClubNames(20));
  EXPECT_EQ(info.Home->League, "Первая");
  EXPECT_EQ(info.Home->Place, "4");
  EXPECT_EQ(info.Home->Ratings, (std::array<std::string, 4>{"0.5", "12.0", "7.7", "0.0"}));
  EXPECT_EQ(info.Home->Tactic, "Штурм");
  EXPECT_EQ(info.Guest->Name, ClubNames(6));
  EXPECT_EQ(info.Guest->League, "Высшая");
  EXPECT_EQ(info.Guest->Place, "6");
  EXPECT_EQ(info.Guest->Tactic, "Крепость");

  state.CurrentRound = 3;  // the 1/16 tie: the user is TeamB, so on the right
  info = CupPreMatchInfo(state);
  EXPECT_EQ(Rendered(info.TopLine), "Кубок России :  1/16 финала");
  EXPECT_EQ(info.Home->Name, ClubNames(3));
  EXPECT_EQ(info.Guest->Name, ClubNames(20));

  state.CurrentRound = 12;  // out of the cup: only the top line
  info = CupPreMatchInfo(state);
  EXPECT_EQ(Rendered(info.TopLine), "Кубок России :  1/4 финала");
  EXPECT_FALSE(info.Home || info.Guest);

  state.CurrentRound = 27;
  info = CupPreMatchInfo(state);
  EXPECT_EQ(Rendered(info.TopLine), "Кубок России :  ");
  EXPECT_FALSE(info.Home || info.Guest);
  // Stage ahead by round, the final capitalised here.
  const std::pair<int, int> firstTieOfRound[] = {{1, 1}, {6, 1}, {7, 17}, {11, 17}, {12, 25}, {21, 29}, {22, 31}, {26, 31}};
  for (const auto& [round, firstTie] : firstTieOfRound) EXPECT_EQ(NextCupStage(round)->FirstTie, firstTie) << round;
  EXPECT_EQ(NextCupStage(27), nullptr);
  EXPECT_EQ(PreMatchStageText(*NextCupStage(26)).Text, "Финал");
  EXPECT_EQ(PreMatchStageText(*NextCupStage(7)).Text, "1/8 финала");
}

}  // namespace
}  // namespace turvel
