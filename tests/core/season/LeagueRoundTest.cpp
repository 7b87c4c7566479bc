// League rounds: fixtures, skill changes after results, the table and the standings.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "SeasonFixtures.h"
#include "season/HeadlessUi.h"
#include "season/LeagueRound.h"

namespace turvel {
namespace {

TEST(FixtureTable, EveryPairMeetsOnceWithOneHomeSide) {
  std::set<std::pair<int, int>> pairs;
  for (int c = 1; c <= kFirstHalfRounds; ++c) {
    int homeSides = 0;
    for (int t = 1; t <= kLeagueSize; ++t) {
      const int o = FixtureOpponent(t, c);
      ASSERT_NE(o, t);
      EXPECT_EQ(FixtureOpponent(o, c), t) << "round " << c << " team " << t;
      EXPECT_NE(IsHomeInFirstHalf(t, c), IsHomeInFirstHalf(o, c)) << "round " << c << " team " << t;
      homeSides += IsHomeInFirstHalf(t, c);
      pairs.insert({std::min(t, o), std::max(t, o)});
    }
    EXPECT_EQ(homeSides, 8);
  }
  EXPECT_EQ(pairs.size(), 16u * 15u / 2u);
}

TEST(BuildRoundFixtures, FirstRoundAndMirroredSecondHalf) {
  auto state = NewGameState(20);
  const auto fixturesOf = [&state](int round) {
    state->CurrentRound = static_cast<std::uint8_t>(round);
    return BuildRoundFixtures(*state);
  };
  // The first match of each league; round 16 swaps the grounds of round 1.
  struct FirstMatch {
    int round;
    int league;
    int home;
    int away;
  };
  for (const FirstMatch c : {FirstMatch{1, 1, 1, 2}, FirstMatch{1, 2, 17, 18}, FirstMatch{16, 1, 2, 1},
                             FirstMatch{16, 2, 18, 17}}) {
    const RoundMatch first = fixturesOf(c.round)[c.league][1];
    EXPECT_EQ(first.Home, c.home) << "round " << c.round << " league " << c.league;
    EXPECT_EQ(first.Away, c.away) << "round " << c.round << " league " << c.league;
  }

  const RoundMatches round1 = fixturesOf(1);
  const RoundMatches round16 = fixturesOf(16);
  for (int i = 1; i <= kMatchesPerLeagueRound; ++i) {
    for (int league = 1; league <= 2; ++league) {
      EXPECT_EQ(round16[league][i].Home, round1[league][i].Away);
      EXPECT_EQ(round16[league][i].Away, round1[league][i].Home);
    }
  }

  // Over a season every club meets every other of its league twice, once at each ground.
  std::set<std::pair<int, int>> homeAway;
  for (int r = 1; r <= kRoundsPerSeason; ++r) {
    state->CurrentRound = static_cast<std::uint8_t>(r);
    const RoundMatches matches = BuildRoundFixtures(*state);
    for (int league = 1; league <= 2; ++league) {
      for (const RoundMatch& m : matches[league]) {
        EXPECT_EQ(LeagueOfSlot(m.Home), league);
        EXPECT_EQ(LeagueOfSlot(m.Away), league);
        homeAway.insert({m.Home, m.Away});
      }
    }
  }
  EXPECT_EQ(homeAway.size(), 2u * 16u * 15u);
}

// The calendar and the comparison read a club's match from FixtureOfSlot; it
// must be the match the round really plays.
TEST(FixtureOfSlot, NamesTheMatchTheRoundPlays) {
  auto state = NewGameState(20);
  for (int r = 1; r <= kRoundsPerSeason; ++r) {
    state->CurrentRound = static_cast<std::uint8_t>(r);
    const RoundMatches matches = BuildRoundFixtures(*state);
    for (int slot = 1; slot <= kClubCount; ++slot) {
      const SlotFixture fixture = FixtureOfSlot(slot, r);
      int found = 0;
      for (const RoundMatch& m : matches[LeagueOfSlot(slot)]) {
        if (m.Home == slot) found += fixture.Home && m.Away == fixture.Opponent;
        if (m.Away == slot) found += !fixture.Home && m.Home == fixture.Opponent;
      }
      EXPECT_EQ(found, 1) << "round " << r << " slot " << slot;
    }
  }
  // The first league's fixtures are the top league's moved by 16: round 1 team 3
  // at home to team 4, round 16 the other way round.
  EXPECT_EQ(FixtureOfSlot(19, 1).Opponent, 20);
  EXPECT_TRUE(FixtureOfSlot(19, 1).Home);
  EXPECT_FALSE(FixtureOfSlot(19, 16).Home);
  EXPECT_TRUE(FixtureOfSlot(20, 16).Home);
}

TEST(BuildRoundFixtures, ScoresTopLeagueMatchesFirstInOrder) {
  auto state = EmptyWorld();
  ScriptedRandom script;
  ScriptQuick(script, 1, 0);  // top league match 1: 1 - 2
  for (int i = 2; i <= 16; ++i) ScriptQuick(script, 0, 0);
  ScopedRandomSource use(script);
  const RoundMatches matches = BuildRoundFixtures(*state);
  EXPECT_EQ(matches[1][1].HomeGoals, 1);
  EXPECT_EQ(matches[1][1].AwayGoals, 0);
  EXPECT_EQ(matches[2][1].HomeGoals, 0);
}

/// Scripts TrainAfterWin on a club whose only trainable player stands on `place`.
void ExpectTrain(ScriptedRandom& script, int place, int gain) {
  for (int n = 0; n < 3; ++n) script.Then(18, place - 1).Then(3, gain - 1);
}
/// Scripts AdjustAfterLoss on a club whose only fit player stands on `place`;
/// `change` is +1, 0 or -1.
void ExpectAdjust(ScriptedRandom& script, int kind, int place, int change) {
  script.Then(4, kind);
  for (int n = 0; n < 3; ++n) script.Then(18, place - 1).Then(3, 1 - change);
}

class SkillChangeFixture : public ::testing::Test {
 protected:
  std::unique_ptr<GameState> state = EmptyWorld();
  PlayerPool pool;
};

TEST_F(SkillChangeFixture, TrainAfterWinRedrawsUntilAFitTrainingPlayer) {
  const int trainee = pool.Put(*state, 1, 9, kForward, 50, /*focus*/ 2);
  pool.Put(*state, 1, 3, kDefender, 50, /*focus*/ 0);     // trains nothing
  pool.Put(*state, 1, 4, kDefender, 50, 1, /*injury*/ 2);  // injured
  ScriptedRandom script;
  script.Then(18, 2).Then(18, 3).Then(18, 0).Then(18, 8).Then(3, 2);  // no-training, injured, empty, then him
  script.Then(18, 8).Then(3, 0).Then(18, 8).Then(3, 1);
  ScopedRandomSource use(script);
  TrainAfterWin(*state, 1);
  EXPECT_EQ(state->Skill(trainee, kShooting), 50 + 3 + 1 + 2);
  EXPECT_EQ(state->Skill(trainee, kSpeed), 50);
}

TEST_F(SkillChangeFixture, WinCapsAt99AndLossCanLiftAbove99) {
  const int player = pool.Put(*state, 1, 5, kMidfielder, 98, /*focus*/ 1);
  {
    ScriptedRandom script;
    ExpectTrain(script, 5, 3);
    ScopedRandomSource use(script);
    TrainAfterWin(*state, 1);
  }
  EXPECT_EQ(state->Skill(player, kSpeed), 99);
  {
    ScriptedRandom script;
    ExpectAdjust(script, kSpeed, 5, +1);
    ScopedRandomSource use(script);
    AdjustAfterLoss(*state, 1);
  }
  EXPECT_EQ(state->Skill(player, kSpeed), 102);  // +1 three times, no cap
}

TEST_F(SkillChangeFixture, LossNeverTakesASkillBelow11) {
  const int player = pool.Put(*state, 1, 5, kMidfielder, 12);
  ScriptedRandom script;
  ExpectAdjust(script, kDribbling, 5, -1);
  ScopedRandomSource use(script);
  AdjustAfterLoss(*state, 1);
  EXPECT_EQ(state->Skill(player, kDribbling), 11);
  EXPECT_EQ(state->Skill(player, kTackling), 12);
}

TEST_F(SkillChangeFixture, NoQualifyingPlayerEndsWithoutADraw) {
  pool.Put(*state, 1, 1, kGoalkeeper, 50, /*focus*/ 0);
  const int injured = pool.Put(*state, 1, 2, kDefender, 50, 3, /*injury*/ 4);
  const GameState before = *state;
  ScriptedRandom none;  // any draw fails the test
  ScopedRandomSource use(none);
  TrainAfterWin(*state, 1);  // the fit player trains nothing, the trainee is injured
  state->TrainingFocus[PlayerAt(*state, 1, 1)] = 0;
  state->PlayerSeasonStats[PlayerAt(*state, 1, 1)].InjuryRounds = 1;
  AdjustAfterLoss(*state, 1);  // nobody fit now
  AdjustAfterLoss(*state, 2);  // an empty squad
  TrainAfterWin(*state, 2);
  EXPECT_EQ(state->Skill(injured, kTackling), before.Skill(injured, kTackling));
}

/// Round 1 with only slots 1 (home) and 2 (away) holding players: one fit
/// trainee each, on places 5 and 7. The other 15 matches end 0:0 among empty squads.
class ResultOrderFixture : public SkillChangeFixture {
 protected:
  int homePlayer = 0;
  int awayPlayer = 0;
  void SetUp() override {
    homePlayer = pool.Put(*state, 1, 5, kMidfielder, 50, /*focus*/ 1);
    awayPlayer = pool.Put(*state, 2, 7, kDefender, 50, /*focus*/ 3);
  }
  RoundMatches Play(ScriptedRandom& script) {
    HeadlessUi ui(*state);
    ScopedRandomSource use(script);
    return PlayLeagueRound(*state, ui);
  }
  void ScriptFixtures(ScriptedRandom& script, int homeGoals, int awayGoals) {
    ScriptQuick(script, homeGoals, awayGoals);
    for (int i = 2; i <= 16; ++i) ScriptQuick(script, 0, 0);
  }
};

TEST_F(ResultOrderFixture, WinnerTrainsThenLoserAdjusts) {
  struct Case {
    const char* name;
    int homeGoals, awayGoals;
    int homeSpeed, awayTackling, homeTackling, awaySpeed;
  };
  const Case cases[] = {
      // home win: home trains (+2 speed x3), then away adjusts speed by -1 x3
      {"home win", 1, 0, 56, 50, 50, 47},
      // away win: away trains (+2 tackling x3), then home adjusts tackling by -1 x3
      {"away win", 0, 1, 50, 56, 47, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state = EmptyWorld();
    pool = PlayerPool();
    SetUp();
    ScriptedRandom script;
    ScriptFixtures(script, c.homeGoals, c.awayGoals);
    const bool homeWon = c.homeGoals > c.awayGoals;
    ExpectTrain(script, homeWon ? 5 : 7, 2);
    ExpectAdjust(script, homeWon ? kSpeed : kTackling, homeWon ? 7 : 5, -1);
    Play(script);
    EXPECT_EQ(state->Skill(homePlayer, kSpeed), c.homeSpeed);
    EXPECT_EQ(state->Skill(awayPlayer, kTackling), c.awayTackling);
    EXPECT_EQ(state->Skill(homePlayer, kTackling), c.homeTackling);
    EXPECT_EQ(state->Skill(awayPlayer, kSpeed), c.awaySpeed);
    const TableRow& winner = state->LeagueTable[homeWon ? 1 : 2];
    const TableRow& loser = state->LeagueTable[homeWon ? 2 : 1];
    EXPECT_EQ(winner.Points, 3);
    EXPECT_EQ(winner.Won, 1);
    EXPECT_EQ(winner.GoalsFor, 1);
    EXPECT_EQ(loser.Lost, 1);
    EXPECT_EQ(loser.GoalsAgainst, 1);
  }
}

TEST_F(ResultOrderFixture, DrawGivesBothChangesAwayWinFirst) {
  ScriptedRandom script;
  ScriptFixtures(script, 1, 1);
  ExpectTrain(script, 7, 1);                  // away club's win change: tackling +1 x3
  ExpectAdjust(script, kDribbling, 5, 0);     // home club's loss change: dribbling unchanged
  ExpectTrain(script, 5, 3);                  // home club's win change: speed +3 x3
  ExpectAdjust(script, kShooting, 7, +1);     // away club's loss change: shooting +1 x3
  const RoundMatches matches = Play(script);
  EXPECT_EQ(state->Skill(awayPlayer, kTackling), 53);
  EXPECT_EQ(state->Skill(homePlayer, kDribbling), 50);
  EXPECT_EQ(state->Skill(homePlayer, kSpeed), 59);
  EXPECT_EQ(state->Skill(awayPlayer, kShooting), 53);
  EXPECT_EQ(matches[1][1].HomeGoals, 1);
  for (int slot : {1, 2}) {
    EXPECT_EQ(state->LeagueTable[slot].Drawn, 1);
    EXPECT_EQ(state->LeagueTable[slot].Points, 1);
  }
  const MatchResult& cell = state->LeagueResults[1][1][2];
  EXPECT_EQ(cell.Played, 1);
  EXPECT_EQ(cell.HomeGoals, 1);
  EXPECT_EQ(cell.AwayGoals, 1);
  EXPECT_EQ(state->LeagueResults[2][1][2].Played, 1);  // slot 17 - 18, 0:0
  EXPECT_EQ(state->LeagueResults[1][2][1].Played, 0);
}

TEST(PlayLeagueRound, UserScorersAndAppearances) {
  auto state = EmptyWorld(/*user*/ 1);
  PlayerPool pool;
  pool.FullSquad(*state, 1);
  for (int place = 1; place <= kSquadSize; ++place) state->TrainingFocus[PlayerAt(*state, 1, place)] = 0;
  ScriptedRandom script;
  ScriptQuick(script, 1, 0);  // the user's club, slot 1, wins 1:0 at home against slot 2
  for (int i = 2; i <= 16; ++i) ScriptQuick(script, 0, 0);
  // No skill draws: the user's players train nothing and slot 2 is empty.
  script.Then(10, 4);  // the goal goes to place 6
  HeadlessUi ui(*state);
  {
    ScopedRandomSource use(script);
    PlayLeagueRound(*state, ui);
  }
  ASSERT_EQ(ui.UserMatches.size(), 1u);
  EXPECT_EQ(ui.UserMatches[0].HomeSlot, 1);
  EXPECT_EQ(ui.UserMatches[0].AwaySlot, 2);
  EXPECT_FALSE(ui.UserMatches[0].Cup);
  for (int place = 1; place <= kSquadSize; ++place) {
    const PlayerSeasonRecord& stats = state->PlayerSeasonStats[PlayerAt(*state, 1, place)];
    EXPECT_EQ(stats.Games, place <= kElevenSize ? 1 : 0) << place;
    EXPECT_EQ(stats.Goals, place == 6 ? 1 : 0) << place;
  }
  EXPECT_GT(state->LineStrength[1].Goalkeeper, 0);  // recomputed for the user's club
  EXPECT_EQ(state->StandingOrder[1], 1);
  EXPECT_EQ(state->StandingOrder[16], 2);  // the only loser sinks to the bottom
}

// A save may carry counters at their 255 limit: a round stops them there
// instead of wrapping them to small numbers, and still gives the goal a scorer.
TEST(PlayLeagueRound, CountersStopAt255) {
  auto state = EmptyWorld(/*user*/ 1);
  PlayerPool pool;
  pool.FullSquad(*state, 1);
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(*state, 1, place);
    state->TrainingFocus[p] = 0;
    state->PlayerSeasonStats[p].Games = place == 2 ? 254 : 255;
    state->PlayerSeasonStats[p].Goals = 255;
  }
  state->LeagueTable[1] = {253, 255, 7, 255, 255, 254};
  state->LeagueTable[2] = {255, 9, 255, 255, 255, 254};
  ScriptedRandom script;
  ScriptQuick(script, 1, 0);  // slot 1 beats slot 2 at home
  for (int i = 2; i <= 16; ++i) ScriptQuick(script, 0, 0);
  script.Then(10, 4);  // the goal goes to place 6
  HeadlessUi ui(*state);
  {
    ScopedRandomSource use(script);
    PlayLeagueRound(*state, ui);
  }
  const auto row = [&](int slot) {
    const TableRow& r = state->LeagueTable[slot];
    return std::vector<int>{r.Points, r.Won, r.Drawn, r.Lost, r.GoalsFor, r.GoalsAgainst};
  };
  EXPECT_EQ(row(1), (std::vector<int>{255, 255, 7, 255, 255, 254}));
  EXPECT_EQ(row(2), (std::vector<int>{255, 9, 255, 255, 255, 255}));
  for (int place = 1; place <= kSquadSize; ++place) {
    const PlayerSeasonRecord& stats = state->PlayerSeasonStats[PlayerAt(*state, 1, place)];
    EXPECT_EQ(stats.Games, 255) << place;
    EXPECT_EQ(stats.Goals, 255) << place;
  }
}

TEST(SettleUserLeagueScore, WatchedToTheEndOrLeftEarly) {
  EXPECT_EQ(SettleUserLeagueScore({2, 0}, {{0, 1}, 90}).Home, 0);
  const Score early = SettleUserLeagueScore({2, 0}, {{0, 1}, 57});
  EXPECT_EQ(early.Home, 2);
  EXPECT_EQ(early.Away, 1);
}

TEST(CloseRoundResults, AdvancesUpTo31) {
  auto state = EmptyWorld();
  state->CurrentRound = 30;
  CloseRoundResults(*state);
  EXPECT_EQ(state->CurrentRound, 31);
  CloseRoundResults(*state);
  EXPECT_EQ(state->CurrentRound, 31);
}

TEST(SortStandings, TieOrder) {
  auto state = EmptyWorld();
  auto row = [&](int slot, int points, int won, int lost, int gf, int ga) {
    state->LeagueTable[slot] = {static_cast<std::uint8_t>(points), static_cast<std::uint8_t>(won), 0,
                                static_cast<std::uint8_t>(lost), static_cast<std::uint8_t>(gf),
                                static_cast<std::uint8_t>(ga)};
  };
  // Slots 1..16 start in slot order; every row not set is all zero.
  row(9, 10, 3, 1, 5, 9);   // more goals scored beats a better goal difference
  row(4, 10, 3, 1, 4, 1);
  row(6, 10, 3, 1, 4, 0);   // same goals scored: fewer conceded ranks higher
  row(12, 10, 3, 1, 4, 0);  // equal in everything to slot 6: the previous order stays
  row(2, 10, 2, 0, 9, 0);   // fewer wins ranks lower despite no defeat
  row(14, 10, 3, 0, 1, 1);  // equal wins, fewer defeats ranks higher
  row(16, 11, 0, 0, 0, 0);  // points first
  row(20, 3, 1, 0, 1, 0);   // the first league is sorted on its own
  SortStandings(*state);
  const int expected[] = {16, 14, 9, 6, 12, 4, 2, 1, 3, 5, 7, 8, 10, 11, 13, 15};
  for (int p = 1; p <= kLeagueSize; ++p) EXPECT_EQ(state->StandingOrder[p], expected[p - 1]) << "position " << p;
  EXPECT_EQ(state->StandingOrder[17], 20);
  EXPECT_EQ(state->StandingOrder[18], 17);
  EXPECT_EQ(StandingPosition(*state, 20), 17);

  // Equal in everything keeps the order before the sort, whatever it was.
  std::swap(state->StandingOrder[4], state->StandingOrder[5]);
  SortStandings(*state);
  EXPECT_EQ(state->StandingOrder[4], 12);
  EXPECT_EQ(state->StandingOrder[5], 6);
}

TEST(RoundDateText, DayWithoutLeadingZeroAndMonthInGenitive) {
  const std::pair<int, const char*> cases[] = {
      {1, "29 марта 2001 года"},   {2, "4 апреля 2001 года"},    {6, "2 мая 2001 года"},
      {10, "3 июня 2001 года"},    {15, "1 июля 2001 года"},     {19, "2 августа 2001 года"},
      {24, "9 сентября 2001 года"}, {30, "30 октября 2001 года"},
  };
  for (const auto& [round, text] : cases) EXPECT_EQ(Rendered(RoundDateText(round, 2001)), text) << round;
  EXPECT_EQ(Rendered(RoundDateText(1, 2011)), "29 марта 2011 года");
  EXPECT_EQ(RoundDate(13), "21.06");
}

}  // namespace
}  // namespace turvel
