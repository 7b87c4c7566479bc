#include "match/PlayUserMatchInWindow.h"

#include "match/LiveHandOff.h"
#include "match/uVisual2.h"

namespace turvel {

LiveMatchResult PlayUserMatchInWindow(GameState& state, MatchState& match, const UserMatch& userMatch,
                                      const Switches& switches, SoundInterface& sound, TfmError& messages,
                                      QWidget* parent, TfmSelectTactic* tactics) {
  // The window is created before the match is prepared: creating it resets the cup flag.
  TfmVisual2 window(state, match, sound, messages, parent);
  window.SetTacticsScreen(tactics);
  return PlayUserMatchLive(state, match, userMatch, switches.AnimationOn != 0, window);
}

}  // namespace turvel
