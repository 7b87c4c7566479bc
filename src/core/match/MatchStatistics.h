// What the live match shows in text: the clock, the competition line and the
// rows of the statistics screen.
#pragma once

#include <string>
#include <vector>

#include "data/Translatable.h"
#include "match/MatchState.h"

namespace turvel {

/// The clock text: the minute with a leading "0" below 10, then ":00".
std::string ClockText(int minute);
/// The match window's competition line for a league round or a cup stage.
TextPattern CompetitionLine(int cupState, int currentRound);
/// A side's share of possession in percent: ticks held per minute played,
/// rounded half to even; 0 before the first minute.
int PossessionPercent(int possession, int minute);

/// One row of the statistics screen.
struct StatisticsRow {
  std::string_view Caption;             ///< row caption (context "MatchStatistics")
  std::string ValueA;                   ///< SideA's value (blue)
  std::string ValueB;                   ///< SideB's value (red); empty for the match time row
  const char* ValueContext = nullptr;  ///< set when the values are marked words (tactics), in this context
};

/// The statistics screen's rows from the live counters, in screen order.
std::vector<StatisticsRow> StatisticsRows(const MatchState& match, const std::string& leftClubName,
                                          const std::string& rightClubName);

}  // namespace turvel
