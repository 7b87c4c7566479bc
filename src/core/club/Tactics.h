// The tactics screen's logic: the user's tactic and its formation picture.
#pragma once

#include <array>
#include <optional>

#include "data/Display.h"
#include "data/GameState.h"

namespace turvel {

constexpr int kTacticCount = 4;     ///< TacticCodes 0..3
constexpr int kFormationFigures = 8;  ///< outfield figures drawn over the pitch picture

/// Top-left corners of the footballer figures, in drawing order.
using Formation = std::array<Point, kFormationFigures>;

/// Stores the tactic of the user's slot.
void SetUserTactic(GameState& state, int tacticCode);

/// The figure positions of a tactic; none for a code outside 0..3 (then only
/// the pitch picture is drawn).
std::optional<Formation> FormationFigures(int tacticCode);

/// Colours of the four tactic labels: the current one red, the others blue
/// (all blue for a code outside 0..3).
std::array<Rgb, kTacticCount> TacticLabelColours(int tacticCode);

}  // namespace turvel
