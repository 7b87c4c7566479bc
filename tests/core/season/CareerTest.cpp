// Whole careers played headless by the autopilot, 2001 to the end of 2011,
// checking the game state's invariants after every week.
#include <gtest/gtest.h>

#include <string>

#include "SeasonFixtures.h"
#include "SeasonInvariants.h"
#include "season/Autopilot.h"
#include "season/HeadlessUi.h"
#include "season/RoundDriver.h"

namespace turvel {
namespace {

struct Career {
  int club;
  std::uint64_t seed;
};

#ifdef TURVEL_SHORT_CAREERS
// Sanitizer builds run slowly: one career per branch of the game's end.
const Career kCareers[] = {{20, 1}, {32, 2}};
#else
const Career kCareers[] = {{20, 1}, {20, 2}, {20, 3}, {1, 1}, {9, 2}, {16, 3}, {32, 2}, {32, 6}};
#endif

TEST(Career, WholeCareersKeepTheInvariantsEveryWeek) {
  constexpr int kMaxWeeks = 20000;  // far beyond eleven seasons and a few restarts
  for (const Career& career : kCareers) {
    SCOPED_TRACE("club " + std::to_string(career.club) + " seed " + std::to_string(career.seed));
    auto state = NewGameState(career.club, career.seed);
    HeadlessUi ui(*state);
    int weeks = 0, seasonsEnded = 0;
    while (!(state->SeasonYear == kLastSeasonYear && state->CurrentRound == 31)) {
      ASSERT_LT(++weeks, kMaxWeeks);
      if (state->CurrentRound <= kRoundsPerSeason) {
        ASSERT_TRUE(PrepareUserClub(*state)) << "no legal eleven in " << state->SeasonYear << " round "
                                             << int(state->CurrentRound);
      }
      const WeekOutcome outcome = PlayNextRound(*state, ui);
      ASSERT_NE(outcome, WeekOutcome::kRefused);
      seasonsEnded += outcome == WeekOutcome::kSeasonEndShown;
      ExpectInvariants(*state, outcome == WeekOutcome::kPlayed);
      if (HasFatalFailure() || HasFailure()) return;
    }
    EXPECT_GE(seasonsEnded, 10);
  }
}

TEST(Autopilot, FormsALegalElevenFromAnInjuredSquad) {
  auto state = EmptyWorld(20);
  PlayerPool pool;
  pool.FullSquad(*state, 20);
  const int keeper = PlayerAt(*state, 20, 1);
  state->PlayerSeasonStats[keeper].InjuryRounds = 2;
  state->PlayerSeasonStats[PlayerAt(*state, 20, 6)].InjuryRounds = 5;
  PlayerAt(*state, 20, 9) = 0;
  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(LineupRefusal(*state), 0);
  EXPECT_EQ(state->TrainingFocus[keeper], 0);  // so he heals
  EXPECT_EQ(state->Finance[kFinanceMedical].Expense, 1300);
  EXPECT_EQ(state->Finance[kFinanceAgents].Expense, 0);

  state->PlayerSeasonStats[keeper].InjuryRounds = 0;
  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(state->TrainingFocus[keeper], 1);  // healed: back to training
}

TEST(Autopilot, NoLegalElevenWithoutAFitGoalkeeper) {
  auto state = EmptyWorld(20);
  PlayerPool pool;
  pool.FullSquad(*state, 20);
  state->PlayerSeasonStats[PlayerAt(*state, 20, 1)].InjuryRounds = 2;
  state->PlayerSeasonStats[PlayerAt(*state, 20, 12)].InjuryRounds = 2;
  EXPECT_FALSE(PrepareUserClub(*state));
}

}  // namespace
}  // namespace turvel
