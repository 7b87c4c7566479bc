// The quick score of a match.
#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "StateFixtures.h"
#include "season/QuickResult.h"

namespace turvel {
namespace {

constexpr int kHome = 3;
constexpr int kAway = 19;
constexpr int kUnknownTactic = 7;

class QuickResultFixture : public ::testing::Test {
 protected:
  std::unique_ptr<GameState> state = ZeroState();

  void SetUp() override {
    for (int s = 1; s <= kClubCount; ++s) {
      // Slots and clubs differ, so ratings must be read by club and tactics by slot.
      state->Slots[s] = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(kClubCount + 1 - s)};
    }
    Teams({50, 50, 50, 50}, {50, 50, 50, 50}, kUnknownTactic, kUnknownTactic);
  }
  void Teams(LineRatings home, LineRatings away, int homeTactic, int awayTactic) {
    state->LineStrength[state->ClubOf(kHome)] = home;
    state->LineStrength[state->ClubOf(kAway)] = away;
    state->Tactic[kHome] = static_cast<std::uint8_t>(homeTactic);
    state->Tactic[kAway] = static_cast<std::uint8_t>(awayTactic);
  }
  Score Play(ScriptedRandom& script) {
    ScopedRandomSource use(script);
    return QuickResult(*state, kHome, kAway);
  }
};

TEST_F(QuickResultFixture, DrawOrderOfEveryBranch) {
  struct Case {
    const char* name;
    LineRatings home, away;
    int tactic;
    std::vector<std::pair<int, int>> draws;  // (n, value), the damping draw last
    Score score;
  };
  const Case cases[] = {
      // Better everywhere: the large draws feed the home tally.
      {"home stronger", {100, 100, 100, 100}, {50, 50, 50, 50}, kUnknownTactic,
       {{12, 11}, {5, 4}, {15, 14}, {4, 3}, {15, 14}, {4, 3}, {20, 19}, {6, 5}, {5, 4}}, {4, 1}},
      // Weaker everywhere: the home side still draws first in goalkeeping.
      {"away stronger", {50, 50, 50, 50}, {100, 100, 100, 100}, kUnknownTactic,
       {{5, 4}, {12, 11}, {15, 14}, {4, 3}, {15, 14}, {4, 3}, {20, 19}, {6, 5}, {5, 4}}, {1, 4}},
      // All equal: in both attack steps the away tally draws first.
      {"equal", {50, 50, 50, 50}, {50, 50, 50, 50}, kTacticStorm,
       {{2, 1}, {2, 0}, {3, 2}, {3, 1}, {3, 2}, {3, 0}, {3, 1}, {3, 2}, {5, 2}}, {0, 1}},
      // The better keeper alone: his side takes Random(12), the rest goes away.
      {"keeper only", {100, 10, 10, 10}, {50, 50, 50, 50}, kUnknownTactic,
       {{12, 11}, {5, 0}, {15, 14}, {4, 3}, {15, 14}, {4, 3}, {20, 19}, {6, 5}, {5, 4}}, {2, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Teams(c.home, c.away, c.tactic, c.tactic);
    ScriptedRandom script;
    for (auto [n, v] : c.draws) script.Then(n, v);
    const Score score = Play(script);
    EXPECT_EQ(score.Home, c.score.Home);
    EXPECT_EQ(score.Away, c.score.Away);
  }
}

TEST_F(QuickResultFixture, TacticsScaleTheTallies) {
  // Home tally 58, away tally 15 before the tactics.
  struct Case {
    int homeTactic, awayTactic;
    Score score;
  };
  const Case cases[] = {
      {kTacticStorm, kTacticStorm, {6, 2}},        // x1.44: 83.52 -> 6.42, 21.6 -> 1.66
      {kTacticAttack, kTacticAttack, {5, 1}},      // x1.2 each: 69.6 -> 5.35, 18 -> 1.38
      {kTacticDefence, kTacticDefence, {4, 1}},    // x0.8 each: 46.4 -> 3.57, 12 -> 0.92
      {kTacticFortress, kTacticFortress, {3, 1}},  // x0.64: 37.12 -> 2.86, 9.6 -> 0.74
      {kTacticAttack, kTacticDefence, {4, 1}},     // home x0.96: 55.68 -> 4.28; away x1: 1.15
      {kTacticDefence, kTacticAttack, {4, 1}},     // home x1: 4.46; away x0.96: 14.4 -> 1.11
      {kTacticStorm, kUnknownTactic, {5, 1}},      // an unknown tactic leaves both tallies
      {kUnknownTactic, kTacticFortress, {4, 1}},   // x0.8: 46.4 -> 3.57, 12 -> 0.92
      {kUnknownTactic, kUnknownTactic, {4, 1}},    // 58 -> 4.46, 15 -> 1.15
      {255, kTacticStorm, {5, 1}},
  };
  Teams({100, 100, 100, 100}, {50, 50, 50, 50}, 0, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.homeTactic * 1000 + c.awayTactic);
    state->Tactic[kHome] = static_cast<std::uint8_t>(c.homeTactic);
    state->Tactic[kAway] = static_cast<std::uint8_t>(c.awayTactic);
    ScriptedRandom script{{12, 11}, {5, 4}, {15, 14}, {4, 3}, {15, 14}, {4, 3}, {20, 19}, {6, 5}, {5, 4}};
    const Score score = Play(script);
    EXPECT_EQ(score.Home, c.score.Home);
    EXPECT_EQ(score.Away, c.score.Away);
  }
}

TEST_F(QuickResultFixture, LowScoreDamping) {
  // Equal teams with unknown tactics and the largest draws: tallies 7 and 7, 1:1.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> tail;  // the damping draw and any reductions
    Score score;
  };
  const std::vector<std::pair<int, int>> toSeven = {{2, 1}, {2, 1}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}};
  const Case cases[] = {
      {"r = 0 cuts both", {{5, 0}, {2, 1}, {2, 1}}, {0, 0}},
      {"r = 1 cuts one", {{5, 1}, {2, 0}, {2, 1}}, {1, 0}},
      {"r = 2 leaves it", {{5, 2}}, {1, 1}},
      {"r = 4 leaves it", {{5, 4}}, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom script;
    for (auto [n, v] : toSeven) script.Then(n, v);
    for (auto [n, v] : c.tail) script.Then(n, v);
    const Score score = Play(script);
    EXPECT_EQ(score.Home, c.score.Home);
    EXPECT_EQ(score.Away, c.score.Away);
  }
}

TEST_F(QuickResultFixture, DampingReducesEachSideIndependentlyAndSkipsHighScores) {
  Teams({100, 100, 100, 100}, {50, 50, 50, 50}, kUnknownTactic, kUnknownTactic);
  // 2:1 (tallies 27 and 13) with r = 0: Random(3) and Random(2) take goals off.
  {
    ScriptedRandom script{{12, 11}, {5, 4}, {15, 8}, {4, 3}, {15, 8}, {4, 3}, {20, 0}, {6, 3}, {5, 0}, {3, 2}, {2, 0}};
    const Score score = Play(script);
    EXPECT_EQ(score.Home, 0);
    EXPECT_EQ(score.Away, 1);
  }
  // 3:1 with r = 0: a side with 3 goals stops the damping, no further draws.
  {
    ScriptedRandom script{{12, 11}, {5, 4}, {15, 14}, {4, 3}, {15, 14}, {4, 3}, {20, 0}, {6, 3}, {5, 0}};
    const Score score = Play(script);
    EXPECT_EQ(score.Home, 3);
    EXPECT_EQ(score.Away, 1);
  }
  // 0:0 with r = 1: the reductions still draw, Random(1) each.
  {
    ScriptedRandom script{{12, 0}, {5, 0}, {15, 0}, {4, 0}, {15, 0}, {4, 0}, {20, 0}, {6, 0}, {5, 1}, {1, 0}, {1, 0}};
    const Score score = Play(script);
    EXPECT_EQ(score.Home, 0);
    EXPECT_EQ(score.Away, 0);
  }
}

TEST_F(QuickResultFixture, IdenticalDefensiveTeamsAlwaysDrawNil) {
  Teams({80, 80, 80, 80}, {80, 80, 80, 80}, kTacticDefence, kTacticDefence);
  ScriptedRandom most{{2, 1}, {2, 1}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {5, 4}};
  const Score score = Play(most);  // 7 x 0.8 = 5.6, below 6.5
  EXPECT_EQ(score.Home, 0);
  EXPECT_EQ(score.Away, 0);
  SetFixedSeed(11);
  for (int i = 0; i < 2000; ++i) {
    const Score s = QuickResult(*state, kHome, kAway);
    ASSERT_EQ(s.Home + s.Away, 0);
  }
}

TEST(QuickResult, NeverAboveSixAndChangesNothing) {
  auto state = NewGameState(20, 21);
  const GameState before = *state;
  int highest = 0;
  for (int i = 0; i < 20000; ++i) {
    const int home = i % kClubCount + 1;
    const int away = (i * 7 + 3) % kClubCount + 1;
    if (home == away) continue;
    state->Tactic[home] = kTacticStorm;
    state->Tactic[away] = kTacticStorm;
    const Score s = QuickResult(*state, home, away);
    ASSERT_GE(s.Home, 0);
    ASSERT_GE(s.Away, 0);
    ASSERT_LE(s.Home, 6);
    ASSERT_LE(s.Away, 6);
    highest = std::max({highest, s.Home, s.Away});
  }
  EXPECT_GE(highest, 4);
  GameState storms = before;
  for (int s = 1; s <= kClubCount; ++s) storms.Tactic[s] = kTacticStorm;
  EXPECT_EQ(std::memcmp(&storms, state.get(), sizeof(GameState)), 0);
}

TEST(QuickResult, SameGeneratorStateSameScore) {
  auto state = NewGameState(20, 5);
  std::vector<int> first, second;
  SetFixedSeed(77);
  for (int i = 0; i < 50; ++i) {
    const Score s = QuickResult(*state, 1, 2);
    first.push_back(s.Home * 10 + s.Away);
  }
  SetFixedSeed(77);
  for (int i = 0; i < 50; ++i) {
    const Score s = QuickResult(*state, 1, 2);
    second.push_back(s.Home * 10 + s.Away);
  }
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace turvel
