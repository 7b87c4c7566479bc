/*
 * Runs the live match window's logic without the window. `PrepareLiveMatch` fills the match state
 * before the window exists. `FormShow` starts the step timer and, with animation on, moves every
 * player below the picture so that they walk on. Each `Step` then runs an engine tick followed by
 * `Dispatch`, which turns the pending `MatchEvent` into popups, sounds, timer changes and a
 * follow-up event. `ClockTick` counts minutes and raises the whistle or extra time at minute 90.
 * Each dialog handler stops the step and clock timers, and `RestartAfterDialog` resumes them.
 * `FormClose` settles the result, deciding an unfinished cup tie first.
 */
#include "match/MatchController.h"

#include <algorithm>

#include "data/LeagueData.h"
#include "data/Random.h"
#include "data/SoundNames.h"
#include "data/Translatable.h"
#include "season/QuickResult.h"
#include "match/MatchStatistics.h"
#include "match/PitchModel.h"
#include "match/PlayerAi.h"

namespace turvel {
namespace {

constexpr int kCupCompletionAttempts = 1000;  ///< quick results tried before a coin decides a level cup tie
constexpr int kWalkOffX = kPitchCentreX;    ///< the players leave at the bottom middle
constexpr int kWalkOffY = 150;              ///< below the picture's bottom edge

/// Events the window raises between steps (clock, final whistle, dialog). The
/// next tick could overwrite them with an engine event and lose the final
/// whistle or the walk-off for good, so a step holding one dispatches it
/// without moving anything.
bool RaisedByWindow(int event) {
  // `kEventMatchOver` is not in this set, so a step holding it still runs `MatchTick` before
  // `Dispatch` stops the step timer.
  return event == kEventFinalWhistle || event == kEventWalkOff || event == kEventExtraTime ||
         event == kEventSubstitution;
}

}  // namespace

SubstitutionLists PrepareLiveMatch(const GameState& state, MatchState& match, const LiveFixture& fixture) {
  match.HomeSlot = fixture.HomeSlot;
  match.AwaySlot = fixture.AwaySlot;
  match.ResultA = fixture.QuickGoalsA;
  match.ResultB = fixture.QuickGoalsB;
  match.LiveGoalsA = match.LiveGoalsB = 0;
  match.AnimationOn = fixture.AnimationOn;
  // The tactics and the no-animation fields are written after `InitMatch`, so the window sees
  // these values whatever `InitMatch` sets.
  InitMatch(match);
  match.TacticA = state.Tactic[fixture.HomeSlot];
  match.TacticB = state.Tactic[fixture.AwaySlot];
  // Without animation the match starts already finished. The minute is 90, and the live score
  // equals the quick score (a quick 2:1 shows 2:1 at 90:00). On the first step, `kEventMatchOver`
  // stops the step timer and marks the match over.
  if (!fixture.AnimationOn) {
    match.MatchEvent = kEventMatchOver;
    match.Minute = kFullTime;
    match.LiveGoalsA = match.ResultA;
    match.LiveGoalsB = match.ResultB;
  }
  match.CupState = fixture.Cup ? kCupRunning : kLeagueMatch;
  return FillSubstitutionLists(state);
}

MatchController::MatchController(GameState& state, MatchState& match, MatchUi& ui, PitchImage* surface)
    : state_(state), match_(match), ui_(ui), surface_(surface) {}

bool MatchController::TimerRunning(MatchTimer timer) const {
  switch (timer) {
    case MatchTimer::Step: return stepRunning_;
    case MatchTimer::Clock: return clockRunning_;
    case MatchTimer::ScoreSpeech: return speechRunning_;
  }
  // Reached only for a value outside the three enumerators.
  return false;
}

void MatchController::StartTimer(MatchTimer timer) {
  (timer == MatchTimer::Step ? stepRunning_ : timer == MatchTimer::Clock ? clockRunning_ : speechRunning_) = true;
  ui_.SetTimer(timer, true);
}

void MatchController::StopTimer(MatchTimer timer) {
  (timer == MatchTimer::Step ? stepRunning_ : timer == MatchTimer::Clock ? clockRunning_ : speechRunning_) = false;
  ui_.SetTimer(timer, false);
}

void MatchController::StopMatchTimers() {
  StopTimer(MatchTimer::Step);
  StopTimer(MatchTimer::Clock);
}

void MatchController::FormShow() {
  matchOver_ = false;
  substitutionsExhausted_ = false;
  leftClubName_ = SlotClubName(state_, match_.HomeSlot);
  rightClubName_ = SlotClubName(state_, match_.AwaySlot);
  competitionLine_ = CompetitionLine(match_.CupState, state_.CurrentRound);
  clockText_ = ClockText(0);
  statisticsLinkVisible_ = substitutionsLinkVisible_ = true;
  // The step timer starts in both modes; the clock is not started here but by the kick-off event.
  StartTimer(MatchTimer::Step);
  if (!match_.AnimationOn) {
    clockText_ = ClockText(kFullTime);
    StopTimer(MatchTimer::Clock);
    statisticsLinkVisible_ = substitutionsLinkVisible_ = false;
  } else {
    // Each player's current position becomes its walk target, and the player is placed at (232,
    // 150), below the picture. The walk-on therefore runs from the bottom middle to each player's
    // place.
    for (int p = 1; p <= kPlayersOnPitch; ++p) {
      MatchObject& player = match_.MatchObjects[p];
      player.TargetX = player.X;
      player.TargetY = player.Y;
      player.X = kWalkOffX;
      player.Y = kWalkOffY;
      match_.WalkState[p] = kWalkingOn;
    }
    match_.PlayPhase = kPhaseWalkOn;
    match_.MatchEvent = kEventWindowShown;
  }
  if (surface_ != nullptr) RedrawPitch(match_, *surface_);
}

void MatchController::Step() {
  // Redrawing before the tick shows the state left by the previous step.
  if (surface_ != nullptr) RedrawPitch(match_, *surface_);
  if (!RaisedByWindow(match_.MatchEvent)) MatchTick(match_);
  // The engine raises this flag when a substitute is back in place. The clock, stopped when the
  // substitution was announced, resumes here and the "Замены" link returns.
  if (match_.SubstituteReturned) {
    match_.SubstituteReturned = false;
    substitutionsLinkVisible_ = true;
    StartTimer(MatchTimer::Clock);
  }
  Dispatch();
  // Golden goal: in extra time, any difference in goals sets the whistle. Because that event is
  // raised by the window, the next step dispatches it without ticking. Example: level 1:1 at 90,
  // SideB then scores, 1:2, and the match ends.
  if (match_.CupState == kCupExtraTime && match_.LiveGoalsA != match_.LiveGoalsB) {
    match_.MatchEvent = kEventFinalWhistle;
    StopTimer(MatchTimer::Clock);
  }
}

void MatchController::AnnounceSetPiece(std::string_view text) {
  // Both timers stay stopped while the pieces are placed and the modal popup is open. The wall
  // variant follows the play phase the engine set.
  StopMatchTimers();
  switch (match_.MatchEvent) {
    case kEventFreeKickForB: PlaceFreeKickForB(match_, match_.PlayPhase == kPhaseFreeKickForBWall); break;
    case kEventFreeKickForA: PlaceFreeKickForA(match_, match_.PlayPhase == kPhaseFreeKickForAWall); break;
    case kEventPenaltyForB: PlacePenaltyForB(match_); break;
    case kEventPenaltyForA: PlacePenaltyForA(match_); break;
    case kEventCornerForA: PlaceCornerForA(match_); break;
    case kEventCornerForB: PlaceCornerForB(match_); break;
    case kEventGoalKickForB: PlaceGoalKickForB(match_); break;
    case kEventGoalKickForA: PlaceGoalKickForA(match_); break;
    // `kEventExtraTime` places nothing and only announces and restarts the clock, which goes on
    // from minute 91.
    default: break;
  }
  ui_.ShowPopup(text);
  StartTimer(MatchTimer::Step);
  StartTimer(MatchTimer::Clock);
  // Resetting to open play lets the next step tick the engine again.
  match_.MatchEvent = kEventOpenPlay;
}

void MatchController::Dispatch() {
  switch (match_.MatchEvent) {
    case kEventKickOff:
      StopTimer(MatchTimer::Step);
      ui_.ShowPopup(Translatable("MatchController", "Старт"));
      StartTimer(MatchTimer::Step);
      match_.MatchEvent = kEventOpenPlay;
      StartTimer(MatchTimer::Clock);
      // The minute restarts at 0 once the kick-off popup has closed.
      match_.Minute = 0;
      statisticsLinkVisible_ = substitutionsLinkVisible_ = true;
      break;
    case kEventGoal:
      ui_.PlaySound(kSoundGoal);
      StopMatchTimers();
      ui_.ShowPopup(Translatable("MatchController", "Гол"));
      StartTimer(MatchTimer::Step);
      StartTimer(MatchTimer::Clock);
      // SideA's goals are spoken now and SideB's 800 ms later by the speech timer. For example,
      // 2:1 is spoken as "2", then "1".
      SpeakNumber(match_.LiveGoalsA);
      StartTimer(MatchTimer::ScoreSpeech);
      match_.MatchEvent = kEventOpenPlay;
      break;
    case kEventFreeKickForB:
    case kEventFreeKickForA: AnnounceSetPiece(Translatable("MatchController", "Штрафной")); break;
    case kEventPenaltyForB:
    case kEventPenaltyForA: AnnounceSetPiece(Translatable("MatchController", "Пенальти")); break;
    case kEventCornerForA:
    case kEventCornerForB: AnnounceSetPiece(Translatable("MatchController", "Угловой")); break;
    case kEventGoalKickForB:
    case kEventGoalKickForA: AnnounceSetPiece(Translatable("MatchController", "От ворот")); break;
    case kEventExtraTime: AnnounceSetPiece(Translatable("MatchController", "Дополнительно")); break;
    case kEventSubstitution: {
      StopMatchTimers();
      ui_.ShowPopup(Translatable("MatchController", "Замена"));
      match_.PlayPhase = kPhaseSubstituteOut;
      match_.ActiveObject = match_.SubPlace + (match_.AwaySlot == state_.UserTeam ? 11 : 0);
      MatchObject& substitute = match_.MatchObjects[match_.ActiveObject];
      substitute.TargetX = substitute.X;
      substitute.TargetY = substitute.Y;
      StartTimer(MatchTimer::Step);
      match_.MatchEvent = kEventOpenPlay;
      break;
    }
    case kEventWindowShown:
      match_.PlayPhase = kPhaseWalkOn;
      match_.MatchEvent = kEventWalking;
      break;
    case kEventWalkOff:
      for (int p = 1; p <= kPlayersOnPitch; ++p) {
        match_.MatchObjects[p].TargetX = kWalkOffX;
        match_.MatchObjects[p].TargetY = kWalkOffY;
        match_.WalkState[p] = kWalkingOff;
      }
      match_.PlayPhase = kPhaseWalkOff;
      match_.MatchEvent = kEventWalking;
      break;
    case kEventFinalWhistle:
      StopTimer(MatchTimer::Step);
      ui_.ShowPopup(Translatable("MatchController", "Финиш"));
      substitutionsLinkVisible_ = false;
      // The step timer restarts so the walk-off is animated; the clock remains stopped.
      StartTimer(MatchTimer::Step);
      match_.MatchEvent = kEventWalkOff;
      if (match_.CupState > kLeagueMatch) match_.CupState = kCupDecided;
      break;
    case kEventMatchOver:
      StopTimer(MatchTimer::Step);
      substitutionsLinkVisible_ = false;
      if (match_.CupState > kLeagueMatch) match_.CupState = kCupDecided;
      // The walk-off has ended (or there was no animation). Setting this flag blocks
      // `RestartAfterDialog` from resuming play.
      matchOver_ = true;
      break;
    default:
      break;
  }
}

void MatchController::ClockTick() {
  ++match_.Minute;
  clockText_ = ClockText(match_.Minute);
  // At minute 90 a league match gets the whistle. A level cup tie jumps to minute 91 and enters
  // extra time with the clock still running. A cup tie with a leader is decided.
  if (match_.Minute == kFullTime) {
    if (match_.CupState == kLeagueMatch) {
      match_.MatchEvent = kEventFinalWhistle;
      StopTimer(MatchTimer::Clock);
    } else if (match_.LiveGoalsA == match_.LiveGoalsB) {
      match_.Minute = kFullTime + 1;
      clockText_ = ClockText(match_.Minute);
      match_.MatchEvent = kEventExtraTime;
      match_.CupState = kCupExtraTime;
    } else {
      match_.MatchEvent = kEventFinalWhistle;
      match_.CupState = kCupDecided;
      StopTimer(MatchTimer::Clock);
    }
  }
  // Possession grows by one per clock tick for whichever side holds the ball. `PossessionPercent`
  // later divides these counts by the minutes.
  for (int p = 1; p <= kPlayersOnPitch; ++p) {
    if (!match_.MatchObjects[p].HasBall) continue;
    ++(IsSideA(p) ? match_.PossessionA : match_.PossessionB);
  }
  // The match tune restarts whenever it has stopped.
  if (!ui_.IsMusicPlaying()) ui_.PlayMusic(kTuneMatch);
}

void MatchController::ScoreSpeechTick() {
  SpeakNumber(match_.LiveGoalsB);
  StopTimer(MatchTimer::ScoreSpeech);
}

void MatchController::SpeakNumber(int value) {
  // Only the digits 0 to 8 have sounds; any other count is not spoken.
  if (value >= 0 && value <= 8) ui_.PlaySound(std::to_string(value));
}

void MatchController::RestartAfterDialog() {
  // After the walk-off the match is over: restarting the step would let play
  // resume on an empty pitch and change a finished score.
  if (matchOver_) return;
  // Before minute 90, or in any cup tie (decided ones included), both timers resume. A league
  // match at minute 90 stays stopped.
  if (match_.Minute < kFullTime || match_.CupState != kLeagueMatch) {
    StartTimer(MatchTimer::Step);
    StartTimer(MatchTimer::Clock);
  }
}

void MatchController::StatisticsClicked() {
  ui_.PlaySound(kSoundClick);
  StopMatchTimers();
  ui_.ShowStatistics();
  RestartAfterDialog();
}

void MatchController::SubstitutionsClicked() {
  ui_.PlaySound(kSoundClick);
  // Only in open play, and not while the window's own event (a final whistle
  // raised by the clock) waits for the next step: a substitution would replace it.
  if (match_.PlayPhase != kPhaseOpenPlay || RaisedByWindow(match_.MatchEvent)) return;
  StopMatchTimers();
  ui_.ShowSubstitutions();
  RestartAfterDialog();
}

void MatchController::TacticClicked() {
  ui_.PlaySound(kSoundClick);
  ui_.ShowTactics();
  const int tactic = state_.Tactic[state_.UserTeam];
  (state_.UserTeam == match_.HomeSlot ? match_.TacticA : match_.TacticB) = tactic;
}

void MatchController::ConfirmSubstitution(int startLine, int reserveLine) {
  ui_.PlaySound(kSoundClick);
  // On failure a message is shown and the exhausted flag is set. The link is hidden either way
  // until a substitute's return shows it again.
  if (!ApplySubstitution(lists_, match_, startLine, reserveLine)) {
    ui_.ShowMessage(kMessageNoSubstitutes);
    substitutionsExhausted_ = true;
  }
  substitutionsLinkVisible_ = false;
}

void MatchController::CloseClicked() {
  ui_.PlaySound(kSoundClick);
  FormClose();
}

void MatchController::CompleteCupTie() {
  // Each attempt takes, per side, the maximum of a fresh quick result and the live goals, so no
  // live goal is lost. Live 1:1 with quick 3:0 gives 3:1, which is decided. Quick 0:1 gives 1:1,
  // so the loop tries again.
  for (int attempt = 0; attempt < kCupCompletionAttempts; ++attempt) {
    const Score quick = QuickResult(state_, match_.HomeSlot, match_.AwaySlot);
    const int a = std::max(quick.Home, match_.LiveGoalsA);
    const int b = std::max(quick.Away, match_.LiveGoalsB);
    if (a != b) {
      match_.LiveGoalsA = a;
      match_.LiveGoalsB = b;
      match_.CupState = kCupDecided;
      return;
    }
  }
  // The quick model never scores above what the sides' tactics allow (at most
  // 6, only 3 for two "Крепость" sides), so a higher level score cannot be
  // broken by it: a coin gives one side the winning goal.
  if (match_.LiveGoalsA == match_.LiveGoalsB) ++(Random(2) == 0 ? match_.LiveGoalsA : match_.LiveGoalsB);
  match_.CupState = kCupDecided;
}

void MatchController::FormClose() {
  // The tie is completed before the copy, so the result fields always carry a winner.
  if (match_.CupState == kCupRunning || match_.CupState == kCupExtraTime) CompleteCupTie();
  StopMatchTimers();
  match_.ResultA = match_.LiveGoalsA;
  match_.ResultB = match_.LiveGoalsB;
  // A league match closed before minute 90 lifts each side to at least its quick score. Closing at
  // minute 30 on 0:1 with a quick 2:0 gives 2:1. Without animation the minute is already 90, so
  // nothing changes.
  if (match_.Minute < kFullTime && match_.CupState == kLeagueMatch) {
    const Score quick = QuickResult(state_, match_.HomeSlot, match_.AwaySlot);
    match_.ResultA = std::max(match_.ResultA, quick.Home);
    match_.ResultB = std::max(match_.ResultB, quick.Away);
    match_.LiveGoalsA = match_.ResultA;
    match_.LiveGoalsB = match_.ResultB;
  }
}

}  // namespace turvel
