// The pre-match comparison in both modes, on games played without windows.
#include <gtest/gtest.h>

#include "SimulatedStates.h"
#include "TestContext.h"
#include "season/uInfo.h"

namespace turvel {
namespace {

// screens is declared first, so it is built before screen, which takes its context.
struct InfoFixture {
  explicit InfoFixture(GameState& game) : screens(game), screen(screens.context) {}
  TestContext screens;
  TfmInfo screen;
};

// Flattens a side in the order the screen lists it: name, league, place, every rating, then the
// tactic.
QStringList SideTexts(const PreMatchSide& side) {
  QStringList texts{ToQString(side.Name), ToQString(side.League), ToQString(side.Place)};
  for (const std::string& rating : side.Ratings) texts << ToQString(rating);
  return texts << ToQString(side.Tactic);
}

TEST(ComparisonScreen, BothModesShowTheCoresComparison) {
  /// A mode, the core's comparison it must show, and what the game needs first.
  struct Mode {
    ComparisonMode mode;
    PreMatchInfo (*expected)(const GameState&);
    void (*prepare)(GameState&, int round);
  };
  const Mode modes[] = {
      {ComparisonMode::League, LeaguePreMatchInfo, [](GameState&, int) {}},
      // The user's club is in the tie ahead: pick it for the cup mode.
      {ComparisonMode::Cup, CupPreMatchInfo,
       [](GameState& game, int round) { game.UserTeam = game.CupTies[NextCupStage(round)->FirstTie].TeamB; }},
  };
  // Rounds taken from early, middle and late in the season.
  for (int round : {1, 7, 16}) {
    SCOPED_TRACE(round);
    auto game = SimulatedGame(round);
    InfoFixture info(*game);
    EXPECT_EQ(info.screen.windowTitle(), QStringLiteral("Информация"));
    for (const Mode& m : modes) {
      SCOPED_TRACE(static_cast<int>(m.mode));
      // Runs before Fill and before the expected info is computed, so the screen and the core see
      // the same state.
      m.prepare(*game, round);
      info.screen.Fill(m.mode);
      const PreMatchInfo expected = m.expected(*game);
      EXPECT_EQ(info.screen.TopLine(), ToQString(Rendered(expected.TopLine)));
      // Both sides must exist before they are dereferenced below.
      ASSERT_TRUE(expected.Home && expected.Guest);
      EXPECT_EQ(info.screen.Side(0), SideTexts(*expected.Home));
      EXPECT_EQ(info.screen.Side(1), SideTexts(*expected.Guest));
    }
  }
}

TEST(ComparisonScreen, OutOfTheCupOnlyTheTopLineChanges) {
  auto game = SimulatedGame(12);
  InfoFixture info(*game);
  const QStringList initial = info.screen.Side(0);
  // Before any Fill, the sides hold fixed starting texts.
  EXPECT_EQ(initial.mid(0, 4), QStringList({"Хозяин", "Первая", "1", "7.7"}));
  EXPECT_EQ(info.screen.Side(1).mid(0, 3), QStringList({"Гость", "Первая", "2"}));
  info.screen.Fill(ComparisonMode::League);
  const QStringList home = info.screen.Side(0), guest = info.screen.Side(1);
  int out = 1;
  while (UserCupTie(*game) != 0) game->UserTeam = static_cast<std::uint8_t>(out++);
  info.screen.Fill(ComparisonMode::Cup);
  // The top line still names the stage, while both sides keep the league values.
  EXPECT_EQ(info.screen.TopLine(), QStringLiteral("Кубок России :  1/4 финала"));
  EXPECT_EQ(info.screen.Side(0), home);
  EXPECT_EQ(info.screen.Side(1), guest);
}

TEST(ComparisonScreen, AfterTheLastRoundNothingButTheTopLine) {
  auto game = SimulatedGame(kRoundsPerSeason + 1);
  InfoFixture info(*game);
  const QStringList initial = info.screen.Side(0);
  info.screen.Fill(ComparisonMode::League);
  EXPECT_EQ(info.screen.TopLine(), ToQString(Rendered(LeaguePreMatchInfo(*game).TopLine)));
  // After the last round, a league Fill leaves the sides at their starting texts.
  EXPECT_EQ(info.screen.Side(0), initial);
  info.screen.Fill(ComparisonMode::Cup);
  // In cup mode, nothing follows the cup name, so the top line ends with no stage.
  EXPECT_EQ(info.screen.TopLine(), QStringLiteral("Кубок России :  "));
}

}  // namespace
}  // namespace turvel
