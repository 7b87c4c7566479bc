// The tables hub, the league table, the results grid and the cup comparison.
#include <gtest/gtest.h>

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
  EXPECT_EQ(colours.Names[2], kLinkBlue);
  EXPECT_EQ(colours.Names[0], kTextWhite);
  EXPECT_EQ(colours.ResultsLink, kLinkBlue);
  EXPECT_EQ(LeagueTableColoursFor(0, true).ResultsLink, kLinkRed);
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
  EXPECT_EQ(info.TopLine, "Кубок России :  1/8 финала");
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
  EXPECT_EQ(info.TopLine, "Кубок России :  1/16 финала");
  EXPECT_EQ(info.Home->Name, ClubNames(3));
  EXPECT_EQ(info.Guest->Name, ClubNames(20));

  state.CurrentRound = 12;  // out of the cup: only the top line
  info = CupPreMatchInfo(state);
  EXPECT_EQ(info.TopLine, "Кубок России :  1/4 финала");
  EXPECT_FALSE(info.Home || info.Guest);

  state.CurrentRound = 27;
  info = CupPreMatchInfo(state);
  EXPECT_EQ(info.TopLine, "Кубок России :  ");
  EXPECT_FALSE(info.Home || info.Guest);
  // Stage ahead by round, the final capitalised here.
  const std::pair<int, int> firstTieOfRound[] = {{1, 1}, {6, 1}, {7, 17}, {11, 17}, {12, 25}, {21, 29}, {22, 31}, {26, 31}};
  for (const auto& [round, firstTie] : firstTieOfRound) EXPECT_EQ(NextCupStage(round)->FirstTie, firstTie) << round;
  EXPECT_EQ(NextCupStage(27), nullptr);
  EXPECT_EQ(PreMatchStageText(*NextCupStage(26)), "Финал");
  EXPECT_EQ(PreMatchStageText(*NextCupStage(7)), "1/8 финала");
}

}  // namespace
}  // namespace turvel
