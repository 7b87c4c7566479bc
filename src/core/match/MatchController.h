// The match window's logic without a window: its three timers' handlers, the
// dispatch of the engine's events, the links, the dialogs' effects and the
// settling of the score on closing. A Qt window and a headless runner drive it
// alike and receive popups, sounds and music requests through `MatchUi`.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "data/GameState.h"
#include "data/MessageCodes.h"
#include "data/Translatable.h"
#include "match/MatchState.h"
#include "match/PitchSurface.h"
#include "match/Substitutions.h"

namespace turvel {

/// The match window's three timers.
enum class MatchTimer { Step, Clock, ScoreSpeech };

constexpr int kStepIntervalMs = 50;          ///< the step timer
constexpr int kClockIntervalMs = 1000;       ///< the match clock
constexpr int kScoreSpeechIntervalMs = 800;  ///< speaking the second half of the score

/// What the controller asks of the window around it.
class MatchUi {
 public:
  virtual ~MatchUi() = default;
  /// Starts (restarting it when running) or stops a timer.
  virtual void SetTimer(MatchTimer timer, bool running) = 0;
  /// Shows the announcement popup (a text marked in context "MatchController")
  /// modally; returns when it has closed.
  virtual void ShowPopup(std::string_view text) = 0;
  /// Plays a named sound effect ("Click", "Goal", the digits "0".."8").
  virtual void PlaySound(std::string_view name) = 0;
  /// Starts a named tune.
  virtual void PlayMusic(std::string_view name) = 0;
  /// True while a tune plays.
  virtual bool IsMusicPlaying() = 0;
  /// Shows the statistics screen modally.
  virtual void ShowStatistics() = 0;
  /// Shows the substitution dialog modally.
  virtual void ShowSubstitutions() = 0;
  /// Shows the tactics screen modally; it may change the user's `Tactic`.
  virtual void ShowTactics() = 0;
  /// Shows the message screen with a message code.
  virtual void ShowMessage(MessageCode messageCode) = 0;
};

/// The fixture a round screen hands to the match window.
struct LiveFixture {
  int HomeSlot = 0;       ///< SideA
  int AwaySlot = 0;       ///< SideB
  int QuickGoalsA = 0;    ///< the quick result the round screen computed, home
  int QuickGoalsB = 0;    ///< the quick result, away
  bool Cup = false;       ///< a cup tie (needs a winner)
  bool AnimationOn = true;  ///< the match-animation switch
};

/// Prepares the match state for a fixture as the round screens do before the
/// window opens: sides, quick result, `InitMatch`, tactics, the finished match
/// when animation is off, and the cup flag. Returns the substitution lists.
SubstitutionLists PrepareLiveMatch(const GameState& state, MatchState& match, const LiveFixture& fixture);

class MatchController {
 public:
  /// The window is created; the match state is left as it is, its cup state
  /// included, which `PrepareLiveMatch` sets for each match and the hand-off
  /// clears after it. `surface` may be null when nothing needs the picture (a
  /// headless match).
  MatchController(GameState& state, MatchState& match, MatchUi& ui, PitchImage* surface);

  /// Hands over the lists the round screen filled for this match.
  void SetSubstitutionLists(SubstitutionLists lists) { lists_ = std::move(lists); }

  /// The window is shown: competition line, clock, links, walk-on.
  void FormShow();
  /// The 50 ms step: redraw, tick, dispatch, golden goal.
  void Step();
  /// The one-second match clock.
  void ClockTick();
  /// The 800 ms timer: speaks SideB's goals once.
  void ScoreSpeechTick();
  /// "Статистика" pressed.
  void StatisticsClicked();
  /// "Замены" pressed.
  void SubstitutionsClicked();
  /// The statistics screen's "Тактика" button.
  void TacticClicked();
  /// The substitution dialog's "Заменить" with the selected lines.
  void ConfirmSubstitution(int startLine, int reserveLine);
  /// "X" pressed.
  void CloseClicked();
  /// The window closes, however it closes: settles the final score.
  void FormClose();

  const TextPattern& CompetitionText() const { return competitionLine_; }  ///< competition line
  const std::string& ClockLabel() const { return clockText_; }              ///< clock label
  const std::string& LeftClubName() const { return leftClubName_; }         ///< SideA's name
  const std::string& RightClubName() const { return rightClubName_; }       ///< SideB's name
  bool StatisticsLinkVisible() const { return statisticsLinkVisible_; }
  bool SubstitutionsLinkVisible() const { return substitutionsLinkVisible_; }
  bool TimerRunning(MatchTimer timer) const;
  /// True once the walk-off has finished (event 101 handled).
  bool MatchOver() const { return matchOver_; }
  const SubstitutionLists& Lists() const { return lists_; }
  const MatchState& Match() const { return match_; }
  GameState& State() { return state_; }

 private:
  void StartTimer(MatchTimer timer);
  void StopTimer(MatchTimer timer);
  void StopMatchTimers();
  void Dispatch();
  void AnnounceSetPiece(std::string_view text);
  void SpeakNumber(int value);
  void RestartAfterDialog();
  void CompleteCupTie();

  GameState& state_;
  MatchState& match_;
  MatchUi& ui_;
  PitchImage* surface_;                 // the pitch surface, or null
  SubstitutionLists lists_;             // the substitution dialog's lists
  TextPattern competitionLine_;         // text above the pitch
  std::string clockText_ = "00:00";     // the clock label
  std::string leftClubName_;            // SideA's full name
  std::string rightClubName_;           // SideB's full name
  bool statisticsLinkVisible_ = false;  // "Статистика" shown
  bool substitutionsLinkVisible_ = false;  // "Замены" shown
  bool substitutionsExhausted_ = false; // no reserves left: "Замены" stays hidden this match
  bool stepRunning_ = false;            // the step timer runs
  bool clockRunning_ = false;           // the clock timer runs
  bool speechRunning_ = false;          // the score-speech timer runs
  bool matchOver_ = false;              // event 101 handled
};

}  // namespace turvel
