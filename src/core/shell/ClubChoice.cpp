/*
 * Starts a game with the chosen slot, keeping that slot's tactic across NewGame. The choice is
 * offered only up to round 1.
 */
#include "shell/ClubChoice.h"

#include "season/NewGame.h"

namespace turvel {

void StartGameWithClub(GameState& state, int slot) {
  state.UserTeam = static_cast<std::uint8_t>(slot);
  const std::uint8_t previousTactic = state.Tactic[slot];
  NewGame(state);
  state.Tactic[slot] = previousTactic;
  state.HomeClubChosen = slot == kDefaultUserTeam ? 1 : 0;
}

bool ClubChoiceOffered(int currentRound) { return currentRound <= 1; }

}  // namespace turvel
