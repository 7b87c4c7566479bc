// The club history (one row per season played) and the position graph of one
// season, for the club at a standing position.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/Display.h"
#include "data/GameState.h"
#include "data/Translatable.h"

namespace turvel {

/// The ClubId of the club at standing position 1..32 (`GraphItem`).
int ClubAtStanding(const GameState& state, int graphItem);
/// The standing position 1..32 of the user's club; 1 if it is not found.
int UserStandingPosition(const GameState& state);

/// Writes the running season's provisional summary of the club at
/// `graphItem`: its standing position as the final one and its cup run so far.
void WriteProvisionalSummary(GameState& state, int graphItem);

/// The cup text of a cup stage: 1 "     финал", 2 "1/2 финала", ... 16 "1/16 финала".
std::string_view HistoryCupStageText(int cupStage);

/// One row of the history table.
struct HistoryRow {
  int Year;                ///< 2001..
  int Top;                 ///< pixels from the top: 25 x (Year - 2000) + 65
  std::string_view League;  ///< "Высшая" or "Первая" (context "ClubHistory")
  std::string Place;       ///< place in the league; empty when `PlaceIsCup`
  bool PlaceIsCup;         ///< a champion of a finished season: the cup picture instead of the number
  std::string Cup;         ///< the cup stage text (context "ClubHistory"); empty when `CupIsPicture`
  bool CupIsPicture;       ///< the cup was won: the cup picture
};

/// Everything the history screen shows.
struct ClubHistory {
  static constexpr std::array<std::string_view, 4> kColumnTitles = {
      Translatable("ClubHistory", "Год"), Translatable("ClubHistory", "Лига"), Translatable("ClubHistory", "Место"),
      Translatable("ClubHistory", "Кубок")};
  TextPattern Heading;                         ///< "Статистика выступлений команды " + club name
  std::array<bool, kSeasonCount> YearVisible;  ///< year labels "2001".."2011" shown up to the running season
  std::vector<HistoryRow> Rows;                ///< 2001 .. the running season
};
/// Opening the history: writes the provisional summary, then returns the content.
ClubHistory ShowClubHistory(GameState& state, int graphItem);
/// The history as painted, without writing anything.
ClubHistory ClubHistoryContent(const GameState& state, int graphItem);
/// Colours of the eleven year labels: blue for `graphYear`, white for the others.
std::array<Rgb, kSeasonCount> YearLabelColours(int graphYear);

/// A straight line of the graph.
struct GraphLine {
  Point From;  ///< one end
  Point To;    ///< the other end
};
/// A text of the graph at its top-left corner.
struct GraphLabel {
  std::string Text;  ///< the label
  Point At;          ///< where it is drawn
};
/// Everything the position graph paints.
struct PositionGraph {
  static constexpr std::string_view kPlaceAxisTitle = Translatable("ClubHistory", "Место");
  static constexpr std::string_view kRoundAxisTitle = Translatable("ClubHistory", "Тур");
  static constexpr Rgb kAxisColour = kTextWhite;
  static constexpr Rgb kGridColour = kGridGrey;
  static constexpr Rgb kCurveColour = kTextLime;
  TextPattern Heading;             ///< "График выступлений команды " + club name
  TextPattern YearLine;            ///< "в " + year + " году"
  std::vector<GraphLine> Axes;     ///< the two axes, white
  std::vector<GraphLine> Grid;     ///< 15 horizontal and 30 vertical lines, grey
  std::vector<GraphLabel> Labels;  ///< places 1..16 and rounds 1..30
  std::vector<Point> Curve;        ///< the lime polyline: the start, then every round played
  /// The place after each round 1..30 as text, empty for a round not played: what the curve shows.
  std::array<std::string, kRoundsPerSeason> PlaceAfterRound;
};
PositionGraph BuildPositionGraph(const GameState& state, int graphItem, int graphYear);

}  // namespace turvel
