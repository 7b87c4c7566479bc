#include "season/PreMatchInfo.h"

#include "data/Display.h"
#include "data/LeagueData.h"

namespace turvel {
namespace {

/// A club's column; `place` is its position within its league.
PreMatchSide SideOf(const GameState& state, int slot, int place) {
  const LineRatings& lines = state.LineStrength[state.ClubOf(slot)];
  return {SlotClubName(state, slot),
          LeagueOfSlot(slot) == 1 ? "Высшая" : "Первая",
          std::to_string(place),
          {TenthsText(lines.Goalkeeper), TenthsText(lines.Defence), TenthsText(lines.Midfield),
           TenthsText(lines.Attack)},
          std::string(TacticName(state.Tactic[slot]))};
}

/// The standing position 1..32 of a slot (0 when it is not in the standings).
int StandingOf(const GameState& state, int slot) {
  for (int i = 1; i <= kClubCount; ++i) {
    if (state.StandingOrder[i] == slot) return i;
  }
  return 0;
}

}  // namespace

const CupStage* NextCupStage(int currentRound) {
  for (const CupStage& stage : kCupStages) {
    if (currentRound <= stage.CupDay) return &stage;
  }
  return nullptr;
}

std::string_view PreMatchStageText(const CupStage& stage) {
  return stage.Code == 1 ? std::string_view("Финал") : CupStageText(stage.Code);
}

int UserCupTie(const GameState& state) {
  const CupStage* stage = NextCupStage(state.CurrentRound);
  if (!stage) return 0;
  for (int t = stage->FirstTie; t <= stage->LastTie; ++t) {
    if (state.CupTies[t].TeamA == state.UserTeam || state.CupTies[t].TeamB == state.UserTeam) return t;
  }
  return 0;
}

PreMatchInfo CupPreMatchInfo(const GameState& state) {
  const CupStage* stage = NextCupStage(state.CurrentRound);
  PreMatchInfo info;
  info.TopLine = "Кубок России :  " + std::string(stage ? PreMatchStageText(*stage) : std::string_view{});
  const int tie = UserCupTie(state);
  if (tie == 0) return info;
  auto side = [&](int slot) {
    const int p = StandingOf(state, slot);
    return SideOf(state, slot, p <= kLeagueSize ? p : p - kLeagueSize);
  };
  info.Home = side(state.CupTies[tie].TeamA);
  info.Guest = side(state.CupTies[tie].TeamB);
  return info;
}

}  // namespace turvel
