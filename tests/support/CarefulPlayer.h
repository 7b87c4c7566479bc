// The careful player of the whole-season tests: what he does on the squad and
// training screens after the round driver refused his eleven, as steps that
// the windows carry out by clicks and a headless run through the same core
// procedures the screens call.
#pragma once

#include <optional>

#include "club/SquadTable.h"
#include "club/Team.h"
#include "club/Training.h"
#include "data/LeagueData.h"
#include "data/Squad.h"

namespace turvel {

/// One thing the careful player does.
struct CarefulAction {
  enum class Kind {
    Exchange,  ///< on the squad screen: marks places A and B, presses "Замена"
    Rest,      ///< on the training screen: chooses "Нет тренировок" for the player on place A
  };
  Kind What = Kind::Exchange;
  int PlaceA = 0;  ///< SquadPlace 1..18
  int PlaceB = 0;  ///< the other place of an exchange
};

namespace careful {

inline bool IsFit(const GameState& state, int player) {
  return player > 0 && state.PlayerSeasonStats[player].InjuryRounds == 0;
}

/// The reserve place (12..18) of the strongest fit player `wanted` accepts, 0 if none.
template <typename Wanted>
int BestFitReserve(const GameState& state, Wanted wanted) {
  int best = 0;
  for (int place = kElevenSize + 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    if (!IsFit(state, p) || !wanted(PlayerPositions(p))) continue;
    if (best == 0 || TotalSkill(state, p) > TotalSkill(state, PlayerAt(state, state.UserTeam, best))) best = place;
  }
  return best;
}

}  // namespace careful

/// The careful player's next step, or none when the eleven is as good as he
/// can make it: a fit goalkeeper on place 1 (from wherever he stands), then
/// every other starting place that is empty, injured or holds a goalkeeper
/// exchanged with the strongest fit reserve of the same role (any field
/// player when the place was empty, held a goalkeeper or no reserve of the
/// role is fit), then every injured player who still trains set to rest.
/// One function, so later rules of the careful player go here.
inline std::optional<CarefulAction> CarefulPlayerStep(const GameState& state) {
  using careful::IsFit;
  const int user = state.UserTeam;
  const int keeper = PlayerAt(state, user, 1);
  if (!IsFit(state, keeper) || PlayerPositions(keeper) != kGoalkeeper) {
    int best = 0;
    for (int place = 2; place <= kSquadSize; ++place) {
      const int p = PlayerAt(state, user, place);
      if (!IsFit(state, p) || PlayerPositions(p) != kGoalkeeper) continue;
      if (best == 0 || TotalSkill(state, p) > TotalSkill(state, PlayerAt(state, user, best))) best = place;
    }
    if (best != 0) return CarefulAction{CarefulAction::Kind::Exchange, 1, best};
  }
  for (int place = 2; place <= kElevenSize; ++place) {
    const int p = PlayerAt(state, user, place);
    const bool keeperHere = p > 0 && PlayerPositions(p) == kGoalkeeper;
    if (IsFit(state, p) && !keeperHere) continue;
    const int role = p > 0 && !keeperHere ? PlayerPositions(p) : 0;
    int reserve = careful::BestFitReserve(state, [role](int position) { return position == role; });
    if (reserve == 0) reserve = careful::BestFitReserve(state, [](int position) { return position != kGoalkeeper; });
    if (reserve != 0) return CarefulAction{CarefulAction::Kind::Exchange, place, reserve};
  }
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, user, place);
    if (p > 0 && state.PlayerSeasonStats[p].InjuryRounds > 0 && state.TrainingFocus[p] != 0) {
      return CarefulAction{CarefulAction::Kind::Rest, place, 0};
    }
  }
  return std::nullopt;
}

/// Carries out one step through the core procedures the squad and training
/// screens call for the same clicks.
inline void ApplyCarefulAction(GameState& state, SquadMarks& marks, const CarefulAction& action) {
  if (action.What == CarefulAction::Kind::Exchange) {
    marks.ClickRow(RowOfPlace(action.PlaceA));
    marks.ClickRow(RowOfPlace(action.PlaceB));
    ExchangeMarkedPlaces(state, marks);
    ShowSquad(state, marks);
  } else {
    NewTrain(state, RowOfPlace(action.PlaceA), TrainingFocus::None);
  }
}

/// Most steps one visit of the squad screen takes: two per place.
constexpr int kMostCarefulSteps = 2 * kSquadSize;

/// The careful player opens the squad screen, takes his steps and closes it.
inline void FixSquadHeadless(GameState& state) {
  SquadMarks marks;
  ShowSquad(state, marks);
  for (int step = 0; step < kMostCarefulSteps; ++step) {
    const std::optional<CarefulAction> action = CarefulPlayerStep(state);
    if (!action) return;
    ApplyCarefulAction(state, marks, *action);
  }
}

}  // namespace turvel
