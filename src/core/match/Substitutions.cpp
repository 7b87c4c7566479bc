/*
 * Builds the substitution dialog's two name lists from the user's squad and applies a chosen swap.
 * FillSubstitutionLists reads places 1..18 of the user's club. ApplySubstitution then swaps two
 * names in those lists and records the chosen line numbers and the substitution event in the match
 * state.
 */
#include "match/Substitutions.h"

#include <utility>

#include "data/LeagueData.h"
#include "data/Squad.h"

namespace turvel {

SubstitutionLists FillSubstitutionLists(const GameState& state) {
  SubstitutionLists lists;
  const int slot = state.UserTeam;
  for (int place = 1; place <= kElevenSize; ++place) {
    const int player = PlayerAt(state, slot, place);
    // An empty place still adds an empty name, so starting line k stays place k.
    lists.Starting.push_back(player > 0 ? PlayerNames(player) : std::string());
  }
  for (int place = kElevenSize + 1; place <= kSquadSize; ++place) {
    const int player = PlayerAt(state, slot, place);
    // Empty and injured reserves are skipped, so reserve line numbers need not match places
    // 12..18.
    if (player > 0 && state.PlayerSeasonStats[player].InjuryRounds == 0) lists.Reserves.push_back(PlayerNames(player));
  }
  return lists;
}

bool ApplySubstitution(SubstitutionLists& lists, MatchState& match, int startLine, int reserveLine) {
  if (lists.Reserves.empty()) return false;
  match.SubPlace = startLine;
  match.SubReserve = reserveLine;
  // at() throws std::out_of_range for a line outside either list.
  std::swap(lists.Starting.at(static_cast<std::size_t>(startLine - 1)),
            lists.Reserves.at(static_cast<std::size_t>(reserveLine - 1)));
  match.MatchEvent = kEventSubstitution;
  return true;
}

}  // namespace turvel
