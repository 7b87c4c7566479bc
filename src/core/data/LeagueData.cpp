/*
 * Supplies the display texts of the league: club and player names from the current world, roles
 * parsed from the built-in text, and the translatable words for roles and tactics. It also splits
 * a club entry "Name (City)" into its name and city parts. Slot-based lookups go through
 * state.ClubOf, so a slot shows whichever club occupies it now.
 */
#include "data/LeagueData.h"
#include "data/Translatable.h"
#include "data/World.h"

#include <array>
#include <cassert>
#include <sstream>
#include <stdexcept>

extern const char kPlayerPositionsText[];

namespace turvel {

const std::string& ClubNames(int clubId) {
  assert(clubId >= 1 && clubId <= kClubCount);
  return CurrentWorld().Clubs[static_cast<std::size_t>(clubId - 1)];
}

const std::string& PlayerNames(int playerId) {
  assert(playerId >= 1 && playerId <= kPlayerCount);
  return CurrentWorld().Players[static_cast<std::size_t>(playerId - 1)];
}

// Empty lines and lines starting with '#' are skipped; on the other lines, every character
// '1'..'4' is one player's role in PlayerId order and anything else is ignored. A count other than
// 576 throws std::logic_error.
std::array<PositionCode, kPlayerCount> ParsePlayerPositions() {
  std::array<PositionCode, kPlayerCount> roles{};
  std::istringstream in(kPlayerPositionsText);
  std::size_t count = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    for (char c : line) {
      if (c < '1' || c > '4') continue;
      if (count == roles.size()) throw std::logic_error("built-in role table is too long");
      roles[count++] = static_cast<PositionCode>(c - '0');
    }
  }
  if (count != roles.size()) throw std::logic_error("built-in role table is too short");
  return roles;
}

std::string ShortClubName(std::string_view entry) {
  const auto open = entry.find('(');
  if (open == std::string_view::npos) return std::string(entry);
  // Stops one byte before "(" to drop the blank: "Name (City)" gives "Name". An entry starting
  // with "(" gives an empty name, and one with no "(" is returned whole.
  return std::string(entry.substr(0, open == 0 ? 0 : open - 1));
}

std::string ClubCity(std::string_view entry) {
  const auto open = entry.find('(');
  if (open == std::string_view::npos) return {};
  const auto close = entry.find(')', open + 1);
  // "Name (City)" gives "City"; without a closing ")" the rest after "(" is returned.
  return std::string(entry.substr(open + 1, close == std::string_view::npos ? std::string_view::npos
                                                                            : close - open - 1));
}

const std::string& SlotClubName(const GameState& state, int slot) { return ClubNames(state.ClubOf(slot)); }

std::string SlotShortName(const GameState& state, int slot) { return ShortClubName(SlotClubName(state, slot)); }

std::string_view PositionName(int positionCode) {
  static constexpr std::array<std::string_view, 4> kNames = {
      Translatable("LeagueData", "Вратарь"), Translatable("LeagueData", "Защитник"),
      Translatable("LeagueData", "Полузащитник"), Translatable("LeagueData", "Нападающий")};
  // Codes 1..4 map to indices 0..3; any other code gives an empty view.
  return positionCode >= 1 && positionCode <= 4 ? kNames[static_cast<std::size_t>(positionCode - 1)]
                                                : std::string_view{};
}

std::string_view TacticName(int tacticCode) {
  static constexpr std::array<std::string_view, 4> kNames = {
      Translatable("LeagueData", "Штурм"), Translatable("LeagueData", "Атака"), Translatable("LeagueData", "Защита"),
      Translatable("LeagueData", "Крепость")};
  return tacticCode >= 0 && tacticCode <= 3 ? kNames[static_cast<std::size_t>(tacticCode)]
                                            : std::string_view{};
}

}  // namespace turvel
