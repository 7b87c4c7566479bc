/*
 * Plays many matches headless, alternating league and cup, over varied club pairs and every
 * pairing of four tactic values, each under its own fixed seed. Every match must neither stall nor
 * pass the step limit; a cup tie must end with a winner and a decided cup state, a league match at
 * minute 90.
 */
#include <gtest/gtest.h>

#include "StateFixtures.h"
#include "data/Random.h"
#include "match/HeadlessMatch.h"

namespace turvel {
namespace {

// The sanitizer and debug builds run the same check on fewer matches.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr int kSoakMatches = 96;
#else
constexpr int kSoakMatches = 1000;
#endif

TEST(HeadlessSoak, EveryMatchReachesItsEndWithinTheStepLimit) {
  auto state = NewGameState(20, 17);
  MatchState match;
  int extraTimeClosures = 0;
  int goals = 0;
  for (int i = 0; i < kSoakMatches; ++i) {
    const bool cup = i % 2 == 1;
    // The pair index cycles 0..15, so pair / 4 and pair % 4 give all 16 home and away tactic
    // combinations.
    const int pair = (i / 2) % 16;
    const int home = 1 + (i * 5) % kClubCount;
    // The away side is 2 to 8 slots after the home side, wrapping past the last club.
    const int away = 1 + (home + 1 + i % 7) % kClubCount;
    state->Tactic[home] = static_cast<std::uint8_t>(pair / 4);
    state->Tactic[away] = static_cast<std::uint8_t>(pair % 4);
    state->UserTeam = static_cast<std::uint8_t>(i % 3 == 0 ? away : home);
    // A seed per match lets a failure be replayed from its index alone.
    SetFixedSeed(1000 + static_cast<std::uint64_t>(i));
    HeadlessMatch headless(*state, match);
    const HeadlessOutcome outcome =
        headless.Play({.HomeSlot = home, .AwaySlot = away, .QuickGoalsA = 1, .QuickGoalsB = 1, .Cup = cup});
    SCOPED_TRACE(testing::Message() << "match " << i << (cup ? " cup" : " league"));
    ASSERT_FALSE(outcome.Stalled);
    ASSERT_TRUE(outcome.ReachedEnd || outcome.ClosedInExtraTime);
    ASSERT_LE(outcome.Steps, kHeadlessStepLimit);
    if (cup) {
      ASSERT_NE(outcome.GoalsA, outcome.GoalsB);
      ASSERT_EQ(match.CupState, kCupDecided);
    } else {
      ASSERT_EQ(outcome.Minute, 90);
    }
    extraTimeClosures += outcome.ClosedInExtraTime ? 1 : 0;
    goals += match.LiveGoalsA + match.LiveGoalsB;
  }
  EXPECT_GT(goals, 0);
  // Extra-time closures are only recorded, not asserted, since a run may have none.
  RecordProperty("ExtraTimeClosures", extraTimeClosures);
}

}  // namespace
}  // namespace turvel
