// The cup: the draw of its stages and the playing of its ties.
#pragma once

#include "data/GameState.h"

namespace turvel {

/// Clears all 31 ties and draws the 1/16 finals: for ties 1..16 in order,
/// TeamA then TeamB, each a slot not drawn before.
void DrawCupFirstStage(GameState& state);

}  // namespace turvel
