#include "match/MatchStatistics.h"

#include "data/LeagueData.h"
#include "data/Rounding.h"

namespace turvel {
namespace {

/// A club name up to, not including, its first "("; the whole name when it has none.
std::string NameBeforeBracket(const std::string& name) { return name.substr(0, name.find('(')); }

std::string PenaltyText(int awarded, int scored) {
  return std::to_string(awarded) + " (" + std::to_string(scored) + ")";
}

}  // namespace

std::string ClockText(int minute) {
  return (minute < 10 ? "0" : "") + std::to_string(minute) + ":00";
}

std::string CompetitionLine(int cupState, int currentRound) {
  if (cupState == kLeagueMatch) return "Чемпионат России :  " + std::to_string(currentRound) + " тур";
  std::string stage;
  switch (currentRound) {
    case 6: stage = "1/16 финала"; break;
    case 11: stage = "1/8 финала"; break;
    case 16: stage = "1/4 финала"; break;
    case 21: stage = "1/2 финала"; break;
    case 26: stage = "финал"; break;
    default: break;
  }
  return "Кубок России :  " + stage;
}

int PossessionPercent(int possession, int minute) {
  if (minute <= 0) return 0;
  return RoundHalfEven(static_cast<double>(possession) / minute * 100.0);
}

std::vector<StatisticsRow> StatisticsRows(const MatchState& match, const std::string& leftClubName,
                                          const std::string& rightClubName) {
  return {
      {"Команды", NameBeforeBracket(leftClubName), NameBeforeBracket(rightClubName)},
      {"Голы", std::to_string(match.LiveGoalsA), std::to_string(match.LiveGoalsB)},
      {"Пенальти", PenaltyText(match.PenaltiesA, match.PenaltyGoalsA), PenaltyText(match.PenaltiesB, match.PenaltyGoalsB)},
      {"Удары по воротам", std::to_string(match.ShotsA), std::to_string(match.ShotsB)},
      {"Штрафные", std::to_string(match.FreeKicksA), std::to_string(match.FreeKicksB)},
      {"Угловые", std::to_string(match.CornersA), std::to_string(match.CornersB)},
      {"Владение мячем (%)", std::to_string(PossessionPercent(match.PossessionA, match.Minute)),
       std::to_string(PossessionPercent(match.PossessionB, match.Minute))},
      {"Тактика", std::string(TacticName(match.TacticA)), std::string(TacticName(match.TacticB))},
      {"Время матча (мин)", ClockText(match.Minute), ""},
  };
}

}  // namespace turvel
