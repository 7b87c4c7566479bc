// The headings, captions and score lines of the round-results and cup round screens.
#include "season/RoundScreenTexts.h"

#include <gtest/gtest.h>

#include <utility>

#include "StateFixtures.h"
#include "data/LeagueData.h"

namespace turvel {
namespace {

// The heading puts the round number straight into the text. The cup caption is chosen by the stage
// code: 16, 8, 4 and 2 give the fraction of the final, and 1 gives the final itself.
TEST(RoundScreenTexts, HeadingLinkAndCupCaption) {
  EXPECT_EQ(Rendered(RoundResultsHeading(1)), "Игры 1 тура:");
  EXPECT_EQ(Rendered(RoundResultsHeading(30)), "Игры 30 тура:");
  EXPECT_EQ(LeagueSwitchCaption(1), "Перейти к результатам игр в Первой лиге");
  EXPECT_EQ(LeagueSwitchCaption(2), "Перейти к результатам игр в Высшей лиге");
  const std::pair<int, const char*> stages[] = {{16, "Кубок России: 1/16 финала"}, {8, "Кубок России: 1/8 финала"},
                                                {4, "Кубок России: 1/4 финала"},   {2, "Кубок России: 1/2 финала"},
                                                {1, "Кубок России: финал"}};
  for (const auto& [code, caption] : stages) EXPECT_EQ(Rendered(CupRoundCaption(code)), caption);
}

TEST(RoundScreenTexts, LeagueLinesNameTheClubsShortInMatchOrder) {
  const auto state = NewGameState(20);
  RoundMatches matches{};
  for (int league = 1; league <= 2; ++league) {
    for (int i = 1; i <= kMatchesPerLeagueRound; ++i) {
      // For league 2 and i = 1, first is kLeagueSize + 1, so slot kLeagueSize + 2 is at home to
      // slot kLeagueSize + 1; each league's pairs use only its own slots.
      const int first = (league - 1) * kLeagueSize + 2 * i - 1;  // slots 1, 3, ... of the league
      // Home goals cycle 1, 2, 3, 0 with i, and away goals equal the league, so the lines of a
      // league can be told apart and swapped sides or leagues would show.
      matches[league][i] = {first + 1, first, i % 4, league};
    }
  }
  for (int league = 1; league <= 2; ++league) {
    SCOPED_TRACE(league);
    const LeagueRoundScreen screen = LeagueRoundTexts(*state, matches, league);
    EXPECT_EQ(screen.SwitchCaption, LeagueSwitchCaption(league));
    ASSERT_EQ(screen.Lines.size(), static_cast<std::size_t>(kMatchesPerLeagueRound));
    for (int i = 1; i <= kMatchesPerLeagueRound; ++i) {
      // Line i - 1 belongs to match i, so the screen keeps the order of the round's matches.
      const ScoreLine& line = screen.Lines[static_cast<std::size_t>(i - 1)];
      const RoundMatch& match = matches[league][i];
      EXPECT_EQ(line.Home, SlotShortName(*state, match.Home));
      EXPECT_EQ(line.Away, SlotShortName(*state, match.Away));
      EXPECT_EQ(line.HomeGoals, i % 4);
      EXPECT_EQ(line.AwayGoals, league);
    }
  }
}

TEST(RoundScreenTexts, CupLinesListTheStagesTiesByFullEntry) {
  auto state = NewGameState(20);
  const CupStage& quarterFinals = kCupStages[2];
  for (int t = quarterFinals.FirstTie; t <= quarterFinals.LastTie; ++t) {
    // Each quarter-final tie t pairs slot t - 20 with slot t, scored 3 to t % 3; for example, tie
    // 25 gives slots 5 and 25, 3 to 1.
    state->CupTies[t] = {static_cast<std::uint8_t>(t - 20), static_cast<std::uint8_t>(t), 3,
                         static_cast<std::uint8_t>(t % 3)};
  }
  const CupRoundScreen screen = CupRoundTexts(*state, quarterFinals);
  EXPECT_EQ(Rendered(screen.Caption), "Кубок России: 1/4 финала");
  ASSERT_EQ(screen.Lines.size(), 4u);
  for (int t = quarterFinals.FirstTie; t <= quarterFinals.LastTie; ++t) {
    const ScoreLine& line = screen.Lines[static_cast<std::size_t>(t - quarterFinals.FirstTie)];
    // Cup lines use the full club name, where the league lines above use the short one.
    EXPECT_EQ(line.Home, SlotClubName(*state, t - 20));
    EXPECT_EQ(line.Away, SlotClubName(*state, t));
    EXPECT_EQ(line.HomeGoals, 3);
    EXPECT_EQ(line.AwayGoals, t % 3);
  }
  state->CupTies[kCupStages[4].FirstTie] = {32, 1, 0, 1};
  const CupRoundScreen final = CupRoundTexts(*state, kCupStages[4]);
  EXPECT_EQ(Rendered(final.Caption), "Кубок России: финал");
  ASSERT_EQ(final.Lines.size(), 1u);
  EXPECT_EQ(final.Lines[0].Home, SlotClubName(*state, 32));
}

}  // namespace
}  // namespace turvel
