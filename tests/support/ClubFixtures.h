// Hand-built states for the club screens: identity slots and players placed
// one by one, so a test shows exactly the squad it is about.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "StateFixtures.h"
#include "data/LeagueData.h"
#include "data/Squad.h"

namespace turvel {

/// A zero state with club s in slot s and the user in `userTeam`; players of
/// the built-in table are handed out by role.
class HandBuiltState {
 public:
  explicit HandBuiltState(int userTeam = 1) {
    state->UserTeam = static_cast<std::uint8_t>(userTeam);
    state->CurrentRound = 1;
    state->SeasonYear = 2001;
    for (int s = 1; s <= kClubCount; ++s) {
      state->Slots[s] = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(s)};
      state->StandingOrder[s] = static_cast<std::uint8_t>(s);
    }
    for (int p = 1; p <= kPlayerCount; ++p) pool_[PlayerPositions(p)].push_back(p);
  }

  /// Puts an unused player of a role, all four skills = skill, on a place of a slot.
  int Put(int slot, int place, int role, int skill = 40) {
    if (pool_[role].empty()) throw std::logic_error("no unused player of this role left");
    const int p = pool_[role].back();
    pool_[role].pop_back();
    PlayerAt(*state, slot, place) = p;
    for (int k = 0; k < kSkillCount; ++k) state->Skill(p, k) = skill;
    return p;
  }
  /// Fills places `from`..`to` of a slot with field players of whatever role is left.
  void Fill(int slot, int from, int to) {
    for (int place = from; place <= to; ++place) {
      int role = kDefender;
      while (pool_[role].empty()) role = role == kForward ? kGoalkeeper : role + 1;
      Put(slot, place, role);
    }
  }

  std::unique_ptr<GameState> state = ZeroState();

 private:
  std::vector<int> pool_[5];  // unused players by role
};

}  // namespace turvel
