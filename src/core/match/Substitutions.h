// The substitution dialog's two lists and a confirmed substitution.
#pragma once

#include <string>
#include <vector>

#include "data/GameState.h"
#include "match/MatchState.h"

namespace turvel {

/// The names the substitution dialog lists for the user's club.
struct SubstitutionLists {
  std::vector<std::string> Starting;  ///< 11 lines: places 1..11; line k is pitch object k of the user's side
  std::vector<std::string> Reserves;  ///< up to 7 lines: fit players of places 12..18
};

/// The lists from the user's squad: the eleven in place order, then every
/// present reserve with no injury rounds left.
SubstitutionLists FillSubstitutionLists(const GameState& state);

/// Swaps starting line `startLine` (1..11) with reserve line `reserveLine`
/// (1..7) and raises the substitution event. Returns false, changing nothing,
/// when there is no reserve to bring on.
bool ApplySubstitution(SubstitutionLists& lists, MatchState& match, int startLine, int reserveLine);

}  // namespace turvel
