// The club history with its provisional summary, and the position graph.
#include <gtest/gtest.h>

#include "ClubFixtures.h"
#include "shell/ClubHistory.h"

namespace turvel {
namespace {

/// A third season (2003) in round 5, slots re-sorted so that club 4 plays in
/// slot 2 and stands third; the user is elsewhere.
struct RunningSeason {
  HandBuiltState built{20};
  GameState& state = *built.state;
  static constexpr int kClub = 4;
  static constexpr int kSlot = 2;
  static constexpr int kStanding = 3;

  RunningSeason() {
    state.SeasonYear = 2003;
    state.CurrentRound = 5;
    std::swap(state.Slots[2].ClubId, state.Slots[4].ClubId);
    std::swap(state.StandingOrder[2], state.StandingOrder[3]);  // slot 2 at standing 3
    for (int c = 1; c <= kClubCount; ++c) {
      // Every club starts with plain records for all seasons: year 2000 + i, final position c, cup
      // stage 16 and no cup, in the field order read below.
      for (int i = 1; i <= kSeasonCount; ++i) state.SeasonHistory[c][i] = {2000 + i, c, 16, 0, {}};
    }
    state.SeasonHistory[kClub][1] = {2001, 1, 1, 1, {}};   // champion and cup winner
    state.SeasonHistory[kClub][2] = {2002, 20, 4, 0, {}};  // fourth in the first league, out in the 1/4
    // Tie 3 is a first-round win for slot 2 as TeamB, 2 to 0. Tie 18, a 1/8 tie at 0 to 0, is its
    // furthest tie, which gives cup stage 8.
    state.CupTies[3] = {9, kSlot, 0, 2};
    state.CupTies[18] = {kSlot, 11, 0, 0};
  }
};

TEST(ClubHistory, RowsOfARunningSeason) {
  RunningSeason season;
  ASSERT_EQ(ClubAtStanding(season.state, RunningSeason::kStanding), RunningSeason::kClub);
  // Showing the history first writes the running third season's record from the live standing and
  // cup ties, as the checks below read it.
  const ClubHistory history = ShowClubHistory(season.state, RunningSeason::kStanding);

  const SeasonRecord& written = season.state.SeasonHistory[RunningSeason::kClub][3];
  EXPECT_EQ(written.FinalPosition, RunningSeason::kStanding);
  EXPECT_EQ(written.CupStage, 8);
  EXPECT_EQ(written.CupWon, 0);

  EXPECT_EQ(history.Heading, "Статистика выступлений команды " + ClubNames(RunningSeason::kClub));
  // Only the years up to the current 2003 are shown.
  EXPECT_EQ(history.YearVisible, (std::array<bool, 11>{true, true, true, false, false, false, false, false, false,
                                                        false, false}));
  ASSERT_EQ(history.Rows.size(), 3u);
  // Rows stand 25 apart from top 90. The champion's place and the cup win show as pictures with
  // empty text, and position 20 shows as the first league's 4th place.
  struct Expected {
    int year, top;
    const char* league;
    const char* place;
    bool placeIsCup;
    const char* cup;
    bool cupIsPicture;
  } expected[] = {
      {2001, 90, "Высшая", "", true, "", true},
      {2002, 115, "Первая", "4", false, "1/4 финала", false},
      {2003, 140, "Высшая", "3", false, "1/8 финала", false},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const HistoryRow& row = history.Rows[i];
    EXPECT_EQ(row.Year, expected[i].year);
    EXPECT_EQ(row.Top, expected[i].top);
    EXPECT_EQ(row.League, expected[i].league);
    EXPECT_EQ(row.Place, expected[i].place);
    EXPECT_EQ(row.PlaceIsCup, expected[i].placeIsCup);
    EXPECT_EQ(row.Cup, expected[i].cup);
    EXPECT_EQ(row.CupIsPicture, expected[i].cupIsPicture);
  }
}

// Before the season ends, a leading club shows its number, not a picture. A finalist whose final
// has no winner yet shows the padded final text. Only a won final, here 1 to 3 as TeamB, sets
// CupWon and the picture.
TEST(ClubHistory, ProvisionalSummaryCases) {
  struct Case {
    const char* what;
    int standing;
    CupTie final;  // tie 31
    int cupStage;
    int cupWon;
    const char* place;
    const char* cup;
  } cases[] = {
      {"top of the table: a number, not the cup", 1, {0, 0, 0, 0}, 16, 0, "1", "1/16 финала"},
      {"finalist before the final", 5, {0, 0, 0, 0}, 1, 0, "5", "     финал"},
      {"final won as TeamB", 5, {0, 0, 1, 3}, 1, 1, "5", ""},
      {"final lost as TeamB", 5, {0, 0, 3, 1}, 1, 0, "5", "     финал"},
      {"first-league club", 20, {0, 0, 0, 0}, 16, 0, "4", "1/16 финала"},
  };
  for (const Case& c : cases) {
    HandBuiltState built(1);
    GameState& state = *built.state;
    for (int i = 1; i <= kSeasonCount; ++i) state.SeasonHistory[c.standing][i] = {2000 + i, 7, 16, 0, {}};
    // The club beats slot 30 as TeamA in tie 1, so without a later tie its stage stays 16.
    state.CupTies[1] = {static_cast<std::uint8_t>(c.standing), 30, 2, 1};
    state.CupTies[31] = c.final;
    // For every case but the 1/16 ones, the club becomes TeamB of the final against slot 12, so
    // the case's score decides it; standing 20 reads as first-league place 4.
    if (std::string(c.cup) != "1/16 финала") {
      state.CupTies[31].TeamA = 12;
      state.CupTies[31].TeamB = static_cast<std::uint8_t>(c.standing);
    }
    const ClubHistory history = ShowClubHistory(state, c.standing);
    const SeasonRecord& record = state.SeasonHistory[c.standing][1];
    EXPECT_EQ(record.CupStage, c.cupStage) << c.what;
    EXPECT_EQ(record.CupWon, c.cupWon) << c.what;
    ASSERT_EQ(history.Rows.size(), 1u) << c.what;  // the first season: one row
    EXPECT_EQ(history.Rows[0].Place, c.place) << c.what;
    EXPECT_FALSE(history.Rows[0].PlaceIsCup) << c.what;
    EXPECT_EQ(history.Rows[0].Cup, c.cup) << c.what;
    EXPECT_EQ(history.Rows[0].CupIsPicture, c.cupWon == 1) << c.what;
  }
}

TEST(ClubHistory, CupStageOfTheLastTieAtEveryStageBoundary) {
  struct Case {
    int lastTie;  // the highest-numbered tie the club stands in
    int cupStage;
    const char* cup;
  } cases[] = {
      {16, 16, "1/16 финала"}, {17, 8, "1/8 финала"}, {24, 8, "1/8 финала"}, {25, 4, "1/4 финала"},
      {28, 4, "1/4 финала"},   {29, 2, "1/2 финала"}, {30, 2, "1/2 финала"}, {31, 1, "     финал"},
  };
  // The highest-numbered tie decides the stage: 1 to 16 give 16, 17 to 24 give 8, 25 to 28 give 4,
  // 29 and 30 give 2, and 31 is the final. The club loses it 1 to 2, so CupWon stays 0.
  constexpr int kStanding = 6;  // slot 6, club 6
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastTie);
    HandBuiltState built(1);
    GameState& state = *built.state;
    state.CupTies[1] = {kStanding, 30, 3, 0};  // an earlier tie of the club's run
    state.CupTies[c.lastTie] = {9, kStanding, 2, 1};
    const ClubHistory history = ShowClubHistory(state, kStanding);
    EXPECT_EQ(state.SeasonHistory[kStanding][1].CupStage, c.cupStage);
    EXPECT_EQ(state.SeasonHistory[kStanding][1].CupWon, 0);
    ASSERT_EQ(history.Rows.size(), 1u);
    EXPECT_EQ(history.Rows[0].Cup, c.cup);
  }
}

TEST(ClubHistory, YearLabelsHighlightTheHoveredYear) {
  // Years count from 2001, so hovering 2004 lights label 3, and 0 hovers none.
  const auto colours = YearLabelColours(2004);
  EXPECT_EQ(colours[3], kRgbLinkBlue);
  EXPECT_EQ(colours[0], kTextWhite);
  for (const Rgb& c : YearLabelColours(0)) EXPECT_EQ(c, kTextWhite);
}

TEST(PositionGraph, CurveOfARunningSeasonStopsAtTheLastRoundPlayed) {
  RunningSeason season;
  auto& places = season.state.PositionHistory[RunningSeason::kClub][3];
  // Entry 0 is the place before round 1; with round 5 current, the curve runs from round 0 to
  // round 4.
  places[0] = 2;
  places[1] = 5;
  places[2] = 16;
  places[3] = 1;
  places[4] = 3;
  const PositionGraph graph = BuildPositionGraph(season.state, RunningSeason::kStanding, 2003);
  EXPECT_EQ(graph.Heading, "График выступлений команды " + ClubNames(RunningSeason::kClub));
  EXPECT_EQ(graph.YearLine, "в 2003 году");
  // Each round moves x by 17 from 50 and each place moves y by 17 from 87, so place 2 sits at 104
  // and place 16 at 342.
  EXPECT_EQ(graph.Curve, (std::vector<Point>{{50, 104}, {67, 155}, {84, 342}, {101, 87}, {118, 121}}));
  // The curve as text: the place after each round played, the rounds to come empty.
  const std::array<std::string, kRoundsPerSeason> placeTexts{"5", "16", "1", "3"};
  // The starting place 2 is not listed; the text begins after round 1.
  EXPECT_EQ(graph.PlaceAfterRound, placeTexts);

  ASSERT_EQ(graph.Axes.size(), 2u);
  EXPECT_EQ(graph.Axes[0].From, (Point{50, 80}));
  EXPECT_EQ(graph.Axes[1].To, (Point{560, 342}));
  // The grid is 15 lines across, one per place from y 87, then 30 lines down, one per round from x
  // 67; 560 is 50 + 17 × 30.
  ASSERT_EQ(graph.Grid.size(), 45u);
  EXPECT_EQ(graph.Grid[0].From, (Point{50, 87}));
  EXPECT_EQ(graph.Grid[14].To, (Point{560, 325}));
  EXPECT_EQ(graph.Grid[15].From, (Point{67, 87}));
  EXPECT_EQ(graph.Grid[44].To, (Point{560, 343}));
  ASSERT_EQ(graph.Labels.size(), 46u);
  EXPECT_EQ(graph.Labels[0].Text, "1");
  EXPECT_EQ(graph.Labels[0].At, (Point{30, 81}));
  // Labels are 16 places, then 30 rounds; two-digit round numbers sit 3 further left.
  EXPECT_EQ(graph.Labels[16 + 8].At, (Point{17 * 9 + 47, 347}));   // round 9
  EXPECT_EQ(graph.Labels[16 + 9].At, (Point{17 * 10 + 44, 347}));  // round 10
  EXPECT_EQ(graph.Labels[45].Text, "30");

  // A finished season runs through all 30 rounds.
  auto& earlier = season.state.PositionHistory[RunningSeason::kClub][1];
  for (auto& p : earlier) p = 8;
  // A finished season's curve has 31 points, rounds 0 to 30.
  EXPECT_EQ(BuildPositionGraph(season.state, RunningSeason::kStanding, 2001).Curve.size(), 31u);
  EXPECT_EQ(BuildPositionGraph(season.state, RunningSeason::kStanding, 2001).PlaceAfterRound.back(), "8");
}

}  // namespace
}  // namespace turvel
