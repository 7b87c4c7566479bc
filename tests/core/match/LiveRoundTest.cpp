// Weeks of the round driver with the user's matches played in the headless
// live window: the live score reaches the results grid, the tables, the
// scorers, the cup bracket and its next stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "SeasonInvariants.h"
#include "StateFixtures.h"
#include "match/HeadlessLiveUi.h"
#include "season/Autopilot.h"
#include "season/Cup.h"
#include "season/LeagueRound.h"
#include "season/RoundDriver.h"

namespace turvel {
namespace {

constexpr int kUser = 20;
constexpr int kFirstCupDay = 6;
constexpr std::uint64_t kSeedsTried = 200;  ///< seeds searched for a week of a wanted kind

/// One week played with the live window.
struct LiveWeek {
  std::unique_ptr<GameState> before;    ///< the state before the press, eleven prepared
  std::unique_ptr<GameState> after;     ///< the state after it
  std::vector<LiveMatchRecord> played;  ///< the user's matches, in order
};

/// A new game of slot 20 played with quick user matches up to `round`.
std::unique_ptr<GameState> GameAtRound(int round) {
  auto state = NewGameState(kUser, 1);
  HeadlessUi quick(*state);
  while (state->CurrentRound < round) {
    EXPECT_TRUE(PrepareUserClub(*state));
    PlayNextRound(*state, quick);
  }
  return state;
}

LiveWeek PlayLiveWeek(const GameState& start, std::uint64_t seed, bool animation = true) {
  LiveWeek week{std::make_unique<GameState>(start), std::make_unique<GameState>(start), {}};
  EXPECT_TRUE(PrepareUserClub(*week.before));
  *week.after = *week.before;
  SetFixedSeed(seed);
  HeadlessLiveUi ui(*week.after);
  ui.AnimationOn = animation;
  EXPECT_EQ(PlayNextRound(*week.after, ui), WeekOutcome::kPlayed);
  week.played = ui.Played;
  return week;
}

/// The first week, over seeds 1, 2, ..., whose live matches satisfy `wanted`.
template <typename Wanted>
std::optional<LiveWeek> FindLiveWeek(const GameState& start, Wanted wanted) {
  for (std::uint64_t seed = 1; seed <= kSeedsTried; ++seed) {
    LiveWeek week = PlayLiveWeek(start, seed);
    if (wanted(week.played)) return week;
  }
  return std::nullopt;
}

int Winner(int home, int away, Score score) { return score.Home > score.Away ? home : away; }

/// The user's league match: the settled score is in the results grid, the two
/// table rows, the user's scorers, and the whole state keeps its invariants.
void ExpectLeagueMatchBooked(const LiveWeek& week, const LiveMatchRecord& record) {
  ASSERT_FALSE(record.Match.Cup);
  // A match watched to full time counts as the window ended it; one left early
  // keeps for each side the larger of its quick goals and the window's.
  const Score quick = record.Match.Quick, window = record.Result.Final;
  const Score booked = record.Result.Minute == kFullTime
                           ? window
                           : Score{std::max(quick.Home, window.Home), std::max(quick.Away, window.Away)};
  const int home = record.Match.HomeSlot, away = record.Match.AwaySlot;
  const MatchResult& cell = week.after->LeagueResults[LeagueOfSlot(home)][PlaceInLeague(home)][PlaceInLeague(away)];
  EXPECT_EQ(cell.Played, 1);
  EXPECT_EQ(cell.HomeGoals, booked.Home);
  EXPECT_EQ(cell.AwayGoals, booked.Away);

  const TableRow& homeBefore = week.before->LeagueTable[home];
  const TableRow& homeAfter = week.after->LeagueTable[home];
  EXPECT_EQ(homeAfter.GoalsFor - homeBefore.GoalsFor, booked.Home);
  EXPECT_EQ(homeAfter.GoalsAgainst - homeBefore.GoalsAgainst, booked.Away);
  const int homePoints = booked.Home > booked.Away ? 3 : booked.Home == booked.Away ? 1 : 0;
  EXPECT_EQ(homeAfter.Points - homeBefore.Points, homePoints);
  EXPECT_EQ(week.after->LeagueTable[away].GoalsFor - week.before->LeagueTable[away].GoalsFor, booked.Away);

  int scored = 0;
  for (int p = 1; p <= kPlayerCount; ++p) {
    scored += week.after->PlayerSeasonStats[p].Goals - week.before->PlayerSeasonStats[p].Goals;
  }
  EXPECT_EQ(scored, home == kUser ? booked.Home : booked.Away);
  ExpectInvariants(*week.after, true);
}

/// The user's cup tie: the window's score is the tie's, and the next stage
/// holds exactly the stage's winners, the watched tie's winner among them.
void ExpectCupTieBooked(const LiveWeek& week, const LiveMatchRecord& record) {
  ASSERT_TRUE(record.Match.Cup);
  const CupStage& stage = *CupStageOfRound(week.before->CurrentRound);
  const CupTie* watched = nullptr;
  for (int t = stage.FirstTie; t <= stage.LastTie; ++t) {
    const CupTie& tie = week.after->CupTies[t];
    if (tie.TeamA == record.Match.HomeSlot && tie.TeamB == record.Match.AwaySlot) watched = &tie;
  }
  ASSERT_NE(watched, nullptr);
  EXPECT_EQ(watched->GoalsA, record.Result.Final.Home);
  EXPECT_EQ(watched->GoalsB, record.Result.Final.Away);
  EXPECT_NE(watched->GoalsA, watched->GoalsB);

  std::multiset<int> winners, drawn;
  for (int t = stage.FirstTie; t <= stage.LastTie; ++t) winners.insert(CupTieWinner(week.after->CupTies[t]));
  for (int t = stage.LastTie + 1; t <= stage.LastTie + stage.Code / 2; ++t) {
    drawn.insert(week.after->CupTies[t].TeamA);
    drawn.insert(week.after->CupTies[t].TeamB);
  }
  EXPECT_EQ(drawn, winners);
  EXPECT_EQ(drawn.count(CupTieWinner(*watched)), 1u);
  ExpectInvariants(*week.after, true);
}

TEST(LiveRound, LeagueWeekBooksTheScoreTheWindowShowed) {
  const auto start = GameAtRound(2);
  // A week where the live match ends otherwise than the quick result said.
  const auto week = FindLiveWeek(*start, [](const std::vector<LiveMatchRecord>& played) {
    const LiveMatchRecord& m = played.at(0);
    return m.Result.Final.Home != m.Match.Quick.Home || m.Result.Final.Away != m.Match.Quick.Away;
  });
  ASSERT_TRUE(week.has_value());
  ASSERT_EQ(week->played.size(), 1u);
  const LiveMatchRecord& record = week->played[0];
  EXPECT_TRUE(record.Outcome.ReachedEnd);
  EXPECT_FALSE(record.Outcome.Stalled);
  EXPECT_EQ(record.Result.Minute, kFullTime);
  EXPECT_EQ(record.Result.Final.Home, record.Outcome.LiveGoalsA);  // watched to the end: what the window showed
  EXPECT_EQ(record.Result.Final.Away, record.Outcome.LiveGoalsB);
  EXPECT_EQ(record.Round, 2);
  ExpectLeagueMatchBooked(*week, record);
}

TEST(LiveRound, CupWeekBooksTheTieAndCorrectsTheNextStage) {
  struct Case {
    const char* name;
    bool (*wanted)(const LiveMatchRecord& tie);
    void (*check)(const LiveMatchRecord& tie);
  };
  const Case cases[] = {
      {"decided at 90",
       [](const LiveMatchRecord& r) { return r.Outcome.ReachedEnd && r.Outcome.Minute == kFullTime; },
       [](const LiveMatchRecord& r) {
         EXPECT_EQ(r.Result.Final.Home, r.Outcome.LiveGoalsA);
         EXPECT_EQ(r.Result.Final.Away, r.Outcome.LiveGoalsB);
       }},
      {"level at 90, decided by the first goal of extra time",
       [](const LiveMatchRecord& r) { return r.Outcome.ReachedEnd && r.Outcome.Minute > kFullTime; },
       [](const LiveMatchRecord& r) {
         EXPECT_LT(r.Outcome.Minute, kFullTime + 1 + kHeadlessExtraTimeMinutes);
         EXPECT_FALSE(r.Outcome.ClosedInExtraTime);
         EXPECT_EQ(std::abs(r.Result.Final.Home - r.Result.Final.Away), 1);  // nothing after the golden goal
         EXPECT_EQ(r.Result.Final.Home, r.Outcome.LiveGoalsA);
         EXPECT_EQ(r.Result.Final.Away, r.Outcome.LiveGoalsB);
       }},
      {"still level after 30 minutes of extra time, closed with X",
       [](const LiveMatchRecord& r) { return r.Outcome.ClosedInExtraTime; },
       [](const LiveMatchRecord& r) {
         EXPECT_FALSE(r.Outcome.ReachedEnd);
         EXPECT_EQ(r.Outcome.Minute, kFullTime + 1 + kHeadlessExtraTimeMinutes);
         EXPECT_EQ(r.Result.Minute, r.Outcome.Minute);
         EXPECT_EQ(r.Outcome.LiveGoalsA, r.Outcome.LiveGoalsB);  // level when closed
         EXPECT_GE(r.Result.Final.Home, r.Outcome.LiveGoalsA);   // completed without lowering a side
         EXPECT_GE(r.Result.Final.Away, r.Outcome.LiveGoalsB);
       }},
      {"the live winner is not the quick winner",
       [](const LiveMatchRecord& r) {
         return Winner(r.Match.HomeSlot, r.Match.AwaySlot, r.Result.Final) !=
                Winner(r.Match.HomeSlot, r.Match.AwaySlot, r.Match.Quick);
       },
       [](const LiveMatchRecord&) {}},
  };
  const auto start = GameAtRound(kFirstCupDay);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto week = FindLiveWeek(*start, [&c](const std::vector<LiveMatchRecord>& played) {
      return !played.empty() && played[0].Match.Cup && c.wanted(played[0]);
    });
    ASSERT_TRUE(week.has_value()) << "no seed up to " << kSeedsTried << " plays such a tie";
    ASSERT_EQ(week->played.size(), 2u);  // the cup tie, then the league match
    const LiveMatchRecord& tie = week->played[0];
    EXPECT_FALSE(tie.Outcome.Stalled);
    EXPECT_NE(tie.Result.Final.Home, tie.Result.Final.Away);
    c.check(tie);
    ExpectCupTieBooked(*week, tie);
    ExpectLeagueMatchBooked(*week, week->played[1]);
    if (HasFatalFailure()) return;
  }
}

TEST(LiveRound, WithoutAnimationTheQuickScoresStand) {
  const auto start = GameAtRound(kFirstCupDay);
  const LiveWeek week = PlayLiveWeek(*start, 3, /*animation*/ false);
  ASSERT_EQ(week.played.size(), 2u);
  for (const LiveMatchRecord& record : week.played) {
    SCOPED_TRACE(record.Match.Cup ? "cup" : "league");
    EXPECT_EQ(record.Result.Final.Home, record.Match.Quick.Home);
    EXPECT_EQ(record.Result.Final.Away, record.Match.Quick.Away);
    EXPECT_EQ(record.Result.Minute, kFullTime);
    EXPECT_EQ(record.Outcome.Steps, 1);  // the window opens on the finished match
  }
  ExpectCupTieBooked(week, week.played[0]);
  ExpectLeagueMatchBooked(week, week.played[1]);
}

}  // namespace
}  // namespace turvel
