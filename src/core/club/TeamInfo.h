// The other club's squad view: any club of either league, read-only.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "club/SquadTable.h"
#include "data/GameState.h"

namespace turvel {

/// Everything the view shows of the club at a standing position.
struct TeamInfo {
  int Slot;                            ///< the club's TeamSlot: the calendar opens for it
  int StandingPosition;                ///< 1..32: the club history opens for it
  std::string ClubName;                ///< the club name without the city
  TextPattern CityLine;                ///< "г. " + city
  std::string_view Tactic;             ///< after "Тактика :"; empty for an unknown code (keep the old text)
  std::array<std::string, 4> Ratings;  ///< goalkeeper, defence, midfield, attack
  std::vector<TableColumn> Table;      ///< number, name, four skills, position
};

/// Opens the view of the club at standing position 1..32 (`StandingOrder`,
/// not the slot number); recomputes its line ratings.
TeamInfo CreateInfoTable(GameState& state, int standingPosition);

}  // namespace turvel
