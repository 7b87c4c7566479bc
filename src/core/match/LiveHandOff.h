// The hand-off of the user's match between a round screen and the live match
// window: what the round screen prepares before showing the window and what it
// reads back once the window has closed. The Qt window and the headless window
// both go through `PlayUserMatchLive`.
#pragma once

#include "data/GameState.h"
#include "match/MatchController.h"
#include "match/MatchState.h"
#include "match/Substitutions.h"
#include "season/GameUi.h"

namespace turvel {

/// The live match window as a round screen opens it: a `MatchUi` for the
/// controller inside it, shown modally.
class LiveMatchWindow : public MatchUi {
 public:
  /// Shows the window on the prepared match state with the substitution lists
  /// for its dialog and returns once it has closed: the window's controller has
  /// run FormShow on showing and FormClose on closing, however it closed.
  virtual void ShowModal(SubstitutionLists lists) = 0;
};

/// The round screen's steps before the window shows: `PrepareLiveMatch`, then
/// the tune "MANIM" when animation is on. Returns the substitution lists.
SubstitutionLists OpenLiveMatch(const GameState& state, MatchState& match, const LiveFixture& fixture, MatchUi& ui);

/// The whole hand-off of the user's league match or cup tie: opens the match,
/// shows `window` modally and reads back the final score and minute. With
/// animation off the quick score stands whatever the window did, and the live
/// score is set to it. A cup tie's `CupState` is back to a league match after.
LiveMatchResult PlayUserMatchLive(const GameState& state, MatchState& match, const UserMatch& userMatch,
                                  bool animationOn, LiveMatchWindow& window);

}  // namespace turvel
