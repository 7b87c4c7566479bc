// The pre-match comparison in both modes, on games played without windows.
#include <gtest/gtest.h>

#include "FakeSound.h"
#include "SimulatedStates.h"
#include "season/uInfo.h"
#include "widgets/ScreenContext.h"

namespace turvel {
namespace {

// The members are built in declaration order: sound and switches exist before the context that
// refers to them, and the context exists before the screen built from it. Moving the context or
// screen above them would hand the screen references to unbuilt members.
struct InfoFixture {
  explicit InfoFixture(GameState& game) : context{game, switches, sound, {}}, screen(context) {}
  FakeSound sound;
  Switches switches;
  ScreenContext context;
  TfmInfo screen;
};

// Builds the texts one side column must show, in this order: name, league, place, each rating in
// turn, then the tactic.
QStringList SideTexts(const PreMatchSide& side) {
  QStringList texts{ToQString(side.Name), ToQString(side.League), ToQString(side.Place)};
  for (const std::string& rating : side.Ratings) texts << ToQString(rating);
  return texts << ToQString(side.Tactic);
}

// For each of rounds 1, 7 and 16, both fills must match what the core's pre-match functions
// compute for the same game state.
TEST(ComparisonScreen, BothModesShowTheCoresComparison) {
  for (int round : {1, 7, 16}) {
    SCOPED_TRACE(round);
    auto game = SimulatedGame(round);
    InfoFixture info(*game);
    // The title is checked before any Fill, so constructing the screen must already set it.
    EXPECT_EQ(info.screen.windowTitle(), QStringLiteral("Информация"));
    info.screen.Fill(ComparisonMode::League);
    const PreMatchInfo league = LeaguePreMatchInfo(*game);
    EXPECT_EQ(info.screen.TopLine(), ToQString(league.TopLine));
    ASSERT_TRUE(league.Home && league.Guest);
    EXPECT_EQ(info.screen.Side(0), SideTexts(*league.Home));
    EXPECT_EQ(info.screen.Side(1), SideTexts(*league.Guest));

    // The user's club is in the tie ahead: pick it for the cup mode.
    game->UserTeam = game->CupTies[NextCupStage(round)->FirstTie].TeamB;
    // The cup info is taken for the current user club, so it is read only after the user has been
    // moved into the next stage's first tie.
    info.screen.Fill(ComparisonMode::Cup);
    const PreMatchInfo cup = CupPreMatchInfo(*game);
    EXPECT_EQ(info.screen.TopLine(), ToQString(cup.TopLine));
    ASSERT_TRUE(cup.Home && cup.Guest);
    EXPECT_EQ(info.screen.Side(0), SideTexts(*cup.Home));
    EXPECT_EQ(info.screen.Side(1), SideTexts(*cup.Guest));
  }
}

// In round 12, a user club with no cup tie must leave both side columns as the league fill left
// them; only the stage line changes.
TEST(ComparisonScreen, OutOfTheCupOnlyTheTopLineChanges) {
  auto game = SimulatedGame(12);
  InfoFixture info(*game);
  // Before any Fill, the screen already shows sides. Here the first four texts are checked against
  // fixed values.
  const QStringList initial = info.screen.Side(0);
  EXPECT_EQ(initial.mid(0, 4), QStringList({"Хозяин", "Первая", "1", "7.7"}));
  EXPECT_EQ(info.screen.Side(1).mid(0, 3), QStringList({"Гость", "Первая", "2"}));
  info.screen.Fill(ComparisonMode::League);
  const QStringList home = info.screen.Side(0), guest = info.screen.Side(1);
  // Team numbers are tried in turn, starting at 1, until UserCupTie reports 0 for one of them.
  int out = 1;
  while (UserCupTie(*game) != 0) game->UserTeam = static_cast<std::uint8_t>(out++);
  info.screen.Fill(ComparisonMode::Cup);
  EXPECT_EQ(info.screen.TopLine(), QStringLiteral("Кубок России :  1/4 финала"));
  EXPECT_EQ(info.screen.Side(0), home);
  EXPECT_EQ(info.screen.Side(1), guest);
}

// Past the final round, a league fill updates only the top line. A cup fill leaves the top line as
// the bare competition prefix.
TEST(ComparisonScreen, AfterTheLastRoundNothingButTheTopLine) {
  auto game = SimulatedGame(kRoundsPerSeason + 1);
  InfoFixture info(*game);
  const QStringList initial = info.screen.Side(0);
  info.screen.Fill(ComparisonMode::League);
  EXPECT_EQ(info.screen.TopLine(), ToQString(LeaguePreMatchInfo(*game).TopLine));
  EXPECT_EQ(info.screen.Side(0), initial);
  info.screen.Fill(ComparisonMode::Cup);
  EXPECT_EQ(info.screen.TopLine(), QStringLiteral("Кубок России :  "));
}

}  // namespace
}  // namespace turvel
