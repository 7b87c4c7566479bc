/*
 * Builds a live match window on the stack and plays the match in it through PlayUserMatchLive; the
 * window lasts only for this call.
 */
#include "match/PlayUserMatchInWindow.h"

#include "match/LiveHandOff.h"
#include "match/uVisual2.h"
#include "widgets/ScreenContext.h"

namespace turvel {

LiveMatchResult PlayUserMatchInWindow(ScreenContext& context, MatchState& match, const UserMatch& userMatch,
                                      QWidget* parent) {
  TfmVisual2 window(context, match, parent);
  return PlayUserMatchLive(context.Game, match, userMatch, context.GameSwitches.AnimationOn != 0, window);
}

}  // namespace turvel
