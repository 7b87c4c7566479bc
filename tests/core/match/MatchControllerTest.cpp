/*
 * Drives the live match window without a screen: HeadlessMatch wraps a MatchController over the
 * fixture's GameState and a MatchState, Open starts a fixture, and each Advance fires the next due
 * timer while the test reads phases, timers, popups, sounds and live goals. Fixed seeds make every
 * run repeatable, and several tests write live goals or the ball position mid-match to force a
 * final whistle, extra time, a golden goal or a leave-early settlement through CloseClicked or
 * FormClose. The last tests check the pure text helpers for the clock, the competition line, the
 * statistics rows and possession percentages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

#include "ScriptedRandom.h"
#include "StateFixtures.h"
#include "data/LeagueData.h"
#include "data/Random.h"
#include "data/Squad.h"
#include "match/HeadlessMatch.h"
#include "match/MatchStatistics.h"
#include "match/PitchModel.h"
#include "season/QuickResult.h"

namespace turvel {
namespace {

constexpr int kHome = 20;  ///< the user's slot in these tests
// The opponent slot; some tests make it the user's side by setting UserTeam to it.
constexpr int kAway = 21;

// The quick result is always 2-1 for the home side, which is what the window shows when animation
// is off.
LiveFixture Fixture(bool cup, bool animation = true) {
  return {.HomeSlot = kHome, .AwaySlot = kAway, .QuickGoalsA = 2, .QuickGoalsB = 1, .Cup = cup, .AnimationOn = animation};
}

// Counts exact matches, so each goal must add exactly one goal popup and one goal sound.
long CountOf(const std::vector<std::string>& texts, const std::string& text) {
  return std::count(texts.begin(), texts.end(), text);
}

/// Advances until `done` holds; fails after a generous number of timer firings.
template <typename Predicate>
void AdvanceUntil(HeadlessMatch& headless, Predicate done) {
  // A false Advance means no timer was left to fire, which fails at once; the final assertion
  // catches the firing cap being reached without `done` holding.
  for (int i = 0; i < 100000 && !done(); ++i) ASSERT_TRUE(headless.Advance());
  ASSERT_TRUE(done());
}

// Each test starts from a fresh game with the user in slot 20 and a default MatchState.
class LiveMatchTest : public testing::Test {
 protected:
  void SetUp() override { state_ = NewGameState(kHome, 5); }
  std::unique_ptr<GameState> state_;
  MatchState match_;
};

TEST_F(LiveMatchTest, LeagueMatchRunsFromWalkOnToWalkOff) {
  SetFixedSeed(11);
  HeadlessMatch headless(*state_, match_);
  MatchController& controller = headless.Controller();
  headless.Open(Fixture(false));
  EXPECT_EQ(Rendered(controller.CompetitionText()), "Чемпионат России :  1 тур");
  EXPECT_EQ(controller.ClockLabel(), "00:00");
  EXPECT_EQ(match_.PlayPhase, kPhaseWalkOn);
  // Object 5 starts on row 150, the same row every player returns to after the walk-off.
  EXPECT_EQ(match_.MatchObjects[5].Y, 150);
  EXPECT_TRUE(controller.TimerRunning(MatchTimer::Step));
  EXPECT_FALSE(controller.TimerRunning(MatchTimer::Clock));

  headless.Advance();
  EXPECT_EQ(match_.MatchEvent, kEventWalking);
  AdvanceUntil(headless, [&] { return !headless.Popups().empty(); });
  EXPECT_EQ(headless.Popups().front(), "Старт");
  EXPECT_EQ(match_.PlayPhase, kPhaseOpenPlay);
  EXPECT_TRUE(controller.TimerRunning(MatchTimer::Clock));
  for (int p = 1; p <= kPlayersOnPitch; ++p) EXPECT_EQ(match_.WalkState[p], kWalkArrived);

  AdvanceUntil(headless, [&] { return match_.Minute == 45; });
  EXPECT_EQ(controller.ClockLabel(), "45:00");
  AdvanceUntil(headless, [&] { return match_.Minute == 90; });
  EXPECT_EQ(controller.ClockLabel(), "90:00");
  EXPECT_EQ(match_.MatchEvent, kEventFinalWhistle);
  EXPECT_FALSE(controller.TimerRunning(MatchTimer::Clock));
  headless.Advance();
  EXPECT_EQ(headless.Popups().back(), "Финиш");
  EXPECT_FALSE(controller.SubstitutionsLinkVisible());
  headless.Advance();
  EXPECT_EQ(match_.PlayPhase, kPhaseWalkOff);
  AdvanceUntil(headless, [&] { return controller.MatchOver(); });
  EXPECT_EQ(match_.MatchEvent, kEventMatchOver);
  EXPECT_FALSE(controller.TimerRunning(MatchTimer::Step));
  // Once the match is over, a further Advance either finds nothing to fire or at least does not
  // restart the step timer.
  EXPECT_FALSE(headless.Advance() && controller.TimerRunning(MatchTimer::Step));
  for (int p = 1; p <= kPlayersOnPitch; ++p) EXPECT_EQ(match_.MatchObjects[p].Y, 150);

  // Every goal, whichever side scored it, yields one popup and one sound.
  const int goals = match_.LiveGoalsA + match_.LiveGoalsB;
  EXPECT_EQ(CountOf(headless.Popups(), "Гол"), goals);
  EXPECT_EQ(CountOf(headless.Sounds(), "Goal"), goals);
  EXPECT_EQ(match_.Minute, 90);
  // Closing after the full ninety minutes settles on the live score unchanged.
  controller.CloseClicked();
  EXPECT_EQ(match_.ResultA, match_.LiveGoalsA);  // watched to the end: the live score stands
  EXPECT_EQ(match_.ResultB, match_.LiveGoalsB);
}

TEST_F(LiveMatchTest, WithoutAnimationTheWindowShowsTheQuickResult) {
  HeadlessMatch headless(*state_, match_);
  const HeadlessOutcome outcome = headless.Play(Fixture(false, false));
  EXPECT_TRUE(outcome.ReachedEnd);
  // The window opens straight onto the finished match, so one step is enough.
  EXPECT_EQ(outcome.Steps, 1);
  EXPECT_EQ(outcome.GoalsA, 2);
  EXPECT_EQ(outcome.GoalsB, 1);
  EXPECT_EQ(outcome.Minute, 90);
  EXPECT_EQ(headless.Controller().ClockLabel(), "90:00");
  EXPECT_FALSE(headless.Controller().StatisticsLinkVisible());
  EXPECT_TRUE(headless.Popups().empty());
  EXPECT_EQ(headless.MusicRequests(), 0);
}

TEST_F(LiveMatchTest, CupTieLevelAtNinetyGoesToExtraTimeUntilTheFirstGoal) {
  SetFixedSeed(3);
  HeadlessMatch headless(*state_, match_);
  MatchController& controller = headless.Controller();
  headless.Open(Fixture(true));
  EXPECT_EQ(Rendered(controller.CompetitionText()), "Кубок России :  ");
  AdvanceUntil(headless, [&] { return match_.Minute == 89; });
  // Forcing a level score just before ninety makes the clock roll on into extra time instead of
  // ending.
  match_.LiveGoalsA = match_.LiveGoalsB = 1;
  AdvanceUntil(headless, [&] { return match_.Minute >= 90; });
  EXPECT_EQ(match_.Minute, 91);
  EXPECT_EQ(controller.ClockLabel(), "91:00");
  EXPECT_EQ(match_.MatchEvent, kEventExtraTime);
  EXPECT_EQ(match_.CupState, kCupExtraTime);
  headless.Advance();
  EXPECT_EQ(headless.Popups().back(), "Дополнительно");
  AdvanceUntil(headless, [&] { return match_.Minute == 92; });
  EXPECT_EQ(controller.ClockLabel(), "92:00");
  // In extra time the first goal ends the tie, so the margin is exactly one.
  AdvanceUntil(headless, [&] { return match_.LiveGoalsA != match_.LiveGoalsB; });
  EXPECT_EQ(std::abs(match_.LiveGoalsA - match_.LiveGoalsB), 1);
  AdvanceUntil(headless, [&] { return controller.MatchOver(); });
  // The forced 1-1 plus the single golden goal gives 3, so nothing was scored after it.
  EXPECT_EQ(match_.LiveGoalsA + match_.LiveGoalsB, 3);  // nothing after the golden goal
  EXPECT_EQ(match_.CupState, kCupDecided);
  EXPECT_EQ(headless.Popups().back(), "Финиш");
  const int a = match_.LiveGoalsA, b = match_.LiveGoalsB;
  controller.CloseClicked();
  EXPECT_EQ(match_.ResultA, a);
  EXPECT_EQ(match_.ResultB, b);
}

TEST_F(LiveMatchTest, CupTieDecidedAtNinetyEndsThere) {
  SetFixedSeed(4);
  HeadlessMatch headless(*state_, match_);
  headless.Open(Fixture(true));
  AdvanceUntil(headless, [&] { return match_.Minute == 89; });
  // With a 2-0 lead at 89 the tie is decided at ninety and the clock stops there.
  match_.LiveGoalsA = 2;
  match_.LiveGoalsB = 0;
  AdvanceUntil(headless, [&] { return match_.Minute == 90; });
  EXPECT_EQ(match_.MatchEvent, kEventFinalWhistle);
  EXPECT_EQ(match_.CupState, kCupDecided);
  EXPECT_FALSE(headless.Controller().TimerRunning(MatchTimer::Clock));
}

/// A seed under which the next quick result of the fixture is `wanted`.
std::uint64_t SeedForQuickResult(const GameState& state, Score wanted) {
  // Seed 0 is never tried, so 0 means no seed below 100000 gives the wanted score; QuickResult
  // draws from the seeded random source, so the caller must set the returned seed again before the
  // draw it wants to reproduce.
  for (std::uint64_t seed = 1; seed < 100000; ++seed) {
    SetFixedSeed(seed);
    const Score quick = QuickResult(state, kHome, kAway);
    if (quick.Home == wanted.Home && quick.Away == wanted.Away) return seed;
  }
  return 0;
}

TEST_F(LiveMatchTest, LeagueMatchLeftAtMinuteThirtyKeepsTheLargerGoalsPerSide) {
  SetFixedSeed(8);
  HeadlessMatch headless(*state_, match_);
  headless.Open(Fixture(false));
  AdvanceUntil(headless, [&] { return match_.Minute == 30; });
  match_.LiveGoalsA = 1;
  match_.LiveGoalsB = 0;
  // The test sets the found seed again just before closing, so the controller's own quick draw
  // gives 0-2.
  const std::uint64_t seed = SeedForQuickResult(*state_, {0, 2});
  ASSERT_NE(seed, 0u);
  SetFixedSeed(seed);
  headless.Controller().CloseClicked();
  // Each side keeps the larger of its live and quick goals: max(1, 0) = 1 for home, max(0, 2) = 2
  // for away, so 1-2.
  EXPECT_EQ(match_.ResultA, 1);
  EXPECT_EQ(match_.ResultB, 2);
  // The live score is rewritten to the settled one, while the clock stays at the minute of
  // leaving.
  EXPECT_EQ(match_.LiveGoalsA, 1);
  EXPECT_EQ(match_.LiveGoalsB, 2);
  EXPECT_EQ(match_.Minute, 30);
  EXPECT_FALSE(headless.Controller().TimerRunning(MatchTimer::Step));
  EXPECT_FALSE(headless.Controller().TimerRunning(MatchTimer::Clock));
  EXPECT_EQ(headless.Sounds().back(), "Click");
}

TEST_F(LiveMatchTest, CupTieLeftLevelDrawsQuickResultsUntilTheMaximaDiffer) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    SetFixedSeed(seed);
    HeadlessMatch headless(*state_, match_);
    headless.Open(Fixture(true));
    AdvanceUntil(headless, [&] { return match_.Minute == 30; });
    match_.LiveGoalsA = match_.LiveGoalsB = 1;
    headless.Controller().CloseClicked();
    // Quick results are drawn again until the per-side maxima differ; since the live 1-1 is a
    // floor, both sides keep at least one goal.
    EXPECT_NE(match_.ResultA, match_.ResultB);
    EXPECT_GE(match_.ResultA, 1);
    EXPECT_GE(match_.ResultB, 1);
    EXPECT_EQ(match_.CupState, kCupDecided);
  }
}

TEST_F(LiveMatchTest, CupTieLevelAboveWhatQuickResultsReachIsDecidedByOneGoal) {
  // Two "Крепость" sides: the quick model never scores more than 3, so a 4-4
  // could never be broken by it.
  state_->Tactic[kHome] = state_->Tactic[kAway] = kTacticFortress;
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SetFixedSeed(seed);
    HeadlessMatch headless(*state_, match_);
    headless.Open(Fixture(true));
    // The 4-4 is set before any timer fires, so the settlement alone must break it: 5-4 one way or
    // the other.
    match_.LiveGoalsA = match_.LiveGoalsB = 4;
    headless.Controller().FormClose();
    EXPECT_EQ(std::max(match_.ResultA, match_.ResultB), 5);
    EXPECT_EQ(std::min(match_.ResultA, match_.ResultB), 4);
    EXPECT_EQ(match_.CupState, kCupDecided);
  }
}

TEST_F(LiveMatchTest, GoalIsAnnouncedAndBothHalvesOfTheScoreSpoken) {
  SetFixedSeed(2);
  HeadlessMatch headless(*state_, match_);
  headless.Open(Fixture(false));
  AdvanceUntil(headless, [&] { return match_.Minute == 5; });
  // The away goals are set to 9 before the goal, and no sound for them follows in the spoken
  // sequence checked below.
  match_.LiveGoalsB = 9;  // not spoken
  MatchObject& ball = match_.MatchObjects[kBall];
  // The ball is put five units past the right goal line at height 55, so the next ticks score for
  // the home side.
  ball = {.X = RightGoalLineX(55) + 5, .Y = 55};
  const auto soundsBefore = headless.Sounds().size();
  const long t0 = headless.NowMs();
  AdvanceUntil(headless, [&] { return match_.LiveGoalsA == 1; });
  EXPECT_EQ(headless.Popups().back(), "Гол");
  EXPECT_EQ(headless.Sounds().at(soundsBefore), "Goal");
  EXPECT_EQ(headless.Sounds().at(soundsBefore + 1), "1");
  EXPECT_TRUE(headless.Controller().TimerRunning(MatchTimer::ScoreSpeech));
  AdvanceUntil(headless, [&] { return !headless.Controller().TimerRunning(MatchTimer::ScoreSpeech); });
  // From placing the ball to the speech timer stopping takes 50 ms plus 800 ms of firing time.
  EXPECT_EQ(headless.NowMs() - t0, 50 + 800);
  // Only the goal sound and the home count were spoken while the away side stood at 9.
  EXPECT_EQ(headless.Sounds().size(), soundsBefore + 2);
  match_.LiveGoalsB = 8;
  // A direct tick reads the away count at the time of the call, so changing it to 8 makes "8" the
  // spoken word.
  headless.Controller().ScoreSpeechTick();
  EXPECT_EQ(headless.Sounds().back(), "8");
}

TEST_F(LiveMatchTest, PendingFinalWhistleIsNotLostToTheNextTick) {
  SetFixedSeed(6);
  HeadlessMatch headless(*state_, match_);
  headless.Open(Fixture(false));
  AdvanceUntil(headless, [&] { return match_.Minute == 89; });
  AdvanceUntil(headless, [&] { return match_.Minute == 90; });
  // The ball sits in the goal: a tick now would score and replace event 100.
  match_.MatchObjects[kBall] = {.X = 440, .Y = 55};
  const int goals = match_.LiveGoalsA;
  headless.Advance();
  EXPECT_EQ(headless.Popups().back(), "Финиш");
  EXPECT_EQ(match_.LiveGoalsA, goals);
  AdvanceUntil(headless, [&] { return headless.Controller().MatchOver(); });
  // The match ends at ninety with no goal added.
  EXPECT_EQ(match_.Minute, 90);
}

TEST_F(LiveMatchTest, SubstitutionWalksToTheTouchLineWithTheClockStopped) {
  state_->PlayerSeasonStats[PlayerAt(*state_, kHome, 13)].InjuryRounds = 2;
  SetFixedSeed(9);
  HeadlessMatch headless(*state_, match_);
  MatchController& controller = headless.Controller();
  headless.Open(Fixture(false));
  ASSERT_EQ(controller.Lists().Starting.size(), 11u);
  // Places 12 to 18 give seven reserves, and the injured place 13 is left out, which leaves six.
  EXPECT_EQ(controller.Lists().Reserves.size(), 6u);  // place 13 is injured
  EXPECT_EQ(controller.Lists().Reserves.front(), PlayerNames(PlayerAt(*state_, kHome, 12)));
  AdvanceUntil(headless, [&] { return match_.Minute == 10 && match_.MatchEvent == kEventOpenPlay; });
  const std::string starter = controller.Lists().Starting[3];
  const std::string reserve = controller.Lists().Reserves[1];
  controller.SubstitutionsClicked();
  controller.ConfirmSubstitution(4, 2);
  EXPECT_EQ(controller.Lists().Starting[3], reserve);
  EXPECT_EQ(controller.Lists().Reserves[1], starter);
  EXPECT_EQ(match_.MatchEvent, kEventSubstitution);
  EXPECT_FALSE(controller.SubstitutionsLinkVisible());
  AdvanceUntil(headless, [&] { return match_.PlayPhase == kPhaseSubstituteOut; });
  EXPECT_EQ(headless.Popups().back(), "Замена");
  EXPECT_EQ(match_.ActiveObject, 4);  // the user plays at home: object = line
  EXPECT_FALSE(controller.TimerRunning(MatchTimer::Clock));
  // Ignored outside open play, and the step timer keeps running the substitution walk.
  controller.SubstitutionsClicked();  // not in open play: nothing happens
  EXPECT_TRUE(controller.TimerRunning(MatchTimer::Step));
  AdvanceUntil(headless, [&] { return match_.PlayPhase == kPhaseOpenPlay; });
  // The clock was stopped for the whole substitution, so the minute has not moved.
  EXPECT_EQ(match_.Minute, 10);
  EXPECT_TRUE(controller.TimerRunning(MatchTimer::Clock));
  EXPECT_TRUE(controller.SubstitutionsLinkVisible());
}

TEST_F(LiveMatchTest, AwayUsersSubstituteIsObjectLinePlusEleven) {
  state_->UserTeam = kAway;
  SetFixedSeed(9);
  HeadlessMatch headless(*state_, match_);
  headless.Open(Fixture(false));
  AdvanceUntil(headless, [&] { return match_.Minute == 3 && match_.MatchEvent == kEventOpenPlay; });
  headless.Controller().ConfirmSubstitution(1, 1);
  AdvanceUntil(headless, [&] { return match_.PlayPhase == kPhaseSubstituteOut; });
  EXPECT_EQ(match_.ActiveObject, 12);  // the goalkeeper walks too
}

TEST_F(LiveMatchTest, WithoutReservesTheSubstitutionLinkDisappears) {
  // Every reserve place is emptied, so no substitution is possible.
  for (int place = 12; place <= 18; ++place) PlayerAt(*state_, kHome, place) = 0;
  HeadlessMatch headless(*state_, match_);
  headless.Open(Fixture(false));
  headless.Controller().ConfirmSubstitution(1, 1);
  // The attempt shows only message 9, hides the link and starts no substitution event.
  EXPECT_EQ(headless.Messages(), std::vector<int>{9});
  EXPECT_FALSE(headless.Controller().SubstitutionsLinkVisible());
  EXPECT_NE(match_.MatchEvent, kEventSubstitution);
}

TEST_F(LiveMatchTest, TacticChangeTakesTheUsersSide) {
  HeadlessMatch headless(*state_, match_);
  headless.Open(Fixture(false));
  state_->Tactic[kHome] = kTacticStorm;
  // The click copies the user's current tactic into the user's side of the match: side A while
  // home, and after switching the user to the away slot, side B, with side A left as it was.
  headless.Controller().TacticClicked();
  EXPECT_EQ(match_.TacticA, kTacticStorm);
  state_->UserTeam = kAway;
  state_->Tactic[kAway] = kTacticFortress;
  headless.Controller().TacticClicked();
  EXPECT_EQ(match_.TacticB, kTacticFortress);
  EXPECT_EQ(match_.TacticA, kTacticStorm);
}

TEST_F(LiveMatchTest, StatisticsAfterNinetyInALeagueDoNotRestartTheTimers) {
  SetFixedSeed(12);
  HeadlessMatch headless(*state_, match_);
  MatchController& controller = headless.Controller();
  headless.Open(Fixture(false));
  AdvanceUntil(headless, [&] { return match_.Minute == 40; });
  controller.StatisticsClicked();
  // Opening statistics mid-match leaves both timers running.
  EXPECT_TRUE(controller.TimerRunning(MatchTimer::Step));
  EXPECT_TRUE(controller.TimerRunning(MatchTimer::Clock));
  AdvanceUntil(headless, [&] { return controller.MatchOver(); });
  controller.StatisticsClicked();
  // After the match is over, opening statistics restarts neither timer.
  EXPECT_FALSE(controller.TimerRunning(MatchTimer::Step));
  EXPECT_FALSE(controller.TimerRunning(MatchTimer::Clock));
}

TEST_F(LiveMatchTest, StatisticsOfAFinishedCupTieDoNotResumePlay) {
  SetFixedSeed(13);
  HeadlessMatch headless(*state_, match_);
  MatchController& controller = headless.Controller();
  headless.Open(Fixture(true));
  AdvanceUntil(headless, [&] { return match_.Minute == 89; });
  match_.LiveGoalsA = 1;
  match_.LiveGoalsB = 0;
  AdvanceUntil(headless, [&] { return controller.MatchOver(); });
  controller.StatisticsClicked();
  EXPECT_FALSE(controller.TimerRunning(MatchTimer::Step));
  // Advance returning false shows no timer is left to fire after the statistics close.
  EXPECT_FALSE(headless.Advance());
}

TEST_F(LiveMatchTest, FixedSeedReplaysTheMatchPixelForPixel) {
  struct Run {
    std::vector<std::string> popups;
    std::vector<std::size_t> pictureHashes;
    PitchImage last;
    int a = 0, b = 0, shots = 0, possession = 0;
  };
  // Each run builds a fresh HeadlessMatch and surface from the same seed, so any hidden state
  // carried between runs would show up as a difference.
  auto play = [&](MatchState& match) {
    Run run;
    PitchImage surface;
    SetFixedSeed(42);
    HeadlessMatch headless(*state_, match, &surface);
    headless.Open(Fixture(false));
    while (!headless.Controller().MatchOver() && headless.Advance()) {
      const auto bytes = surface.Bytes();
      run.pictureHashes.push_back(
          std::hash<std::string_view>{}({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
    }
    run.popups = headless.Popups();
    run.last = surface;
    run.a = match.LiveGoalsA;
    run.b = match.LiveGoalsB;
    // Two counts are packed into one value, e.g. 11 shots and 4 shots give 11004; this stays
    // unambiguous while side B's count is below 1000.
    run.shots = match.ShotsA * 1000 + match.ShotsB;
    run.possession = match.PossessionA * 1000 + match.PossessionB;
    return run;
  };
  MatchState first, second;
  const Run one = play(first);
  const Run two = play(second);
  // Over 1800 frames shows the run played through the match rather than stopping early.
  EXPECT_GT(one.pictureHashes.size(), 1800u);
  EXPECT_EQ(one.pictureHashes, two.pictureHashes);
  EXPECT_TRUE(one.last == two.last);
  EXPECT_EQ(one.popups, two.popups);
  EXPECT_EQ(one.a, two.a);
  EXPECT_EQ(one.b, two.b);
  EXPECT_EQ(one.shots, two.shots);
  EXPECT_EQ(one.possession, two.possession);
}

TEST(MatchTexts, ClockAndCompetitionLine) {
  // Minutes are padded to two digits and ":00" is appended; past ninety the number simply grows,
  // as in "91:00".
  EXPECT_EQ(ClockText(0), "00:00");
  EXPECT_EQ(ClockText(7), "07:00");
  EXPECT_EQ(ClockText(10), "10:00");
  EXPECT_EQ(ClockText(91), "91:00");
  EXPECT_EQ(Rendered(CompetitionLine(kLeagueMatch, 17)), "Чемпионат России :  17 тур");
  const std::pair<int, const char*> stages[] = {{6, "1/16 финала"}, {11, "1/8 финала"}, {16, "1/4 финала"},
                                                {21, "1/2 финала"}, {26, "финал"},       {7, ""}};
  for (const auto& [round, stage] : stages) {
    EXPECT_EQ(Rendered(CompetitionLine(kCupRunning, round)), std::string("Кубок России :  ") + stage);
  }
}

TEST(MatchTexts, StatisticsRowsAsTheScreenShowsThem) {
  MatchState match;
  match.LiveGoalsA = 2;
  match.LiveGoalsB = 1;
  match.PenaltiesA = 2;
  match.PenaltyGoalsA = 1;
  match.ShotsA = 11;
  match.ShotsB = 4;
  match.FreeKicksB = 3;
  match.CornersA = 5;
  match.PossessionA = 34;
  match.PossessionB = 45;
  match.Minute = 90;
  match.TacticA = 0;
  match.TacticB = 3;
  // The first team name is cut at its parenthesis, keeping the space before it ("Север "); a name
  // without one is kept whole.
  const auto rows = StatisticsRows(match, "Север (Мурманск)", "Безскобок");
  // Possession shows as percentages of the 90 minutes (34 gives 38, 45 gives 50), penalties as
  // taken with scored in brackets, and tactics 0 and 3 as their names.
  const std::vector<std::vector<std::string>> expected = {
      {"Команды", "Север ", "Безскобок"},
      {"Голы", "2", "1"},
      {"Пенальти", "2 (1)", "0 (0)"},
      {"Удары по воротам", "11", "4"},
      {"Штрафные", "0", "3"},
      {"Угловые", "5", "0"},
      {"Владение мячем (%)", "38", "50"},
      {"Тактика", "Штурм", "Крепость"},
      {"Время матча (мин)", "90:00", ""},
  };
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].Caption, expected[i][0]);
    EXPECT_EQ(rows[i].ValueA, expected[i][1]);
    EXPECT_EQ(rows[i].ValueB, expected[i][2]);
  }
}

TEST(MatchTexts, PossessionPercent) {
  // Zero minutes give 0 whatever the possession count.
  EXPECT_EQ(PossessionPercent(0, 0), 0);
  EXPECT_EQ(PossessionPercent(5, 0), 0);
  // 34 * 100 / 90 is about 37.8, which rounds to 38.
  EXPECT_EQ(PossessionPercent(34, 90), 38);
  EXPECT_EQ(PossessionPercent(45, 90), 50);
  // Exact halves round to the even neighbour, so 12.5 gives 12 while 37.5 gives 38.
  EXPECT_EQ(PossessionPercent(1, 8), 12);  // 12.5 to even
  EXPECT_EQ(PossessionPercent(3, 8), 38);  // 37.5 to even
}

}  // namespace
}  // namespace turvel
