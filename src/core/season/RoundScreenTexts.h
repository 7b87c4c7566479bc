// The texts of the round-results and cup round screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/GameState.h"
#include "data/Translatable.h"
#include "season/Cup.h"
#include "season/LeagueRound.h"

namespace turvel {

/// The round-results screen's heading for a league round: "Игры 5 тура:".
TextPattern RoundResultsHeading(int round);
/// The round-results screen's link to the other league's scores while league
/// 1 or 2 is shown: "Перейти к результатам игр в Первой лиге" from the top
/// league, "... в Высшей лиге" from the first league (context "RoundScreenTexts").
std::string_view LeagueSwitchCaption(int shownLeague);
/// The cup round screen's caption for a stage code: "Кубок России: 1/8 финала".
TextPattern CupRoundCaption(int stageCode);

/// One match as the round-results and cup round screens list it.
struct ScoreLine {
  std::string Home;  ///< the home side (TeamA of a cup tie)
  std::string Away;  ///< the away side (TeamB)
  int HomeGoals;     ///< goals of the home side
  int AwayGoals;     ///< goals of the away side
};

/// What the round-results screen shows of league 1 or 2.
struct LeagueRoundScreen {
  std::string_view SwitchCaption;  ///< the link to the other league
  std::vector<ScoreLine> Lines;    ///< the league's matches of the round, by the clubs' short names
};
LeagueRoundScreen LeagueRoundTexts(const GameState& state, const RoundMatches& matches, int league);

/// What the cup round screen shows once a stage is played.
struct CupRoundScreen {
  TextPattern Caption;           ///< `CupRoundCaption` of the stage
  std::vector<ScoreLine> Lines;  ///< the stage's ties in order, by the clubs' full entries
};
CupRoundScreen CupRoundTexts(const GameState& state, const CupStage& stage);

}  // namespace turvel
