// The user's league match or cup tie played in the live match window, for the round screens.
#pragma once

#include "data/GameState.h"
#include "match/MatchState.h"
#include "season/GameUi.h"
#include "shell/Switches.h"

class QWidget;

namespace turvel {

class SoundInterface;
class TfmError;
class TfmSelectTactic;

/// Opens the live match window on `userMatch` over `parent`, with animation as
/// the switches say, and returns the score and minute it hands back. The
/// statistics screen's "Тактика" opens `tactics`.
LiveMatchResult PlayUserMatchInWindow(GameState& state, MatchState& match, const UserMatch& userMatch,
                                      const Switches& switches, SoundInterface& sound, TfmError& messages,
                                      QWidget* parent, TfmSelectTactic* tactics = nullptr);

}  // namespace turvel
