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

std::optional<CupStageAhead> CupStageOfRound(int currentRound) {
  if (currentRound <= 6) return CupStageAhead{1, 16, "1/16 финала"};
  if (currentRound <= 11) return CupStageAhead{17, 24, "1/8 финала"};
  if (currentRound <= 16) return CupStageAhead{25, 28, "1/4 финала"};
  if (currentRound <= 21) return CupStageAhead{29, 30, "1/2 финала"};
  if (currentRound <= 26) return CupStageAhead{31, 31, "Финал"};
  return std::nullopt;
}

int UserCupTie(const GameState& state) {
  const auto stage = CupStageOfRound(state.CurrentRound);
  if (!stage) return 0;
  for (int t = stage->FirstTie; t <= stage->LastTie; ++t) {
    if (state.CupTies[t].TeamA == state.UserTeam || state.CupTies[t].TeamB == state.UserTeam) return t;
  }
  return 0;
}

PreMatchInfo CupPreMatchInfo(const GameState& state) {
  const auto stage = CupStageOfRound(state.CurrentRound);
  PreMatchInfo info;
  info.TopLine = "Кубок России :  " + std::string(stage ? stage->Text : std::string_view{});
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
