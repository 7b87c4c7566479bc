// The league's names and roles: club and player names of the game's world
// (data/World.h), the built-in roles, and their display words.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/GameState.h"

namespace turvel {

/// The club-name entry of a ClubId 1..32 in the game's world, "Name (City)", in UTF-8.
const std::string& ClubNames(int clubId);
/// The name of a PlayerId 1..576 in the game's world, "Surname Firstname", in UTF-8.
const std::string& PlayerNames(int playerId);
/// The PositionCodes of PlayerIds 1..576 at indices 0..575, read from the built-in table.
std::array<PositionCode, kPlayerCount> ParsePlayerPositions();

/// The PositionCode 1..4 of a PlayerId 1..576. Inline: the squad rules ask it
/// for every place of every club several times a week.
inline PositionCode PlayerPositions(int playerId) {
  static const std::array<PositionCode, kPlayerCount> roles = ParsePlayerPositions();
  assert(playerId >= 1 && playerId <= kPlayerCount);
  return roles[static_cast<std::size_t>(playerId - 1)];
}

/// The name part of a club entry: the text before the first "(", less the blank before it.
std::string ShortClubName(std::string_view entry);
/// The city of a club entry: the text between the first "(" and the next ")".
std::string ClubCity(std::string_view entry);

/// The full entry of the club now in a TeamSlot.
const std::string& SlotClubName(const GameState& state, int slot);
/// The short name of the club now in a TeamSlot.
std::string SlotShortName(const GameState& state, int slot);

/// "Вратарь", "Защитник", "Полузащитник" or "Нападающий" (context "LeagueData");
/// empty for another code.
std::string_view PositionName(int positionCode);
/// "Штурм", "Атака", "Защита" or "Крепость" (context "LeagueData"); empty for another code.
std::string_view TacticName(int tacticCode);

}  // namespace turvel
