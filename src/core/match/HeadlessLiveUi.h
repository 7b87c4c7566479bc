// The season engine's screens without windows, with the user's matches played
// in the live match window headless: the whole match under the virtual clock,
// as a user would watch it to the end, and a cup tie still level after the
// extra time closed with "X".
#pragma once

#include <memory>
#include <vector>

#include "match/HeadlessMatch.h"
#include "match/MatchState.h"
#include "season/HeadlessUi.h"

namespace turvel {

/// One user's match that went through the live window.
struct LiveMatchRecord {
  int Round;                ///< `CurrentRound` when it was played
  UserMatch Match;          ///< the fixture as the round screen handed it over
  HeadlessOutcome Outcome;  ///< how the headless window played it
  LiveMatchResult Result;   ///< what the window handed back to the round screen
};

class HeadlessLiveUi final : public HeadlessUi {
 public:
  explicit HeadlessLiveUi(GameState& state);

  /// Hands the match to a headless live window through the round screen's
  /// hand-off and returns what the window hands back.
  LiveMatchResult PlayUserMatch(const UserMatch& match) override;

  bool AnimationOn = true;              ///< the match-animation switch the hand-off sees
  std::vector<LiveMatchRecord> Played;  ///< every live match, in order

 private:
  std::unique_ptr<MatchState> match_;  ///< the live-match state, one for the program's lifetime
};

}  // namespace turvel
