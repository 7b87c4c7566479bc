#include "season/RoundScreenTexts.h"

#include "data/LeagueData.h"

namespace turvel {

std::string RoundResultsHeading(int round) { return "Игры " + std::to_string(round) + " тура:"; }

std::string_view LeagueSwitchCaption(int shownLeague) {
  return shownLeague == 1 ? "Перейти к результатам игр в Первой лиге" : "Перейти к результатам игр в Высшей лиге";
}

std::string CupRoundCaption(int stageCode) { return "Кубок России: " + std::string(CupStageText(stageCode)); }

LeagueRoundScreen LeagueRoundTexts(const GameState& state, const RoundMatches& matches, int league) {
  LeagueRoundScreen screen{LeagueSwitchCaption(league), {}};
  for (const RoundMatch& match : matches[league]) {
    screen.Lines.push_back(
        {SlotShortName(state, match.Home), SlotShortName(state, match.Away), match.HomeGoals, match.AwayGoals});
  }
  return screen;
}

CupRoundScreen CupRoundTexts(const GameState& state, const CupStage& stage) {
  CupRoundScreen screen{CupRoundCaption(stage.Code), {}};
  for (int t = stage.FirstTie; t <= stage.LastTie; ++t) {
    const CupTie& tie = state.CupTies[t];
    screen.Lines.push_back({SlotClubName(state, tie.TeamA), SlotClubName(state, tie.TeamB), tie.GoalsA, tie.GoalsB});
  }
  return screen;
}

}  // namespace turvel
