/*
 * Builds the match window's texts: the clock label, the competition line above the pitch, and the
 * rows of the statistics screen. Each label is marked for translation in context
 * "MatchStatistics". Values come straight from the match state; only possession is derived, as a
 * share of the minutes played.
 */
#include "match/MatchStatistics.h"

#include "data/LeagueData.h"
#include "data/Rounding.h"

namespace turvel {
namespace {

/// A club name up to, not including, its first "("; the whole name when it has none.
std::string NameBeforeBracket(const std::string& name) { return name.substr(0, name.find('(')); }

// Awarded first, scored in brackets: 3 awarded and 2 scored give "3 (2)".
std::string PenaltyText(int awarded, int scored) {
  return std::to_string(awarded) + " (" + std::to_string(scored) + ")";
}

}  // namespace

std::string ClockText(int minute) {
  // Only the minute is shown, zero-padded below 10, with seconds fixed at "00": 5 gives "05:00"
  // and 91 gives "91:00".
  return (minute < 10 ? "0" : "") + std::to_string(minute) + ":00";
}

TextPattern CompetitionLine(int cupState, int currentRound) {
  // A league match puts the round number into %1. A cup tie maps rounds 6, 11, 16, 21 and 26 to
  // their stages; any other round passes an empty stage.
  if (cupState == kLeagueMatch) {
    return {"MatchStatistics", Translatable("MatchStatistics", "Чемпионат России :  %1 тур"),
            {{std::to_string(currentRound)}}};
  }
  std::string_view stage;
  switch (currentRound) {
    case 6: stage = Translatable("MatchStatistics", "1/16 финала"); break;
    case 11: stage = Translatable("MatchStatistics", "1/8 финала"); break;
    case 16: stage = Translatable("MatchStatistics", "1/4 финала"); break;
    case 21: stage = Translatable("MatchStatistics", "1/2 финала"); break;
    case 26: stage = Translatable("MatchStatistics", "финал"); break;
    default: break;
  }
  return {"MatchStatistics", Translatable("MatchStatistics", "Кубок России :  %1"),
          {{std::string(stage), "MatchStatistics"}}};
}

int PossessionPercent(int possession, int minute) {
  // Minute 0 returns 0 instead of dividing by zero. For example, 61 ticks over 90 minutes is 67.8
  // %, which rounds to 68. Ticks in which nobody holds the ball count for neither side, so the two
  // shares need not add up to 100.
  if (minute <= 0) return 0;
  return RoundHalfEven(static_cast<double>(possession) / minute * 100.0);
}

std::vector<StatisticsRow> StatisticsRows(const MatchState& match, const std::string& leftClubName,
                                          const std::string& rightClubName) {
  // Names are cut before their first bracket. The tactic row's fourth field gives "LeagueData" as
  // the context of the tactic names. The time row leaves its right cell empty.
  return {
      {Translatable("MatchStatistics", "Команды"), NameBeforeBracket(leftClubName), NameBeforeBracket(rightClubName)},
      {Translatable("MatchStatistics", "Голы"), std::to_string(match.LiveGoalsA), std::to_string(match.LiveGoalsB)},
      {Translatable("MatchStatistics", "Пенальти"), PenaltyText(match.PenaltiesA, match.PenaltyGoalsA),
       PenaltyText(match.PenaltiesB, match.PenaltyGoalsB)},
      {Translatable("MatchStatistics", "Удары по воротам"), std::to_string(match.ShotsA), std::to_string(match.ShotsB)},
      {Translatable("MatchStatistics", "Штрафные"), std::to_string(match.FreeKicksA),
       std::to_string(match.FreeKicksB)},
      {Translatable("MatchStatistics", "Угловые"), std::to_string(match.CornersA), std::to_string(match.CornersB)},
      {Translatable("MatchStatistics", "Владение мячем (%)"),
       std::to_string(PossessionPercent(match.PossessionA, match.Minute)),
       std::to_string(PossessionPercent(match.PossessionB, match.Minute))},
      {Translatable("MatchStatistics", "Тактика"), std::string(TacticName(match.TacticA)),
       std::string(TacticName(match.TacticB)), "LeagueData"},
      {Translatable("MatchStatistics", "Время матча (мин)"), ClockText(match.Minute), ""},
  };
}

}  // namespace turvel
