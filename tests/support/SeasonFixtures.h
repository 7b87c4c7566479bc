// Small hand-made worlds for the season engine's tests.
#pragma once

#include <memory>
#include <vector>

#include "ScriptedRandom.h"
#include "StateFixtures.h"
#include "data/LeagueData.h"
#include "data/Squad.h"

namespace turvel {

/// A tactic code outside 0..3: it leaves the quick result's tallies unchanged.
constexpr std::uint8_t kNeutralTactic = 7;

/// Empty squads, identity slots and standings, neutral tactics, round 1 of 2001.
inline std::unique_ptr<GameState> EmptyWorld(int userTeam = 20) {
  auto state = ZeroState();
  for (int s = 1; s <= kClubCount; ++s) {
    state->Slots[s] = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(s)};
    state->StandingOrder[s] = static_cast<std::uint8_t>(s);
    state->Tactic[s] = kNeutralTactic;
  }
  state->UserTeam = static_cast<std::uint8_t>(userTeam);
  state->CurrentRound = 1;
  state->SeasonYear = kFirstSeasonYear;
  return state;
}

/// Built-in players by role, handed out one by one for hand-made squads.
class PlayerPool {
 public:
  PlayerPool() {
    for (int p = 1; p <= kPlayerCount; ++p) byRole_[PlayerPositions(p)].push_back(p);
  }
  /// Puts a fresh player of a role, all four skills = skill, on a place of a slot.
  int Put(GameState& state, int slot, int place, int role, int skill = 50, int focus = 1, int injury = 0) {
    const int p = byRole_[role].back();
    byRole_[role].pop_back();
    PlayerAt(state, slot, place) = p;
    for (int k = 0; k < kSkillCount; ++k) state.Skill(p, k) = skill;
    state.TrainingFocus[p] = static_cast<std::uint8_t>(focus);
    state.PlayerSeasonStats[p].InjuryRounds = static_cast<std::uint8_t>(injury);
    return p;
  }
  /// A full legal eleven (goalkeeper on place 1) and seven reserves.
  void FullSquad(GameState& state, int slot, int skill = 50) {
    static constexpr int kRoles[kSquadSize] = {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 1, 2, 2, 3, 3, 4, 4};
    for (int place = 1; place <= kSquadSize; ++place) Put(state, slot, place, kRoles[place - 1], skill);
  }

 private:
  std::vector<int> byRole_[5];  // by PositionCode, index 0 unused
};

/// Turns the user's club of a game into one stuck before its week: only
/// nine fit field players (the others out for five rounds), a full squad, no
/// money for the cheapest fit player on the transfer list, the round's one
/// sale used and no medical staff. Returns the injured players.
inline std::vector<int> PlantDeadEnd(GameState& state) {
  const int user = state.UserTeam;
  std::vector<int> injured;
  int fitField = 0;
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, user, place);
    if (p <= 0 || PlayerPositions(p) == kGoalkeeper) continue;
    if (fitField < 9) {
      state.PlayerSeasonStats[p].InjuryRounds = 0;
      ++fitField;
    } else {
      state.PlayerSeasonStats[p].InjuryRounds = 5;
      injured.push_back(p);
    }
  }
  state.Cash = 100;  // below any price the list can ask
  state.SellScreenUsed = 1;
  state.Finance[kFinanceMedical].Expense = 0;
  return injured;
}

/// Turns the user's club of a game into one its sales left short of men
/// before its week: `keepers` goalkeepers and `field` field players of its
/// squad, all fit, on the first places (a goalkeeper on place 1), the others
/// gone from every squad; no money for the cheapest fit player on the
/// transfer list and the round's one sale used. Returns the players kept.
inline std::vector<int> PlantShortSquad(GameState& state, int keepers, int field) {
  const int user = state.UserTeam;
  std::vector<int> kept;
  for (const bool keeper : {true, false}) {
    int wanted = keeper ? keepers : field;
    for (int place = 1; place <= kSquadSize && wanted > 0; ++place) {
      const int p = PlayerAt(state, user, place);
      if (p <= 0 || (PlayerPositions(p) == kGoalkeeper) != keeper) continue;
      kept.push_back(p);
      --wanted;
    }
  }
  for (int place = 1; place <= kSquadSize; ++place) {
    const std::size_t at = static_cast<std::size_t>(place - 1);
    PlayerAt(state, user, place) = at < kept.size() ? kept[at] : 0;
  }
  for (const int p : kept) state.PlayerSeasonStats[p].InjuryRounds = 0;
  state.Cash = 100;  // below any price the list can ask
  state.SellScreenUsed = 1;
  return kept;
}

/// Scripts the draws of one quick result between two clubs with equal line
/// ratings and neutral tactics, where each side scores 1 goal or none.
inline void ScriptQuick(ScriptedRandom& script, int homeGoals, int awayGoals) {
  const int h = homeGoals, a = awayGoals;
  script.Then(2, h).Then(2, a);          // goalkeeping: equal
  script.Then(3, 2 * a).Then(3, 2 * h);  // away attack against home defence: equal
  script.Then(3, 2 * a).Then(3, 2 * h);  // home attack against away defence: equal
  script.Then(3, 2 * h).Then(3, 2 * a);  // midfield: equal
  script.Then(5, 2);                     // no damping
}

}  // namespace turvel

namespace turvel {

/// Answers every draw by a rule of its range, except Random(32), which cycles
/// through 0..31 so that draws searching for a slot always end.
class RuleRandom final : public RandomSource {
 public:
  explicit RuleRandom(int (*rule)(int n)) : rule_(rule) {}
  int Next(int n) override { return n == kClubCount ? cycle_++ % kClubCount : rule_(n); }
  void Reseed() override { ++reseeds; }

  int reseeds = 0;  ///< Randomize() calls seen

 private:
  int (*rule_)(int n);  // the answer for a range
  int cycle_ = 0;       // the next answer to Random(32)
};

/// Rules for RuleRandom.
inline int Highest(int n) { return n - 1; }
inline int Lowest(int) { return 0; }

}  // namespace turvel
