// The hand-off of the user's match between a round screen and the live window:
// what the window finds when it is shown and what the round screen gets back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "StateFixtures.h"
#include "data/Random.h"
#include "match/LiveHandOff.h"
#include "season/LeagueRound.h"

namespace turvel {
namespace {

constexpr int kHome = 20;
constexpr int kAway = 21;

/// A window the user closes with "X" as soon as it is shown. It keeps what it
/// found on showing and the score its own closing left.
class InstantCloseWindow final : public LiveMatchWindow {
 public:
  InstantCloseWindow(GameState& state, MatchState& match) : match_(match), controller_(state, match, *this, nullptr) {}

  void ShowModal(SubstitutionLists lists) override {
    shown = std::make_unique<MatchState>(match_);
    shownLists = lists;
    controller_.SetSubstitutionLists(std::move(lists));
    controller_.FormShow();
    controller_.CloseClicked();
    closedWith = {match_.LiveGoalsA, match_.LiveGoalsB};
  }
  void SetTimer(MatchTimer, bool) override {}
  void ShowPopup(std::string_view) override {}
  void PlaySound(std::string_view) override {}
  void PlayMusic(std::string_view name) override { music += std::string(name) + " "; }
  bool IsMusicPlaying() override { return !music.empty(); }
  void ShowStatistics() override {}
  void ShowSubstitutions() override {}
  void ShowTactics() override {}
  void ShowMessage(MessageCode) override {}

  std::unique_ptr<MatchState> shown;  ///< the match state as the window found it
  SubstitutionLists shownLists;       ///< the lists it was handed
  Score closedWith{};                 ///< the live score after its own FormClose
  std::string music;                  ///< tunes requested, in order

 private:
  MatchState& match_;
  MatchController controller_;
};

class HandOffTest : public testing::Test {
 protected:
  void SetUp() override {
    state_ = NewGameState(kHome, 5);
    state_->Tactic[kHome] = kTacticAttack;
    state_->Tactic[kAway] = kTacticFortress;
  }
  std::unique_ptr<GameState> state_;
  MatchState match_;
};

TEST_F(HandOffTest, WindowFindsThePreparedMatch) {
  struct Case {
    bool cup;
    bool animation;
  };
  for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
    SCOPED_TRACE(testing::Message() << (c.cup ? "cup" : "league") << (c.animation ? ", animated" : ", not animated"));
    InstantCloseWindow window(*state_, match_);
    PlayUserMatchLive(*state_, match_, {kHome, kAway, {2, 1}, c.cup}, c.animation, window);
    const MatchState& shown = *window.shown;
    EXPECT_EQ(shown.HomeSlot, kHome);
    EXPECT_EQ(shown.AwaySlot, kAway);
    EXPECT_EQ(shown.ResultA, 2);
    EXPECT_EQ(shown.ResultB, 1);
    EXPECT_EQ(shown.TacticA, kTacticAttack);
    EXPECT_EQ(shown.TacticB, kTacticFortress);
    EXPECT_EQ(shown.CupState, c.cup ? kCupRunning : kLeagueMatch);
    EXPECT_EQ(shown.AnimationOn, c.animation);
    EXPECT_EQ(shown.Minute, c.animation ? 0 : kFullTime);
    EXPECT_EQ(shown.MatchEvent, c.animation ? kEventWindowShown : kEventMatchOver);
    EXPECT_EQ(shown.LiveGoalsA, c.animation ? 0 : 2);
    EXPECT_EQ(shown.LiveGoalsB, c.animation ? 0 : 1);
    EXPECT_EQ(window.shownLists.Starting.size(), 11u);
    EXPECT_EQ(window.music, c.animation ? "MANIM " : "");
    EXPECT_EQ(match_.CupState, kLeagueMatch);  // the round screen clears the cup flag after the window
  }
}

// The cup state is the prepared match's: a window built after the match was
// prepared leaves it as it is, so the order of the two does not matter.
TEST_F(HandOffTest, BuildingAWindowLeavesTheCupStateAlone) {
  for (const bool cup : {false, true}) {
    SCOPED_TRACE(cup ? "cup" : "league");
    MatchState match;
    PrepareLiveMatch(*state_, match, {.HomeSlot = kHome, .AwaySlot = kAway, .Cup = cup});
    InstantCloseWindow builtAfter(*state_, match);
    EXPECT_EQ(match.CupState, cup ? kCupRunning : kLeagueMatch);
  }
}

TEST_F(HandOffTest, AnimatedMatchLeftAtOnceIsCompletedByTheWindow) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    SetFixedSeed(seed);
    const Score quick{2, 1};
    {
      InstantCloseWindow window(*state_, match_);
      const LiveMatchResult league = PlayUserMatchLive(*state_, match_, {kHome, kAway, quick, false}, true, window);
      EXPECT_EQ(league.Minute, 0);
      EXPECT_EQ(league.Final.Home, window.closedWith.Home);
      EXPECT_EQ(league.Final.Away, window.closedWith.Away);
      // Left early: the round screen keeps per side the larger of its quick score and the window's.
      const Score settled = SettleUserLeagueScore(quick, league);
      EXPECT_GE(settled.Home, std::max(quick.Home, league.Final.Home));
      EXPECT_GE(settled.Away, std::max(quick.Away, league.Final.Away));
    }
    {
      InstantCloseWindow window(*state_, match_);
      const LiveMatchResult cup = PlayUserMatchLive(*state_, match_, {kHome, kAway, quick, true}, true, window);
      EXPECT_NE(cup.Final.Home, cup.Final.Away);  // a cup tie always has a winner
      EXPECT_EQ(cup.Final.Home, window.closedWith.Home);
      EXPECT_EQ(cup.Final.Away, window.closedWith.Away);
    }
  }
}

TEST_F(HandOffTest, WithoutAnimationTheQuickScoreStandsEvenIfTheWindowClosedBeforeItsFirstStep) {
  // A cup tie shown without animation still has an undecided cup flag until the
  // window's first step; closing before it makes the window complete the tie
  // with fresh quick results. The round screen keeps its own score all the same.
  int windowChangedTheScore = 0;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    SetFixedSeed(seed);
    InstantCloseWindow window(*state_, match_);
    const LiveMatchResult result = PlayUserMatchLive(*state_, match_, {kHome, kAway, {2, 1}, true}, false, window);
    windowChangedTheScore += window.closedWith.Home != 2 || window.closedWith.Away != 1;
    EXPECT_EQ(result.Final.Home, 2);
    EXPECT_EQ(result.Final.Away, 1);
    EXPECT_EQ(result.Minute, kFullTime);
    EXPECT_EQ(match_.LiveGoalsA, 2);
    EXPECT_EQ(match_.LiveGoalsB, 1);
  }
  EXPECT_GT(windowChangedTheScore, 0) << "no seed shows the window's own completion";
}

}  // namespace
}  // namespace turvel
