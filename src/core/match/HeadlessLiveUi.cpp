/*
 * Plays each user match through the live hand-off a round screen uses, in a fresh headless window
 * over one kept MatchState, and records its round, fixture, outcome and result.
 */
#include "match/HeadlessLiveUi.h"

#include "match/LiveHandOff.h"

namespace turvel {

HeadlessLiveUi::HeadlessLiveUi(GameState& state)
    : HeadlessUi(state), match_(std::make_unique<MatchState>()) {}

LiveMatchResult HeadlessLiveUi::PlayUserMatch(const UserMatch& match) {
  UserMatches.push_back(match);
  HeadlessMatch window(state_, *match_);
  const LiveMatchResult result = PlayUserMatchLive(state_, *match_, match, AnimationOn, window);
  Played.push_back({state_.CurrentRound, match, window.LastOutcome(), result});
  return result;
}

}  // namespace turvel
