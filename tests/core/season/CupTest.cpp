// The cup: stages, ties that always have a winner, the next-stage draw and the
// user's watched tie.
#include <gtest/gtest.h>

#include <set>

#include "SeasonFixtures.h"
#include "season/Cup.h"
#include "season/HeadlessUi.h"

namespace turvel {
namespace {

/// A headless game whose live window hands back a chosen score.
class ScoreChangingUi : public HeadlessUi {
 public:
  // Keeps the score that every watched match will end with.
  ScoreChangingUi(GameState& state, Score final) : HeadlessUi(state), final_(final) {}
  LiveMatchResult PlayUserMatch(const UserMatch& match) override {
    // The base call keeps the match in UserMatches so tests can inspect what was handed to the
    // window. The 90 returned below marks the match as watched to the end.
    HeadlessUi::PlayUserMatch(match);
    return {final_, 90};
  }

 private:
  Score final_;  // the score the window ends with
};

// Sets the two sides of a tie and resets its goals to 0:0, narrowing the slots to the 8-bit
// fields.
void SetTie(GameState& state, int tie, int a, int b) {
  state.CupTies[tie] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), 0, 0};
}

TEST(CupStages, CupDaysAndTexts) {
  // Cup days come every five rounds from 6 to 26. Each stage's code is its number of ties, e.g. 16
  // for the 1/16.
  const int days[] = {6, 11, 16, 21, 26};
  const int codes[] = {16, 8, 4, 2, 1};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(IsCupDay(days[i]));
    EXPECT_EQ(CupStageOfRound(days[i])->Code, codes[i]);
  }
  for (int round : {1, 5, 7, 25, 27, 30, 31}) EXPECT_FALSE(IsCupDay(round)) << round;
  EXPECT_EQ(CupStageText(16), "1/16 финала");
  EXPECT_EQ(CupStageText(1), "финал");
}

TEST(CupStages, StageOfEveryTie) {
  for (int tie = 1; tie <= kCupTieCount; ++tie) {
    // Ties are numbered by stage in a row: 1..16, 17..24, 25..28, 29..30 and 31. Numbers outside
    // 1..31, such as 0 and 32, have no stage.
    const int code = tie <= 16 ? 16 : tie <= 24 ? 8 : tie <= 28 ? 4 : tie <= 30 ? 2 : 1;
    ASSERT_NE(CupStageOfTie(tie), nullptr) << tie;
    EXPECT_EQ(CupStageOfTie(tie)->Code, code) << tie;
  }
  EXPECT_EQ(CupStageOfTie(0), nullptr);
  EXPECT_EQ(CupStageOfTie(32), nullptr);
}

TEST(PlayCupStage, ALevelTieIsReplayedWhole) {
  auto state = EmptyWorld();
  state->CurrentRound = 26;
  SetTie(*state, 31, 5, 22);
  ScriptedRandom script;
  // A 1:1 draw is replayed from scratch, and the second scripted result 0:1 decides the tie for
  // slot 22.
  ScriptQuick(script, 1, 1);  // level: replayed from scratch
  ScriptQuick(script, 0, 1);
  ScopedRandomSource use(script);
  PlayCupStage(*state);  // the final: nothing is drawn after it
  EXPECT_EQ(state->CupTies[31].GoalsA, 0);
  EXPECT_EQ(state->CupTies[31].GoalsB, 1);
  EXPECT_EQ(CupTieWinner(state->CupTies[31]), 22);
}

TEST(PlayCupStage, NextStageDrawnFromTheWinnersInTieOrder) {
  auto state = EmptyWorld();
  state->CurrentRound = 21;
  SetTie(*state, 29, 3, 4);
  SetTie(*state, 30, 7, 8);
  ScriptedRandom script;
  ScriptQuick(script, 1, 0);  // winner 1: slot 3
  ScriptQuick(script, 0, 1);  // winner 2: slot 8
  script.Then(2, 1).Then(2, 1).Then(2, 0);  // TeamA := winner 2; winner 2 again is redrawn; TeamB := winner 1
  ScopedRandomSource use(script);
  PlayCupStage(*state);
  // The draw's first pick, winner 2 (slot 8), became TeamA, and winner 1 (slot 3) became TeamB.
  EXPECT_EQ(state->CupTies[31].TeamA, 8);
  EXPECT_EQ(state->CupTies[31].TeamB, 3);
}

TEST(PlayCupStage, TeamsThatCanNeverScoreStillGetAWinner) {
  // Empty elevens with equal (zero) ratings and defensive tactics always draw 0:0.
  auto state = EmptyWorld();
  state->Tactic[5] = kTacticDefence;
  state->Tactic[22] = kTacticFortress;
  state->CurrentRound = 26;
  SetTie(*state, 31, 5, 22);
  // No script is set here. Because the sum is exactly 1, the decider of a 0:0 tie records a single
  // goal for the winner.
  SetFixedSeed(3);
  PlayCupStage(*state);
  const CupTie& final = state->CupTies[31];
  EXPECT_NE(final.GoalsA, final.GoalsB);
  EXPECT_EQ(final.GoalsA + final.GoalsB, 1);
}

TEST(PlayCupStage, WholeCupLeavesOneWinnerAndEveryClubInTheFirstStage) {
  // The initial draw fills ties 1..16 with 32 different clubs.
  auto state = NewGameState(20, 5);
  std::set<int> first;
  for (int t = 1; t <= 16; ++t) {
    first.insert(state->CupTies[t].TeamA);
    first.insert(state->CupTies[t].TeamB);
  }
  EXPECT_EQ(first.size(), 32u);
  for (const CupStage& stage : kCupStages) {
    state->CurrentRound = static_cast<std::uint8_t>(stage.CupDay);
    PlayCupStage(*state);
    std::set<int> next;
    for (int t = stage.FirstTie; t <= stage.LastTie; ++t) {
      const CupTie& tie = state->CupTies[t];
      EXPECT_NE(tie.GoalsA, tie.GoalsB) << "tie " << t;
      EXPECT_LE(std::max(tie.GoalsA, tie.GoalsB), 6);
    }
    // The next stage's Code/2 ties follow right after LastTie, e.g. 17..24 after the 1/16. For the
    // final the range is empty.
    for (int t = stage.LastTie + 1; t <= stage.LastTie + stage.Code / 2; ++t) {
      next.insert(state->CupTies[t].TeamA);
      next.insert(state->CupTies[t].TeamB);
    }
    std::set<int> winners;
    for (int t = stage.FirstTie; t <= stage.LastTie; ++t) winners.insert(CupTieWinner(state->CupTies[t]));
    if (stage.Code > 1) {
      EXPECT_EQ(next, winners);
    }
  }
}

class CupRoundFixture : public ::testing::Test {
 protected:
  std::unique_ptr<GameState> state = EmptyWorld(/*user*/ 4);
  void SetUp() override {
    state->CurrentRound = 21;
    SetTie(*state, 29, 3, 4);  // the user is TeamB
    SetTie(*state, 30, 7, 8);
  }
  /// Semi-finals: 3 beats the user 1:0, 7 beats 8; the final is drawn as 7 - 3.
  static void ScriptSemis(ScriptedRandom& script) {
    // Tie 29 ends 3 beats 4 and tie 30 ends 7 beats 8. The draw then puts winner 2 (slot 7) as
    // TeamA and winner 1 (slot 3) as TeamB.
    ScriptQuick(script, 1, 0);
    ScriptQuick(script, 1, 0);
    script.Then(2, 1).Then(2, 0);
  }
};

TEST_F(CupRoundFixture, WatchedTieThatChangesTheWinnerCorrectsTheNextStage) {
  ScoreChangingUi ui(*state, {1, 2});  // the user turns 0:1 into 2:1
  ScriptedRandom script;
  ScriptSemis(script);
  {
    ScopedRandomSource use(script);
    // Returns the stage it played, which here is the semi-finals, with code 2.
    EXPECT_EQ(PlayCupRound(*state, ui).Code, 2);
  }
  ASSERT_EQ(ui.UserMatches.size(), 1u);
  EXPECT_EQ(ui.UserMatches[0].HomeSlot, 3);
  EXPECT_EQ(ui.UserMatches[0].AwaySlot, 4);
  // The window receives the quick 1:0 result it starts from.
  EXPECT_EQ(ui.UserMatches[0].Quick.Home, 1);
  EXPECT_EQ(ui.UserMatches[0].Quick.Away, 0);
  EXPECT_TRUE(ui.UserMatches[0].Cup);
  EXPECT_EQ(state->CupTies[29].GoalsA, 1);
  EXPECT_EQ(state->CupTies[29].GoalsB, 2);
  EXPECT_EQ(state->CupTies[31].TeamA, 7);
  EXPECT_EQ(state->CupTies[31].TeamB, 4);  // the user takes the quick winner's position
}

TEST_F(CupRoundFixture, WithoutAnimationTheQuickWinnerStays) {
  HeadlessUi ui(*state);
  ScriptedRandom script;
  ScriptSemis(script);
  {
    ScopedRandomSource use(script);
    PlayCupRound(*state, ui);
  }
  EXPECT_EQ(state->CupTies[29].GoalsA, 1);
  EXPECT_EQ(state->CupTies[29].GoalsB, 0);
  EXPECT_EQ(state->CupTies[31].TeamA, 7);
  EXPECT_EQ(state->CupTies[31].TeamB, 3);
}

TEST_F(CupRoundFixture, UserOutOfTheCupWatchesNothing) {
  // Slot 5 takes the user's place, so the user has no tie in this stage.
  SetTie(*state, 29, 3, 5);
  HeadlessUi ui(*state);
  ScriptedRandom script;
  ScriptSemis(script);
  {
    ScopedRandomSource use(script);
    PlayCupRound(*state, ui);
  }
  EXPECT_TRUE(ui.UserMatches.empty());
}

}  // namespace
}  // namespace turvel
