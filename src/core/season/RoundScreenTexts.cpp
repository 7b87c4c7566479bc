#include "season/RoundScreenTexts.h"

#include "season/Cup.h"

namespace turvel {

std::string RoundResultsHeading(int round) { return "Игры " + std::to_string(round) + " тура:"; }

std::string_view LeagueSwitchCaption(int shownLeague) {
  return shownLeague == 1 ? "Перейти к результатам игр в Первой лиге" : "Перейти к результатам игр в Высшей лиге";
}

std::string CupRoundCaption(int stageCode) { return "Кубок России: " + std::string(CupStageText(stageCode)); }

}  // namespace turvel
