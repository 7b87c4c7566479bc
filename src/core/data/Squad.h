// Squad helpers and the computer clubs' squad management: ordering their
// elevens and trading reserves through the transfer list.
#pragma once

#include "data/GameState.h"

namespace turvel {

/// Sum of the four skills of a player.
int TotalSkill(const GameState& state, int playerId);
/// Number of places 1..18 of the club in a slot that hold a player.
int SquadCount(const GameState& state, int slot);
/// Number of reserve places 12..18 of the club in a slot holding a player of a role.
int ReservesOfPosition(const GameState& state, int slot, int positionCode);
/// True if some place 1..18 of the club in a slot holds the player; false for ids <= 0.
bool IsPlayerInSquad(const GameState& state, int playerId, int slot);
/// Recomputes the line ratings of the club in a slot from its places 1..11.
void ComputeLineStrength(GameState& state, int slot);
/// Promotes stronger fit reserves of the same role into the eleven, then
/// recomputes the line ratings.
void AutoLineup(GameState& state, int slot);
/// AutoLineup for every slot but the user's.
void AutoLineupComputerClubs(GameState& state);
/// Refills the transfer list with 11 offers from computer clubs.
void GenerateTransferList(GameState& state);
/// Moves every offered player still on the list to another computer club,
/// then re-orders every computer club's eleven.
void ExecuteComputerTransfers(GameState& state);

/// The player on a place of the club in a slot (0 = empty).
inline std::int32_t& PlayerAt(GameState& state, int slot, int place) {
  return state.Squads[state.ClubOf(slot)][place];
}
inline std::int32_t PlayerAt(const GameState& state, int slot, int place) {
  return state.Squads[state.ClubOf(slot)][place];
}

}  // namespace turvel
