// Whole careers with every user's match played in the headless live window:
// no match stalls, every cup tie is decided, and the season engine's
// invariants hold after every week.
#include <gtest/gtest.h>

#include <string>

#include "SeasonInvariants.h"
#include "StateFixtures.h"
#include "match/HeadlessLiveUi.h"
#include "season/Autopilot.h"
#include "season/RoundDriver.h"

namespace turvel {
namespace {

struct LiveCareer {
  int club;
  std::uint64_t seed;
  int seasons;  ///< seasons to play; 0 = up to the end of 2011
};

#ifdef TURVEL_SHORT_CAREERS
// Sanitizer builds run slowly: one season of live matches.
const LiveCareer kLiveCareers[] = {{20, 1, 1}};
#else
// A whole career, and one of a weak club that goes bankrupt or is fired and restarts.
const LiveCareer kLiveCareers[] = {{20, 1, 0}, {32, 2, 0}};
#endif

/// Checks one live match as the window handed it back.
void ExpectLiveMatchEnded(const LiveMatchRecord& record) {
  SCOPED_TRACE(testing::Message() << "round " << record.Round << (record.Match.Cup ? " cup" : " league"));
  EXPECT_FALSE(record.Outcome.Stalled);
  EXPECT_TRUE(record.Outcome.ReachedEnd || record.Outcome.ClosedInExtraTime);
  EXPECT_EQ(record.Result.Minute, record.Outcome.Minute);
  if (record.Match.Cup) {
    EXPECT_NE(record.Result.Final.Home, record.Result.Final.Away);
  } else {
    EXPECT_EQ(record.Result.Minute, kFullTime);
  }
}

TEST(LiveCareer, EveryWeekWithLiveMatchesKeepsTheInvariants) {
  constexpr int kMaxWeeks = 20000;  // far beyond eleven seasons and a few restarts
  for (const LiveCareer& career : kLiveCareers) {
    SCOPED_TRACE("club " + std::to_string(career.club) + " seed " + std::to_string(career.seed));
    auto state = NewGameState(career.club, career.seed);
    HeadlessLiveUi ui(*state);
    int weeks = 0, seasonsEnded = 0, cupTies = 0, extraTime = 0;
    std::size_t checked = 0;
    while (!(state->SeasonYear == kLastSeasonYear && state->CurrentRound == 31) &&
           (career.seasons == 0 || seasonsEnded < career.seasons)) {
      ASSERT_LT(++weeks, kMaxWeeks);
      if (state->CurrentRound <= kRoundsPerSeason) {
        ASSERT_TRUE(PrepareUserClub(*state));
      }
      const WeekOutcome outcome = PlayNextRound(*state, ui);
      ASSERT_NE(outcome, WeekOutcome::kRefused);
      seasonsEnded += outcome == WeekOutcome::kSeasonEndShown;
      for (; checked < ui.Played.size(); ++checked) {
        const LiveMatchRecord& record = ui.Played[checked];
        ExpectLiveMatchEnded(record);
        cupTies += record.Match.Cup;
        extraTime += record.Outcome.Minute > kFullTime;
      }
      ExpectInvariants(*state, outcome == WeekOutcome::kPlayed);
      if (HasFailure()) return;
    }
    EXPECT_EQ(ui.Played.size(), ui.UserMatches.size());
    EXPECT_GE(ui.Played.size(), 30u * static_cast<std::size_t>(career.seasons == 0 ? 11 : career.seasons));
    EXPECT_GT(cupTies, 0);
    RecordProperty("ExtraTimeTies", extraTime);
  }
}

}  // namespace
}  // namespace turvel
