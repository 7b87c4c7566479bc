/*
 * Builds the texts of the round-results and cup round screens from the state. League scores are
 * listed by the clubs' short names under a caption that links to the other league. Cup ties are
 * listed by the clubs' full entries under a stage caption. Each heading is a TextPattern whose %1
 * is filled from the round number or the stage text.
 */
#include "season/RoundScreenTexts.h"

#include "data/LeagueData.h"
#include "data/Translatable.h"

namespace turvel {

TextPattern RoundResultsHeading(int round) {
  return {"RoundScreenTexts", Translatable("RoundScreenTexts", "Игры %1 тура:"), {{std::to_string(round)}}};
}

// Only 1 picks the first-league link; any other value, not just 2, gives the top-league link.
std::string_view LeagueSwitchCaption(int shownLeague) {
  return shownLeague == 1 ? Translatable("RoundScreenTexts", "Перейти к результатам игр в Первой лиге")
                          : Translatable("RoundScreenTexts", "Перейти к результатам игр в Высшей лиге");
}

TextPattern CupRoundCaption(int stageCode) {
  return {"RoundScreenTexts", Translatable("RoundScreenTexts", "Кубок России: %1"),
          {{std::string(CupStageText(stageCode)), "Cup"}}};
}

LeagueRoundScreen LeagueRoundTexts(const GameState& state, const RoundMatches& matches, int league) {
  LeagueRoundScreen screen{LeagueSwitchCaption(league), {}};
  // Lines follow the order of matches[league], which is indexed directly by the league number.
  for (const RoundMatch& match : matches[league]) {
    screen.Lines.push_back(
        {SlotShortName(state, match.Home), SlotShortName(state, match.Away), match.HomeGoals, match.AwayGoals});
  }
  return screen;
}

CupRoundScreen CupRoundTexts(const GameState& state, const CupStage& stage) {
  CupRoundScreen screen{CupRoundCaption(stage.Code), {}};
  // The tie range is inclusive, so a stage whose FirstTie equals LastTie, such as a single final,
  // gives one line.
  for (int t = stage.FirstTie; t <= stage.LastTie; ++t) {
    const CupTie& tie = state.CupTies[t];
    screen.Lines.push_back({SlotClubName(state, tie.TeamA), SlotClubName(state, tie.TeamB), tie.GoalsA, tie.GoalsB});
  }
  return screen;
}

}  // namespace turvel
