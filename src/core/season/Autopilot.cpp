#include "season/Autopilot.h"

#include "data/LeagueData.h"
#include "data/Squad.h"

namespace turvel {
namespace {

constexpr int kHealedFocus = 1;      // speed: it counts in every line of the eleven
constexpr int kMedicalAllHeal = 1300;  // the medical staff level at which all injured players heal

bool IsFit(const GameState& state, int player) {
  return player > 0 && state.PlayerSeasonStats[player].InjuryRounds == 0;
}

bool IsKeeper(int player) { return PlayerPositions(player) == kGoalkeeper; }

/// The place in first..18 holding the strongest fit player accepted by
/// `wanted`, 0 if none.
template <typename Wanted>
int BestFitPlace(const GameState& state, int slot, int first, Wanted wanted) {
  int best = 0;
  for (int place = first; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, slot, place);
    if (!IsFit(state, p) || !wanted(p)) continue;
    if (best == 0 || TotalSkill(state, p) > TotalSkill(state, PlayerAt(state, slot, best))) best = place;
  }
  return best;
}

bool LegalEleven(const GameState& state, int slot) {
  const int keeper = PlayerAt(state, slot, 1);
  if (!IsFit(state, keeper) || !IsKeeper(keeper)) return false;
  for (int place = 2; place <= kElevenSize; ++place) {
    const int p = PlayerAt(state, slot, place);
    if (!IsFit(state, p) || IsKeeper(p)) return false;
  }
  return true;
}

}  // namespace

bool PrepareUserClub(GameState& state) {
  const int user = state.UserTeam;
  bool anyInjured = false;
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, user, place);
    if (p <= 0) continue;
    if (state.PlayerSeasonStats[p].InjuryRounds > 0) {
      state.TrainingFocus[p] = 0;
      anyInjured = true;
    } else if (state.TrainingFocus[p] == 0) {
      state.TrainingFocus[p] = kHealedFocus;
    }
  }
  state.Finance[kFinanceMedical].Expense = anyInjured ? kMedicalAllHeal : 0;
  state.Finance[kFinanceAgents].Expense = 0;

  const auto before = state.Squads[state.ClubOf(user)];
  const int keeperPlace = BestFitPlace(state, user, 1, IsKeeper);
  if (keeperPlace == 0) return false;
  if (!IsKeeper(PlayerAt(state, user, 1)) || !IsFit(state, PlayerAt(state, user, 1))) {
    std::swap(PlayerAt(state, user, 1), PlayerAt(state, user, keeperPlace));
  }
  for (int place = 2; place <= kElevenSize; ++place) {
    const int p = PlayerAt(state, user, place);
    if (IsFit(state, p) && !IsKeeper(p)) continue;
    const int role = p > 0 && !IsKeeper(p) ? PlayerPositions(p) : 0;
    int reserve = BestFitPlace(state, user, kElevenSize + 1, [role](int q) { return PlayerPositions(q) == role; });
    if (reserve == 0) reserve = BestFitPlace(state, user, kElevenSize + 1, [](int q) { return !IsKeeper(q); });
    if (reserve == 0) {
      state.Squads[state.ClubOf(user)] = before;
      return false;
    }
    std::swap(PlayerAt(state, user, place), PlayerAt(state, user, reserve));
  }
  AutoLineup(state, user);
  return LegalEleven(state, user);
}

}  // namespace turvel
