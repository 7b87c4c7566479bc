// The quick statistical score of a match from line ratings and tactics.
#pragma once

#include "data/GameState.h"

namespace turvel {

/// Goals of a quick match.
struct Score {
  int Home;  ///< goals of the home side, 0..6
  int Away;  ///< goals of the away side, 0..6
};

/// Scores a match between two slots (home first). Reads the state, writes nothing.
Score QuickResult(const GameState& state, int homeSlot, int awaySlot);

}  // namespace turvel
