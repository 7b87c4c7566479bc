// The user's league match or cup tie played in the live match window, for the round screens.
#pragma once

#include "match/MatchState.h"
#include "season/GameUi.h"

class QWidget;

namespace turvel {

struct ScreenContext;

/// Opens the live match window on `userMatch` over `parent`, with animation as
/// the context's switches say, and returns the score and minute it hands back.
LiveMatchResult PlayUserMatchInWindow(ScreenContext& context, MatchState& match, const UserMatch& userMatch,
                                      QWidget* parent);

}  // namespace turvel
