// Whole careers played headless by the autopilot, 2001 to the end of 2011,
// checking the game state's invariants after every week.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeasonFixtures.h"
#include "SeasonInvariants.h"
#include "data/MessageCodes.h"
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
// Sanitizer builds run slowly: one career per branch of the game's end, and
// one in which both goalkeepers are hurt at once.
const std::vector<Career> kCareers = {{20, 1}, {32, 2}, {16, 1}};
#else
// Every club (each starts with two goalkeepers) with three seeds.
const std::vector<Career> kCareers = [] {
  std::vector<Career> careers;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    for (int club = 1; club <= kClubCount; ++club) careers.push_back({club, seed});
  }
  return careers;
}();
#endif

/// What the autopilot leaves before a press: a legal eleven, the injured
/// resting, and no staff wage the cash cannot pay.
void ExpectPreparedClub(const GameState& state) {
  EXPECT_EQ(LineupRefusal(state), 0);
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    if (p > 0 && state.PlayerSeasonStats[p].InjuryRounds > 0) {
      EXPECT_EQ(state.TrainingFocus[p], 0) << "player " << p;
    }
  }
  EXPECT_LE(state.Finance[kFinanceMedical].Expense + state.Finance[kFinanceAgents].Expense, state.Cash);
}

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
                                             << int(state->CurrentRound) << ": " << NoLegalElevenReason(*state);
        ExpectPreparedClub(*state);
      }
      const WeekOutcome outcome = PlayNextRound(*state, ui);
      ASSERT_NE(outcome, WeekOutcome::kRefused);
      seasonsEnded += outcome == WeekOutcome::kSeasonEndShown;
      ExpectInvariants(*state, outcome == WeekOutcome::kPlayed);
      for (const ShownMessage& m : ui.Messages) EXPECT_NE(m.Code, kMessageBankrupt) << "the autopilot never overspends";
      ui.Messages.clear();
      if (HasFatalFailure() || HasFailure()) return;
    }
    EXPECT_GE(seasonsEnded, 10);
  }
}

}  // namespace
}  // namespace turvel
