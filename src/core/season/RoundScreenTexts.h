// The fixed texts of the round-results and cup round screens.
#pragma once

#include <string>
#include <string_view>

namespace turvel {

/// The round-results screen's heading for a league round: "Игры 5 тура:".
std::string RoundResultsHeading(int round);
/// The round-results screen's link to the other league's scores while league
/// 1 or 2 is shown: "Перейти к результатам игр в Первой лиге" from the top
/// league, "... в Высшей лиге" from the first league.
std::string_view LeagueSwitchCaption(int shownLeague);
/// The cup round screen's caption for a stage code: "Кубок России: 1/8 финала".
std::string CupRoundCaption(int stageCode);

}  // namespace turvel
