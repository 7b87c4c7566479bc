// A live match without a window: the match controller driven by a virtual
// clock (20 steps of 50 ms to a clock second), announcements recorded instead
// of shown, dialogs answered at once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/LiveHandOff.h"
#include "match/MatchController.h"

namespace turvel {

/// Steps after which a headless match counts as stalled and is closed.
constexpr long kHeadlessStepLimit = 20000;
/// Clock minutes of extra time after which a headless cup tie still level is closed with "X".
constexpr int kHeadlessExtraTimeMinutes = 30;

/// How a headless match went.
struct HeadlessOutcome {
  int GoalsA = 0;                  ///< final score of SideA after closing
  int GoalsB = 0;                  ///< final score of SideB after closing
  int Minute = 0;                  ///< the clock when the window closed
  int LiveGoalsA = 0;              ///< SideA's live goals when "X" was pressed, before any completion
  int LiveGoalsB = 0;              ///< SideB's live goals when "X" was pressed
  bool ReachedEnd = false;         ///< the walk-off finished (event 101)
  bool ClosedInExtraTime = false;  ///< a cup tie still level after the extra time was closed early
  bool Stalled = false;            ///< the step limit was reached first
  long Steps = 0;                  ///< 50 ms steps run
};

class HeadlessMatch final : public LiveMatchWindow {
 public:
  /// Creates the "window" (its controller); `surface` may be null.
  HeadlessMatch(GameState& state, MatchState& match, PitchImage* surface = nullptr);

  /// Prepares the fixture as a round screen does and shows the window.
  void Open(const LiveFixture& fixture);
  /// Advances the virtual clock to the next due timer and fires it; false when no timer runs.
  bool Advance();
  /// Opens the fixture, plays until the walk-off ends (or the extra time runs
  /// out, or `stepLimit` steps have run) and closes the window with "X".
  HeadlessOutcome Play(const LiveFixture& fixture, long stepLimit = kHeadlessStepLimit);
  /// Shows the window on a match a round screen has opened and plays it as
  /// `Play` does; the outcome is kept in `LastOutcome`.
  void ShowModal(SubstitutionLists lists) override;
  /// How the match of the last `ShowModal` went.
  const HeadlessOutcome& LastOutcome() const { return lastOutcome_; }

  MatchController& Controller() { return controller_; }
  const std::vector<std::string>& Popups() const { return popups_; }  ///< announcements in order
  const std::vector<std::string>& Sounds() const { return sounds_; }  ///< sound requests in order
  const std::vector<int>& Messages() const { return messages_; }      ///< message codes shown
  int MusicRequests() const { return musicRequests_; }                ///< tunes started
  long Steps() const { return steps_; }                                ///< steps fired
  long NowMs() const { return nowMs_; }                                ///< virtual time

  void SetTimer(MatchTimer timer, bool running) override;
  void ShowPopup(std::string_view text) override { popups_.emplace_back(text); }
  void PlaySound(std::string_view name) override { sounds_.emplace_back(name); }
  void PlayMusic(std::string_view) override {
    ++musicRequests_;
    musicPlaying_ = true;
  }
  bool IsMusicPlaying() override { return musicPlaying_; }
  void ShowStatistics() override {}
  void ShowSubstitutions() override {}
  void ShowTactics() override {}
  void ShowMessage(MessageCode messageCode) override { messages_.push_back(messageCode); }

 private:
  /// Plays the shown window until the walk-off ends, the extra time runs out
  /// or `stepLimit` steps have run, then presses "X".
  HeadlessOutcome PlayToClose(long stepLimit);

  /// One of the window's timers on the virtual clock.
  struct VirtualTimer {
    bool Running = false;  ///< started and not stopped
    long DueMs = 0;        ///< virtual time of its next firing
    int IntervalMs = 0;    ///< period
  };

  MatchState& match_;
  MatchController controller_;
  std::array<VirtualTimer, 3> timers_;  // indexed by MatchTimer
  std::vector<std::string> popups_;
  std::vector<std::string> sounds_;
  std::vector<int> messages_;
  int musicRequests_ = 0;
  bool musicPlaying_ = false;
  long steps_ = 0;
  long nowMs_ = 0;
  HeadlessOutcome lastOutcome_;  // the match of the last ShowModal
};

}  // namespace turvel
