// The headless player: manages the user's club between weeks the way a careful
// player would, so the tool and the long tests can play whole careers.
#pragma once

#include "data/GameState.h"

namespace turvel {

/// Before a press of the next-round command (rounds 1..30): sets the user's
/// injured players to no training so they can heal (and a healed player back to
/// speed training); pays the medical staff's top level (1300) while a player is
/// injured and nothing otherwise, and no transfer agents, as it never trades;
/// then forms a legal eleven — a fit goalkeeper on place 1, ten fit field
/// players on places 2..11 — bringing in the strongest fit reserve for every
/// starter who cannot play, and promotes stronger fit reserves of the same role.
/// Returns false, leaving the eleven as it is, when the squad has no legal eleven.
bool PrepareUserClub(GameState& state);

}  // namespace turvel
