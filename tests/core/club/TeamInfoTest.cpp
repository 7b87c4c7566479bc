// The other club's squad view.
#include <gtest/gtest.h>

#include "ClubFixtures.h"
#include "club/TeamInfo.h"
#include "club/Team.h"

namespace turvel {
namespace {

TEST(TeamInfo, ShowsTheClubAtTheStandingNotTheSlot) {
  auto state = NewGameState(20, 4);
  // Slot 25 stands first in the first league.
  std::swap(state->StandingOrder[17], state->StandingOrder[25]);
  state->Tactic[25] = 1;
  const int club = state->ClubOf(25);
  state->LineStrength[club] = {};
  const TeamInfo view = CreateInfoTable(*state, 17);
  EXPECT_EQ(view.Slot, 25);
  EXPECT_EQ(view.StandingPosition, 17);
  EXPECT_EQ(view.ClubName, ShortClubName(ClubNames(club)));
  EXPECT_EQ(Rendered(view.CityLine), "г. " + ClubCity(ClubNames(club)));
  EXPECT_EQ(view.Tactic, "Атака");
  EXPECT_GT(state->LineStrength[club].Attack, 0);  // recomputed
  ASSERT_EQ(view.Table.size(), 7u);
  EXPECT_EQ(view.Table[6].Header, "А");
}

TEST(TeamInfo, OwnClubMatchesTheSquadScreenAndEmptyPlacesKeepNumbers) {
  auto state = NewGameState(20, 4);
  PlayerAt(*state, 20, 15) = 0;
  SquadMarks marks;
  const SquadScreen squad = ShowSquad(*state, marks);
  const TeamInfo view = CreateInfoTable(*state, 20);
  EXPECT_EQ(view.Ratings, squad.Ratings);
  // Same texts for the shared columns: number, name, four skills (squad columns 0..5), position (8).
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(view.Table[i].Rows, squad.Table[i].Rows) << i;
  EXPECT_EQ(view.Table[6].Rows, squad.Table[8].Rows);
  EXPECT_EQ(view.Table[0].Rows[15], " 15");
  EXPECT_EQ(view.Table[1].Rows[15], "");
}

}  // namespace
}  // namespace turvel
