/*
 * Looks up the slot at the standing position and recomputes that club's ratings. It then gathers
 * the heading, tactic, ratings and a seven-column table without marks.
 */
#include "club/TeamInfo.h"

#include "data/LeagueData.h"
#include "data/Squad.h"

namespace turvel {

TeamInfo CreateInfoTable(GameState& state, int standingPosition) {
  const int slot = state.StandingOrder[standingPosition];
  ComputeLineStrength(state, slot);
  const ClubHeading heading = ClubHeadingOf(state, slot);
  return {slot,
          standingPosition,
          heading.Name,
          heading.CityLine,
          TacticName(state.Tactic[slot]),
          LineRatingTexts(state, slot),
          BuildSquadTable(state, slot, kTeamInfoColumns)};
}

}  // namespace turvel
