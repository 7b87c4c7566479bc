// Starting a new game with a club of the player's choice.
#pragma once

#include "data/GameState.h"

namespace turvel {

/// A new game as the user's club in `slot`: the club keeps the tactic its slot
/// held in the previous game, instead of the "Защита" every new game gives.
void StartGameWithClub(GameState& state, int slot);

/// Whether the options screen may offer the club choice (its animated icon) in
/// a round: only before the first week is played. Once withdrawn, the screen
/// does not offer it again while the program runs.
bool ClubChoiceOffered(int currentRound);

}  // namespace turvel
