// The club history and the position graph, on games played without windows
// and on a loaded game holding all eleven seasons.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <algorithm>

#include "AccessibleTree.h"
#include "AllScreens.h"
#include "FakeSound.h"
#include "ModalDriver.h"
#include "SimulatedStates.h"
#include "TabChain.h"
#include "shell/ClubHistory.h"
#include "season/uGraphMonitor.h"
#include "season/uSt.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "menu/ScreenSet.h"
#include "widgets/HoverLabel.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"
#include "text/CoreText.h"

namespace turvel {
namespace {

/// The directory the year labels open the graph through.
struct HistoryFixture : AllScreens {
  using AllScreens::AllScreens;
  // Bound once when the fixture is built, so each test works on the screen set's single club
  // history screen.
  TfmSt& screen = screens.ClubHistory();
};

// Compares the displayed content only; row positions are not compared. The ASSERT on row counts
// stops the loop before it could index past the shorter list.
void ExpectSameHistory(const ClubHistory& shown, const ClubHistory& expected) {
  EXPECT_EQ(Rendered(shown.Heading), Rendered(expected.Heading));
  EXPECT_EQ(shown.YearVisible, expected.YearVisible);
  ASSERT_EQ(shown.Rows.size(), expected.Rows.size());
  for (std::size_t r = 0; r < shown.Rows.size(); ++r) {
    EXPECT_EQ(shown.Rows[r].League, expected.Rows[r].League);
    EXPECT_EQ(shown.Rows[r].Place, expected.Rows[r].Place);
    EXPECT_EQ(shown.Rows[r].PlaceIsCup, expected.Rows[r].PlaceIsCup);
    EXPECT_EQ(shown.Rows[r].Cup, expected.Rows[r].Cup);
    EXPECT_EQ(shown.Rows[r].CupIsPicture, expected.Rows[r].CupIsPicture);
  }
}

TEST(HistoryScreen, FirstSeasonShowsOneRowWithTheProvisionalSummary) {
  auto game = SimulatedGame(12);
  // The copy is taken before the screen fills, so the same summary can be written into an
  // untouched state and compared with the one the screen wrote.
  auto expected = CopyOf(*game);
  const int position = UserStandingPosition(*game);
  HistoryFixture history(*game);
  history.screen.Fill(position);
  // Opening wrote the running season's summary: the standing and the cup run so far.
  const ClubHistory written = ShowClubHistory(*expected, position);
  // Both states must match after each has written the running season's summary.
  EXPECT_TRUE(SameGame(*game, *expected));
  ExpectSameHistory(history.screen.Shown(), written);
  ASSERT_EQ(history.screen.Shown().Rows.size(), 1u);
  // The place is the standing position with kLeagueSize taken off.
  EXPECT_EQ(history.screen.Shown().Rows[0].Place, std::to_string(position - kLeagueSize));
  EXPECT_TRUE(history.screen.YearLabel(0)->isVisibleTo(&history.screen));
  // Only the first season's year label shows; the other labels stay hidden.
  for (int s = 1; s < kSeasonCount; ++s) EXPECT_FALSE(history.screen.YearLabel(s)->isVisibleTo(&history.screen));
  // Rendering the screen runs its painting code.
  history.screen.grab();
}

TEST(HistoryScreen, YearLabelsLightUpAndOpenTheGraphOfTheirSeason) {
  // A game in its third season, so the history holds three rows and label s stands for year 2001 +
  // s.
  auto game = SimulatedGame(17, kFirstSeasonYear + 2);
  HistoryFixture history(*game);
  const int position = UserStandingPosition(*game);
  bool graphShown = false;
  WhenShown<TfmSt>([&](TfmSt& screen) {
    ExpectSameHistory(screen.Shown(), ClubHistoryContent(*game, position));
    EXPECT_EQ(screen.Shown().Rows.size(), 3u);
    // Hovering label 1 selects 2002 and colours only that label as a link. Moving to an empty
    // point clears the year to 0 and restores the list colour.
    QTest::mouseMove(screen.YearLabel(1));
    EXPECT_EQ(screen.GraphYear(), 2002);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(screen.YearLabel(s)->TextColor(), s == 1 ? kLinkBlue : kListText) << s;
    QTest::mouseMove(&screen, {300, 390});
    EXPECT_EQ(screen.GraphYear(), 0);
    EXPECT_EQ(screen.YearLabel(1)->TextColor(), kListText);

    // Registered before the press because the graph is modal and the press returns only once the
    // handler has closed it.
    WhenShown<TfmGraphMonitor>([&](TfmGraphMonitor& graph) {
      graphShown = true;
      EXPECT_EQ(graph.windowTitle(), QStringLiteral("Графики"));
      const PositionGraph expected = BuildPositionGraph(*game, position, 2002);
      EXPECT_EQ(Rendered(graph.Shown().Heading), Rendered(expected.Heading));
      EXPECT_EQ(Rendered(graph.Shown().YearLine), "в 2002 году");
      EXPECT_EQ(graph.Shown().Curve, expected.Curve);
      // A finished season: the starting point plus all 30 rounds.
      EXPECT_EQ(graph.Shown().Curve.size(), 31u);  // the start and all 30 rounds of a finished season
      graph.grab();
      QTest::mouseClick(graph.CloseButton(), Qt::LeftButton);
    });
    history.sound.Calls.clear();
    QTest::mousePress(screen.YearLabel(1), Qt::LeftButton);
    // The press plays Inverse first, then Click.
    EXPECT_EQ(history.sound.Calls, QStringList({"PlaySound Inverse", "PlaySound Click"}));
    QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
  });
  // Opens the screen modally; the WhenShown handler runs inside this call.
  history.screen.Open(position);
  EXPECT_TRUE(graphShown);
}

TEST(HistoryScreen, TheRowsAreWalkedCellByCellWithTheirHeadsAndEnterOpensTheSeasonsGraph) {
  auto game = SimulatedGame(17, kFirstSeasonYear + 2);
  HistoryFixture history(*game);
  const int position = UserStandingPosition(*game);
  const ClubHistory expected = ClubHistoryContent(*game, position);
  int graphYear = 0;
  WhenShown<TfmSt>([&](TfmSt& screen) {
    // The checks stop at the first fatal failure; the screen closes either way.
    [&] {
      // FocusedCell gives the cell text, its column head and its row's year.
      GameTable* view = screen.Table();
      QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
      EXPECT_EQ(table->text(QAccessible::Name), Translated(expected.Heading));
      QAccessibleTableInterface* cells = table->tableInterface();
      ASSERT_NE(cells, nullptr);
      ASSERT_EQ(cells->rowCount(), 3);
      const QStringList heads{"Год", "Лига", "Место", "Кубок"};
      for (int c = 0; c < 4; ++c) EXPECT_EQ(cells->columnDescription(c), heads[c]);
      // The year labels are the mouse's way to a graph, the table the keyboard's: one Tab stop.
      const std::vector<QWidget*> stops = ExpectTabChainInReadingOrder(screen);
      for (int s = 0; s < kSeasonCount; ++s) {
        // No year label may appear among the Tab stops.
        EXPECT_EQ(std::count(stops.begin(), stops.end(), screen.YearLabel(s)), 0) << s;
      }
      ASSERT_TRUE(TabTo(screen, view));
      // Ctrl+Home moves to the first cell.
      QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
      EXPECT_EQ(FocusedCell(table), QStringList({"2001", "Год", "2001"}));
      QTest::keyClick(view, Qt::Key_Right);
      EXPECT_EQ(FocusedCell(table), QStringList({Translated("ClubHistory", expected.Rows[0].League), "Лига", "2001"}));
      QTest::keyClick(view, Qt::Key_Down);
      QTest::keyClick(view, Qt::Key_Right);
      const HistoryRow& second = expected.Rows[1];
      EXPECT_EQ(FocusedCell(table),
                QStringList({second.PlaceIsCup ? QStringLiteral("Чемпион") : ToQString(second.Place), "Место", "2002"}));
      QTest::keyClick(view, Qt::Key_End);
      EXPECT_EQ(FocusedCell(table).value(1), "Кубок");
      EXPECT_EQ(FocusedCell(table).value(0),
                second.CupIsPicture ? QStringLiteral("Обладатель кубка") : Translated("ClubHistory", second.Cup));
      WhenShown<TfmGraphMonitor>([&](TfmGraphMonitor& graph) {
        // Only a 2002 graph can have 31 points here, since that season is finished; any other
        // graph records -1 and fails the check after Open.
        graphYear = graph.Shown().Curve.size() == 31u ? 2002 : -1;
        QTest::keyClick(&graph, Qt::Key_Escape);
      });
      // Return on the 2002 row opens that season's graph; when the graph closes, focus must be
      // back on the table.
      QTest::keyClick(view, Qt::Key_Return);
      EXPECT_EQ(screen.focusWidget(), view) << "back on the row after the graph";
    }();
    QTest::keyClick(&screen, Qt::Key_Escape);
  });
  OnToTheKeyboard();
  history.screen.Open(position);
  EXPECT_EQ(graphYear, 2002);
  BackToTheMouse();
}

TEST(GraphScreen, ThePlaceAfterEachRoundIsWalkedWithItsRoundAndItsHead) {
  auto game = SimulatedGame(17, kFirstSeasonYear + 2);
  HistoryFixture history(*game);
  TfmGraphMonitor& graph = history.screens.HistoryGraph();
  const int position = UserStandingPosition(*game);
  // 2003 is the running season, in which 16 rounds have been played.
  graph.Fill(position, 2003);
  const PositionGraph expected = BuildPositionGraph(*game, position, 2003);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(graph.Table());
  EXPECT_EQ(table->text(QAccessible::Name), Translated(expected.Heading) + " " + Translated(expected.YearLine));
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  // The table always holds one row per round of a season, whether or not the round has been
  // played.
  ASSERT_EQ(cells->rowCount(), kRoundsPerSeason);
  EXPECT_EQ(cells->columnDescription(0), "Тур");
  EXPECT_EQ(cells->columnDescription(1), "Место");
  for (int round = 1; round <= kRoundsPerSeason; ++round) {
    EXPECT_EQ(cells->cellAt(round - 1, 0)->text(QAccessible::Name), QString::number(round));
    // Sixteen rounds played this season: their places, then empty cells.
    const QString place = cells->cellAt(round - 1, 1)->text(QAccessible::Name);
    EXPECT_EQ(place, ToQString(expected.PlaceAfterRound[static_cast<std::size_t>(round - 1)])) << round;
    EXPECT_EQ(place.isEmpty(), round > 16) << round;
  }
  graph.Table()->setFocus(Qt::TabFocusReason);
  // Row 4 is round 5, which is why the row's year cell reads "5".
  graph.Table()->SetCurrentRow(4);
  QTest::keyClick(graph.Table(), Qt::Key_Right);
  EXPECT_EQ(FocusedCell(table), QStringList({ToQString(expected.PlaceAfterRound[4]), "Место", "5"}));
}

TEST(GraphScreen, TheRunningSeasonStopsAtTheLastRoundPlayed) {
  auto game = SimulatedGame(17, kFirstSeasonYear + 2);
  HistoryFixture history(*game);
  TfmGraphMonitor& graph = history.screens.HistoryGraph();
  graph.Fill(UserStandingPosition(*game), 2003);
  // The starting point plus rounds 1 to 16; the unplayed rounds add no points.
  EXPECT_EQ(graph.Shown().Curve.size(), 17u);  // the start and rounds 1..16
  EXPECT_EQ(graph.Shown().Axes.size(), 2u);
  EXPECT_EQ(graph.Shown().Grid.size(), 45u);
}

TEST(GraphScreen, TheCurveIsAPlainLineOnePixelWide) {
  auto game = SimulatedGame(17, kFirstSeasonYear + 2);
  const int position = UserStandingPosition(*game);
  auto& places = game->PositionHistory[game->ClubOf(game->StandingOrder[position])][1];
  // Worked: 17 * 5 + 70 = 155, which is why each sampled column must have the curve's colour at y
  // 155.
  places.fill(5);  // fifth all through 2001: a level line at y = 17 * 5 + 70
  HistoryFixture history(*game);
  TfmGraphMonitor& graph = history.screens.HistoryGraph();
  graph.Fill(position, 2001);
  const QImage image = graph.grab().toImage();
  for (int x : {75, 300, 540}) {  // between the rounds' grid lines
    int lime = 0;
    // Counts pixels of the curve colour down the column; exactly one means the line is one pixel
    // wide and not smoothed into neighbouring pixels.
    for (int y = 60; y < 350; ++y) lime += image.pixelColor(x, y) == ToQColor(PositionGraph::kCurveColour);
    EXPECT_EQ(lime, 1) << x;
    EXPECT_EQ(image.pixelColor(x, 155), ToQColor(PositionGraph::kCurveColour)) << x;
  }
}

TEST(HistoryScreen, ElevenSeasonsOfALoadedGameShowWithoutOverlap) {
  auto game = SimulatedGame(1);
  // Round kRoundsPerSeason + 1 of 2011: a loaded game whose eleventh season has ended.
  game->SeasonYear = 2011;
  game->CurrentRound = kRoundsPerSeason + 1;
  const int club = game->ClubOf(game->StandingOrder[1]);
  for (int s = 1; s <= kSeasonCount; ++s) {
    // Champion with the cup in odd years, last of the first league in even ones.
    const bool odd = s % 2 == 1;
    // For example, s = 2 stores {2002, 32, 16, 0}, which the second row shows as place "16".
    game->SeasonHistory[club][s] = {2000 + s, odd ? 1 : 32, odd ? 1 : 16, static_cast<std::uint8_t>(odd), {}};
  }
  HistoryFixture history(*game);
  history.screen.Fill(1);
  const ClubHistory& shown = history.screen.Shown();
  ASSERT_EQ(shown.Rows.size(), 11u);
  for (int s = 0; s < kSeasonCount; ++s) {
    const HoverLabel* label = history.screen.YearLabel(s);
    EXPECT_TRUE(label->isVisibleTo(&history.screen));
    // Each label sits level with its row and clear of the close button.
    EXPECT_EQ(label->geometry().top(), shown.Rows[static_cast<std::size_t>(s)].Top);
    EXPECT_FALSE(label->geometry().intersects(history.screen.CloseButton()->geometry()));
  }
  EXPECT_TRUE(shown.Rows[0].PlaceIsCup);
  EXPECT_EQ(shown.Rows[1].Place, "16");
  // s = 11 is stored as a champion year, yet this row does not show the cup place, so the running
  // season's row is not taken from SeasonHistory.
  EXPECT_FALSE(shown.Rows[10].PlaceIsCup);  // the running season's row shows its number
  history.screen.grab();
}

}  // namespace
}  // namespace turvel
