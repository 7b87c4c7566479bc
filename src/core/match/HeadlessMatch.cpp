/*
 * Drives a MatchController without a window. Three virtual timers stand in for the window's
 * timers, and Advance moves virtual time to the earliest due one and fires it. PlayToClose repeats
 * this until the match ends, extra time runs out or the step limit is reached, then presses close
 * and reads the score.
 */
#include "match/HeadlessMatch.h"

#include <utility>

namespace turvel {

HeadlessMatch::HeadlessMatch(GameState& state, MatchState& match, PitchImage* surface)
    : match_(match), controller_(state, match, *this, surface) {
  timers_[static_cast<std::size_t>(MatchTimer::Step)].IntervalMs = kStepIntervalMs;
  timers_[static_cast<std::size_t>(MatchTimer::Clock)].IntervalMs = kClockIntervalMs;
  timers_[static_cast<std::size_t>(MatchTimer::ScoreSpeech)].IntervalMs = kScoreSpeechIntervalMs;
}

void HeadlessMatch::SetTimer(MatchTimer timer, bool running) {
  VirtualTimer& t = timers_[static_cast<std::size_t>(timer)];
  t.Running = running;
  // Starting and stopping both set the next firing one interval after now.
  t.DueMs = nowMs_ + t.IntervalMs;
}

void HeadlessMatch::Open(const LiveFixture& fixture) {
  controller_.SetSubstitutionLists(OpenLiveMatch(controller_.State(), match_, fixture, *this));
  controller_.FormShow();
}

void HeadlessMatch::ShowModal(SubstitutionLists lists) {
  controller_.SetSubstitutionLists(std::move(lists));
  controller_.FormShow();
  lastOutcome_ = PlayToClose(kHeadlessStepLimit);
}

bool HeadlessMatch::Advance() {
  // The earliest due timer fires; on a tie the step goes first, then the clock.
  int next = -1;
  for (int i = 0; i < static_cast<int>(timers_.size()); ++i) {
    const VirtualTimer& t = timers_[static_cast<std::size_t>(i)];
    // The strict less-than keeps the lower index on a tie, which is timers_'s order Step, Clock,
    // ScoreSpeech.
    if (t.Running && (next < 0 || t.DueMs < timers_[static_cast<std::size_t>(next)].DueMs)) next = i;
  }
  if (next < 0) return false;
  VirtualTimer& fired = timers_[static_cast<std::size_t>(next)];
  nowMs_ = fired.DueMs;
  // Counts from the due time rather than jumping, so a 50 ms step due at 50 next fires at 100,
  // then 150.
  fired.DueMs += fired.IntervalMs;
  switch (static_cast<MatchTimer>(next)) {
    case MatchTimer::Step:
      ++steps_;
      controller_.Step();
      break;
    case MatchTimer::Clock: controller_.ClockTick(); break;
    case MatchTimer::ScoreSpeech: controller_.ScoreSpeechTick(); break;
  }
  return true;
}

HeadlessOutcome HeadlessMatch::Play(const LiveFixture& fixture, long stepLimit) {
  Open(fixture);
  return PlayToClose(stepLimit);
}

HeadlessOutcome HeadlessMatch::PlayToClose(long stepLimit) {
  HeadlessOutcome outcome;
  const long firstStep = steps_;
  while (!controller_.MatchOver()) {
    // Minute 91 is taken as the first minute of extra time, so with 30 minutes a cup tie still in
    // extra time is closed at minute 121.
    if (match_.CupState == kCupExtraTime && match_.Minute >= 91 + kHeadlessExtraTimeMinutes) {
      outcome.ClosedInExtraTime = true;
      break;
    }
    if (steps_ - firstStep >= stepLimit) {
      outcome.Stalled = true;
      break;
    }
    if (!Advance()) break;
  }
  // The live score is read before CloseClicked, which may complete the result in ResultA and
  // ResultB.
  outcome.ReachedEnd = controller_.MatchOver();
  outcome.Minute = match_.Minute;
  outcome.LiveGoalsA = match_.LiveGoalsA;
  outcome.LiveGoalsB = match_.LiveGoalsB;
  controller_.CloseClicked();
  outcome.GoalsA = match_.ResultA;
  outcome.GoalsB = match_.ResultB;
  // Counts only this call's steps, since steps_ carries over between calls.
  outcome.Steps = steps_ - firstStep;
  return outcome;
}

}  // namespace turvel
