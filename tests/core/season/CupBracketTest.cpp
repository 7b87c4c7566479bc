// The cup bracket: which stages are offered after which rounds, and "?" for
// ties whose cup day is still ahead.
#include <gtest/gtest.h>

#include "SeasonFixtures.h"
#include "data/LeagueData.h"
#include "season/CupBracket.h"

namespace turvel {
namespace {

// Stage i becomes visible from the round after the previous stage's cup day. Cup days are 6, 11,
// 16 and 21, so the 1/8 appears at round 7 and the 1/4 at round 12. Before round 7 only the 1/16
// is offered. From round 22 on, all five stages show, including round 31 after the season.
TEST(CupBracket, StagesOfferedOnceThePreviousStageIsPlayed) {
  struct Case {
    int round;
    std::array<bool, kCupStageCount> visible;
  } cases[] = {{1, {true, false, false, false, false}},  {6, {true, false, false, false, false}},
               {7, {true, true, false, false, false}},   {11, {true, true, false, false, false}},
               {12, {true, true, true, false, false}},   {16, {true, true, true, false, false}},
               {17, {true, true, true, true, false}},    {21, {true, true, true, true, false}},
               {22, {true, true, true, true, true}},     {31, {true, true, true, true, true}}};
  auto state = EmptyWorld();
  for (const Case& c : cases) {
    // CurrentRound is an 8-bit field, hence the cast from the int case value.
    state->CurrentRound = static_cast<std::uint8_t>(c.round);
    EXPECT_EQ(CupBracketOf(*state, 0).StageVisible, c.visible) << c.round;
  }
}

TEST(CupBracket, CaptionsFollowTheSelectedStage) {
  auto state = EmptyWorld();
  const char* captions[] = {"Кубок России: 1/16 финала", "Кубок России: 1/8 финала", "Кубок России: 1/4 финала",
                            "Кубок России: 1/2 финала", "Кубок России: финал"};
  // The tie count halves with each stage: 16 + 8 + 4 + 2 + 1 = 31 ties in all.
  const std::size_t ties[] = {16, 8, 4, 2, 1};
  for (int s = 0; s < kCupStageCount; ++s) {
    const CupBracket bracket = CupBracketOf(*state, s);
    EXPECT_EQ(Rendered(bracket.Caption), captions[s]);
    EXPECT_EQ(bracket.Lines.size(), ties[s]);
  }
  // The final's stage link is capitalised, unlike the lowercase "финал" in the caption above.
  EXPECT_EQ(kBracketStageLinks[4], "Финал");
}

TEST(CupBracket, ScoresShowOnlyAfterTheCupDay) {
  auto state = EmptyWorld();
  // Tie 17 is the first 1/8 tie, because ties 1..16 are the 1/16. Its fields are TeamA slot 3,
  // TeamB slot 25, then goals 2:1, and stage 1's Lines[0] shows it.
  state->CupTies[17] = {3, 25, 2, 1};  // the 1/8 finals, cup day 11
  // Round 7 offers the stage, and round 11 is its own cup day, so the result is still unknown in
  // both.
  for (int round : {7, 11}) {
    state->CurrentRound = static_cast<std::uint8_t>(round);
    const BracketLine line = CupBracketOf(*state, 1).Lines[0];
    EXPECT_EQ(line.TeamA, SlotClubName(*state, 3));
    EXPECT_EQ(line.TeamB, SlotClubName(*state, 25));
    EXPECT_EQ(line.GoalsA, "?") << round;
    EXPECT_EQ(line.GoalsB, "?") << round;
  }
  // Round 12 is past cup day 11, so the stored 2:1 shows.
  state->CurrentRound = 12;
  const BracketLine played = CupBracketOf(*state, 1).Lines[0];
  EXPECT_EQ(played.GoalsA, "2");
  EXPECT_EQ(played.GoalsB, "1");
  // A stage not drawn yet (a loaded save may hold one) lists empty sides.
  const BracketLine undrawn = CupBracketOf(*state, 4).Lines[0];
  EXPECT_EQ(undrawn.TeamA, "");
  EXPECT_EQ(undrawn.TeamB, "");
  // The final's cup day is 26, still ahead at round 12, so its goals read "?" as well.
  EXPECT_EQ(undrawn.GoalsA, "?");
}

}  // namespace
}  // namespace turvel
