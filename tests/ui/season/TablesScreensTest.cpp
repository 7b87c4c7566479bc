// The tables hub and the screens it leads to, on games played without windows
// up to chosen moments: what they show equals the core's views, the links and
// selectors lead where they should, and showing them changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "AllScreens.h"
#include "FakeSound.h"
#include "ModalDriver.h"
#include "SimulatedStates.h"
#include "club/uTeamInfo.h"
#include "data/LeagueData.h"
#include "data/SoundNames.h"
#include "season/uInfo.h"
#include "menu/ScreenSet.h"
#include "season/LeagueRound.h"
#include "season/LeagueViews.h"
#include "season/uCalendar.h"
#include "season/uGames.h"
#include "season/uKubok.h"
#include "season/uSelectTable.h"
#include "season/uTables.h"
#include "season/uSt.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "widgets/HoverLabel.h"
#include "widgets/ScreenContext.h"

namespace turvel {
namespace {

// Wraps ToQString so that UTF-8 text from the core's views can be compared directly with widget
// text in the expectations below.
QString Text(std::string_view utf8) { return ToQString(utf8); }

/// The hub over one game, from the screen set the main menu makes.
struct Hub : AllScreens {
  using AllScreens::AllScreens;
  // Binds to the hub inside the base's screen set, so the hub and every screen it leads to share
  // the one game and the one fake sound that the base sets up.
  TfmSelectTable& screen = screens.TablesHub();
};

/// Opens the hub, presses `link` and runs `act` on the screen of type T it
/// opens; `act` must close that screen. Then the hub is closed too.
template <typename T>
void FromHub(Hub& hub, TablesLink link, std::function<void(T&)> act) {
  // Set only by the handler for T, so a link that opens some other screen, or nothing at all,
  // fails the check after Open returns.
  bool reached = false;
  // The outer handler runs once the hub is showing. It registers the handler for T before pressing
  // the link, so that handler is already waiting when the link opens T.
  WhenShown<TfmSelectTable>([&](TfmSelectTable& screen) {
    WhenShown<T>([&](T& opened) {
      reached = true;
      act(opened);
    });
    // Links are pressed rather than clicked, as in the other tests. The close click that follows
    // only runs after the handler has dealt with T, which then lets hub.screen.Open() return.
    QTest::mousePress(screen.Link(link), Qt::LeftButton);
    QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
  });
  // Blocks until the hub is closed by the outer handler.
  hub.screen.Open();
  EXPECT_TRUE(reached);
}

// Every screen here closes through its "X" button. Tests that check sounds expect a "PlaySound
// Click" from each call.
void Close(GameScreen& screen) { QTest::mouseClick(screen.CloseButton(), Qt::LeftButton); }

/// The middle of cell (row, column) of a table, 0-based, in its rows area.
QPoint CellPoint(const GameTable& table, int row, int column) { return table.CellRect(row, column).center(); }

/// The hub over a game in round 12: eleven rounds, the 1/16 and 1/8 finals
/// played, the 1/4 finals drawn.
class RoundTwelve : public testing::Test {
 protected:
  // Declared before hub so that the game exists when hub is built over *game, because members are
  // constructed in declaration order.
  std::unique_ptr<GameState> game = SimulatedGame(12);
  Hub hub{*game};
};

// For each round, the hub's date line and links must equal the core's TablesHubDateLine and
// TablesHubLinks, both their text and whether they are enabled.
TEST(TablesHub, DateLineAndLinksFollowTheCore) {
  for (int round : {1, 12, 31}) {
    auto game = SimulatedGame(round);
    Hub hub(*game);
    // Fill reads the game, so the date line and links are only meaningful after it has run.
    hub.screen.Fill();
    SCOPED_TRACE(round);
    EXPECT_EQ(hub.screen.windowTitle(), QStringLiteral("Таблицы"));
    EXPECT_EQ(hub.screen.DateLine(), Text(Rendered(TablesHubDateLine(*game))));
    for (const HubLink& link : TablesHubLinks(*game)) {
      EXPECT_EQ(hub.screen.Link(link.Link)->text(), Text(link.Text));
      EXPECT_EQ(hub.screen.Link(link.Link)->isEnabled(), link.Enabled) << link.Text;
    }
  }
  auto first = SimulatedGame(1);
  Hub atStart(*first);
  atStart.screen.Fill();
  // Before any round is played, the date line is the date of round 1 of the first season.
  EXPECT_EQ(atStart.screen.DateLine(), Text(Rendered(RoundDateText(1, 2001))));
  auto last = SimulatedGame(kRoundsPerSeason + 1);
  Hub afterLast(*last);
  afterLast.screen.Fill();
  // After the last round there is no round date, so only the year is shown and the league match
  // link is disabled.
  EXPECT_EQ(afterLast.screen.DateLine(), QStringLiteral("2001-й год"));
  EXPECT_FALSE(afterLast.screen.Link(TablesLink::LeagueMatch)->isEnabled());
}

TEST(TablesHub, CupMatchLinkOnlyWhileTheUsersClubIsInTheStageAhead) {
  auto game = SimulatedGame(12);  // the 1/4 finals are ahead: ties 25..28
  // A club that is surely in the stage ahead: team A of the first 1/4-final tie.
  const int inCup = game->CupTies[25].TeamA;
  // Counts up from slot 1 to the first slot found in none of ties 25..28. For example, if slot 1
  // is in tie 26 and slot 2 is in none, out becomes 2.
  int out = 1;
  while (out == game->CupTies[25].TeamA || out == game->CupTies[25].TeamB || out == game->CupTies[26].TeamA ||
         out == game->CupTies[26].TeamB || out == game->CupTies[27].TeamA || out == game->CupTies[27].TeamB ||
         out == game->CupTies[28].TeamA || out == game->CupTies[28].TeamB) {
    ++out;
  }
  // The hub is built before UserTeam changes. Each Fill re-reads the game, so both settings are
  // seen.
  Hub hub(*game);
  game->UserTeam = static_cast<std::uint8_t>(inCup);
  hub.screen.Fill();
  EXPECT_TRUE(hub.screen.Link(TablesLink::CupMatch)->isEnabled());
  game->UserTeam = static_cast<std::uint8_t>(out);
  hub.screen.Fill();
  EXPECT_FALSE(hub.screen.Link(TablesLink::CupMatch)->isEnabled());
  // A disabled link does nothing when pressed.
  hub.sound.Calls.clear();
  // Pressing a disabled link must not even play the link's sound.
  QTest::mousePress(hub.screen.Link(TablesLink::CupMatch), Qt::LeftButton);
  EXPECT_TRUE(hub.sound.Calls.isEmpty());
}

TEST_F(RoundTwelve, TablesHubLinksOpenTheirScreensWithTheRightSelectors) {
  FromHub<TfmTables>(hub, TablesLink::TopLeague, [](TfmTables& tables) {
    // TopLeague opens league 1 and FirstLeague opens league 2, the same numbering that Fill and
    // LeagueTableOf use.
    EXPECT_EQ(tables.League(), 1);
    Close(tables);
  });
  FromHub<TfmTables>(hub, TablesLink::FirstLeague, [](TfmTables& tables) {
    EXPECT_EQ(tables.League(), 2);
    Close(tables);
  });
  FromHub<TfmCalendar>(hub, TablesLink::Calendar, [&](TfmCalendar& calendar) {
    EXPECT_EQ(calendar.Title(), Text(Rendered(CalendarOf(*game, game->UserTeam).Title)));
    Close(calendar);
  });
  FromHub<TfmKubok>(hub, TablesLink::Cup, [](TfmKubok& kubok) {
    EXPECT_EQ(kubok.Caption(), QStringLiteral("Кубок России: 1/16 финала"));
    Close(kubok);
  });
  FromHub<TfmInfo>(hub, TablesLink::LeagueMatch, [&](TfmInfo& info) {
    EXPECT_EQ(info.TopLine(), Text(Rendered(LeaguePreMatchInfo(*game).TopLine)));
    Close(info);
  });
  // Team B of the first 1/4-final tie makes the user's club one that is in the stage ahead, so the
  // CupMatch link is enabled and its comparison names the 1/4 finals.
  game->UserTeam = game->CupTies[25].TeamB;
  FromHub<TfmInfo>(hub, TablesLink::CupMatch, [&](TfmInfo& info) {
    EXPECT_EQ(info.TopLine(), QStringLiteral("Кубок России :  1/4 финала"));
    Close(info);
  });
  // Cleared so that only the sounds from this one trip through the statistics link are counted.
  hub.sound.Calls.clear();
  FromHub<TfmSt>(hub, TablesLink::Statistics, [&](TfmSt& history) {
    // The history opens at the user's club's standing position, not at its slot.
    EXPECT_EQ(Rendered(history.Shown().Heading),
              Rendered(ClubHistoryContent(*game, UserStandingPosition(*game)).Heading));
    Close(history);
  });
  // The link, the history's "X", the hub's "X".
  EXPECT_EQ(hub.sound.Calls, QStringList({"PlaySound Click", "PlaySound Click", "PlaySound Click"}));
}

// Before round 1 every count is zero, so the rows fall back to slot order. In league 2, row r
// shows slot r + kLeagueSize: row 1 shows slot kLeagueSize + 1.
TEST(LeagueTableScreen, BeforeTheFirstRoundClubsStandInSlotOrderWithNothing) {
  auto game = SimulatedGame(1);
  Hub hub(*game);
  TfmTables& tables = hub.screens.LeagueTable();
  tables.Fill(2);
  for (int row = 1; row <= kLeagueSize; ++row) {
    EXPECT_EQ(tables.Row(row), QStringList({QString::number(row), Text(SlotClubName(*game, row + kLeagueSize)), "0",
                                            "0", "0", "0-0", "0"}));
  }
}

// The hover checks use 0-based cells. CellPoint(2, 1) is the third row's name, so only
// NameColor(3) turns blue, while column 6 (points) lights nothing.
TEST_F(RoundTwelve, LeagueTableScreenRowsEqualTheTableAndNamesLightUpUnderTheMouse) {
  TfmTables& tables = hub.screens.LeagueTable();
  for (int league : {1, 2}) {
    tables.Fill(league);
    const LeagueTable expected = LeagueTableOf(*game, league);
    for (int row = 1; row <= kLeagueSize; ++row) {
      // Rows are 1-based on the screen and 0-based in the core's table.
      const LeagueTableRow& r = expected.Rows[static_cast<std::size_t>(row - 1)];
      EXPECT_EQ(tables.Row(row), QStringList({Text(r.Number), Text(r.Club), Text(r.Won), Text(r.Drawn), Text(r.Lost),
                                              Text(r.Goals), Text(r.Points)}));
    }
  }
  EXPECT_EQ(tables.ResultsLink()->text(), QStringLiteral("Результаты игр"));
  tables.show();  // the mouse reaches only a window on the screen
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tables));
  QWidget* rows = tables.Table()->viewport();
  QTest::mouseMove(rows, CellPoint(*tables.Table(), 2, 1));
  for (int row = 1; row <= kLeagueSize; ++row) EXPECT_EQ(tables.NameColor(row), row == 3 ? kLinkBlue : kListText) << row;
  QTest::mouseMove(rows, CellPoint(*tables.Table(), 2, 6));  // the same row's points are no link
  for (int row = 1; row <= kLeagueSize; ++row) EXPECT_EQ(tables.NameColor(row), kListText) << row;
  QTest::mouseMove(rows, CellPoint(*tables.Table(), 5, 1));
  EXPECT_EQ(tables.NameColor(6), kLinkBlue);
  // A point outside the table's rows, which must clear every highlight.
  QTest::mouseMove(&tables, {300, 395});
  for (int row = 1; row <= kLeagueSize; ++row) EXPECT_EQ(tables.NameColor(row), kListText);
  QTest::mouseMove(tables.ResultsLink());
  EXPECT_EQ(tables.ResultsLink()->TextColor(), kLinkRed);
  // Hidden again because it was shown only to receive mouse events.
  tables.hide();
}

TEST(LeagueTableScreen, AClubNameOpensThatClubAndTheLinkOpensTheGrid) {
  auto game = SimulatedGame(12);
  // An untouched copy, so the expected club name comes from a game that the screens cannot have
  // altered.
  auto expected = CopyOf(*game);
  Hub hub(*game);
  TfmTables& tables = hub.screens.LeagueTable();
  tables.Fill(2);
  bool clubShown = false;
  WhenShown<TfmTeamInfo>([&](TfmTeamInfo& info) {
    clubShown = true;
    // Row 4 of the first league is standing position 20, not slot 20.
    EXPECT_EQ(info.ClubName(), Text(CreateInfoTable(*expected, 20).ClubName));
    Close(info);
  });
  hub.sound.Calls.clear();
  // Cell (3, 1) is the fourth row's name column.
  QTest::mousePress(tables.Table()->viewport(), Qt::LeftButton, {}, CellPoint(*tables.Table(), 3, 1));
  EXPECT_TRUE(clubShown);
  // value(0) yields an empty string when nothing played, so a silent click fails this check rather
  // than reading out of range.
  EXPECT_EQ(hub.sound.Calls.value(0), QStringLiteral("PlaySound Inverse"));
  // Only the name answers the mouse: a click on the row's points opens nothing.
  clubShown = false;
  hub.sound.Calls.clear();
  QTest::mousePress(tables.Table()->viewport(), Qt::LeftButton, {}, CellPoint(*tables.Table(), 3, 6));
  EXPECT_FALSE(clubShown);
  EXPECT_TRUE(hub.sound.Calls.isEmpty());

  bool gridShown = false;
  WhenShown<TfmGames>([&](TfmGames& grid) {
    gridShown = true;
    EXPECT_EQ(grid.Shown().Title, "Результаты игр в Первой лиге");
    Close(grid);
  });
  hub.sound.Calls.clear();
  QTest::mousePress(tables.ResultsLink(), Qt::LeftButton);
  EXPECT_TRUE(gridShown);
  // One click for the results link and one for the grid's "X".
  EXPECT_EQ(hub.sound.Calls, QStringList({"PlaySound Click", "PlaySound Click"}));
}

TEST(LeagueTableScreen, SpaceOrEnterOnAnyCellOfARowOpensThatRowsClubAsAClickOnItsNameDoes) {
  auto game = SimulatedGame(12);
  auto expected = CopyOf(*game);
  Hub hub(*game);
  TfmTables& tables = hub.screens.LeagueTable();
  tables.Fill(2);
  // Covers the number column, the points column and the name column, with each of the three keys,
  // so the key works whatever cell of the row is current.
  for (const auto& [key, column] : {std::pair{Qt::Key_Return, 0}, std::pair{Qt::Key_Space, 6}, std::pair{Qt::Key_Enter, 1}}) {
    SCOPED_TRACE(column);
    QString shown;
    WhenShown<TfmTeamInfo>([&](TfmTeamInfo& info) {
      shown = info.ClubName();
      Close(info);
    });
    // Row 3 of the model is the fourth row, the same row the mouse test clicked.
    tables.Table()->setCurrentIndex(tables.Table()->Model().index(3, column));
    hub.sound.Calls.clear();
    QTest::keyClick(tables.Table(), key);
    // Row 4 of the first league is standing position 20.
    EXPECT_EQ(shown, Text(CreateInfoTable(*expected, 20).ClubName));
    EXPECT_EQ(hub.sound.Calls.value(0), QStringLiteral("PlaySound Inverse"));
  }
}

TEST_F(RoundTwelve, ResultsGridScreenFirstLeagueStartsAtSlot17AndShowsThePlayedMatches) {
  TfmGames& grid = hub.screens.ResultsGrid();
  grid.Fill(2);
  const ResultsGrid expected = ResultsGridOf(*game, 2);
  EXPECT_EQ(grid.Shown().Clubs, expected.Clubs);
  EXPECT_EQ(grid.Shown().Cells, expected.Cells);
  EXPECT_EQ(grid.Shown().Clubs[0], SlotClubName(*game, 17));
  int played = 0;
  for (int h = 1; h <= kLeagueSize; ++h) {
    // A club never plays itself, so the diagonal stays blank.
    EXPECT_EQ(grid.Shown().Cells[static_cast<std::size_t>(h - 1)][static_cast<std::size_t>(h - 1)], "");
    for (int a = 1; a <= kLeagueSize; ++a) {
      const MatchResult& result = game->LeagueResults[2][h][a];
      // Only played matches have a score. The other cells are covered by the comparison with
      // ResultsGridOf above.
      if (result.Played != 1) continue;
      ++played;
      EXPECT_EQ(grid.Shown().Cells[static_cast<std::size_t>(h - 1)][static_cast<std::size_t>(a - 1)],
                std::to_string(result.HomeGoals) + "-" + std::to_string(result.AwayGoals));
    }
  }
  EXPECT_EQ(played, 11 * kMatchesPerLeagueRound);  // rounds 1..11
  // Renders the grid to a pixmap, which runs its paint code offscreen.
  grid.grab();  // paints without trouble
}

TEST_F(RoundTwelve, CalendarScreenShowsTheClubsThirtyRounds) {
  TfmCalendar& calendar = hub.screens.Calendar();
  for (int slot : {3, 20}) {
    calendar.Fill(slot);
    const Calendar expected = CalendarOf(*game, slot);
    EXPECT_EQ(calendar.Title(), Text(Rendered(expected.Title)));
    EXPECT_EQ(calendar.Season(), QStringLiteral("в 2001 году"));
    for (int round = 1; round <= kRoundsPerSeason; ++round) {
      // Rounds up to kFirstHalfRounds come from the left column. Later rounds come from the right
      // column at index round - 16, so round 16 is Right[0] and round 30 is Right[14].
      const CalendarRow& row = round <= kFirstHalfRounds ? expected.Left[static_cast<std::size_t>(round - 1)]
                                                          : expected.Right[static_cast<std::size_t>(round - 16)];
      EXPECT_EQ(calendar.RoundRow(round), QStringList({Text(row.Round), Text(row.Date), Text(Rendered(row.Opponent))}));
    }
  }
  // Slot 20 in round 1: the opponent from fixture column 1, in the first league.
  const int opponent = FixtureOpponent(20 - kLeagueSize, 1) + kLeagueSize;
  EXPECT_TRUE(calendar.RoundRow(1)[2].startsWith(Text(SlotShortName(*game, opponent) + " (")));
}

TEST_F(RoundTwelve, CupBracketScreenOffersThePlayedStagesAndAsksForTheOnesAhead) {
  TfmKubok& kubok = hub.screens.Cup();
  kubok.Fill();
  EXPECT_EQ(kubok.Caption(), QStringLiteral("Кубок России: 1/16 финала"));
  // In round 12 the 1/16 and 1/8 finals are played and the 1/4 finals are drawn. That makes three
  // stage links out of the cup's stages.
  const bool visible[] = {true, true, true, false, false};
  for (int s = 0; s < kCupStageCount; ++s) EXPECT_EQ(kubok.StageLink(s)->isVisibleTo(&kubok), visible[s]) << s;
  ASSERT_EQ(kubok.Lines().RowCount(), 16);
  const CupTie& first = game->CupTies[1];
  EXPECT_EQ(kubok.Lines().Row(0), QStringList({Text(SlotClubName(*game, first.TeamA)), "-",
                                               Text(SlotClubName(*game, first.TeamB)), QString::number(first.GoalsA),
                                               "-", QString::number(first.GoalsB)}));
  hub.sound.Calls.clear();
  // Stage 2 is the 1/4 finals. These ties are drawn but not played, so scores show as "?".
  QTest::mousePress(kubok.StageLink(2), Qt::LeftButton);
  EXPECT_EQ(hub.sound.Calls, QStringList({"PlaySound Inverse"}));
  EXPECT_EQ(kubok.Caption(), QStringLiteral("Кубок России: 1/4 финала"));
  ASSERT_EQ(kubok.Lines().RowCount(), 4);
  const CupTie& quarter = game->CupTies[25];
  EXPECT_EQ(kubok.Lines().Row(0), QStringList({Text(SlotClubName(*game, quarter.TeamA)), "-",
                                               Text(SlotClubName(*game, quarter.TeamB)), "?", "-", "?"}));

  // A new season offers the 1/16 finals only, with "?" for all.
  auto next = SimulatedGame(1, kFirstSeasonYear + 1);
  Hub nextHub(*next);
  nextHub.screens.Cup().Fill();
  for (int s = 1; s < kCupStageCount; ++s) EXPECT_FALSE(nextHub.screens.Cup().StageLink(s)->isVisibleTo(&nextHub.screens.Cup()));
  // The sixteenth 1/16-final tie of a new season has no score yet. mid(3) keeps its score columns.
  EXPECT_EQ(nextHub.screens.Cup().Lines().Row(15).mid(3), QStringList({"?", "-", "?"}));
}

TEST(CupBracketScreen, CloseHidesTheStageLinks) {
  auto game = SimulatedGame(kRoundsPerSeason + 1);
  Hub hub(*game);
  WhenShown<TfmKubok>([&](TfmKubok& kubok) {
    // After the last round every stage has been played, so all links show. Link 4 is the final.
    for (int s = 0; s < kCupStageCount; ++s) EXPECT_TRUE(kubok.StageLink(s)->isVisible()) << s;
    QTest::mousePress(kubok.StageLink(4), Qt::LeftButton);
    EXPECT_EQ(kubok.Caption(), QStringLiteral("Кубок России: финал"));
    hub.sound.Calls.clear();
    Close(kubok);
    EXPECT_EQ(hub.sound.Calls, QStringList({"PlaySound Click"}));
    // Closing must leave the links hidden for the screen's next opening.
    for (int s = 0; s < kCupStageCount; ++s) EXPECT_FALSE(kubok.StageLink(s)->isVisibleTo(&kubok));
  });
  hub.screens.Cup().Open();
}

/// Opens a screen, minimises and restores it, closes it; the game must not change.
template <typename T>
void ExpectUnchangedByShowing(GameState& game, const GameState& expected, const std::function<void()>& open) {
  bool shown = false;
  WhenShown<T>([&](T& screen) {
    shown = true;
    // Each window state change is followed by processEvents so that it is delivered before the
    // next one. show() is called again after restoring.
    screen.setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    screen.setWindowState(Qt::WindowNoState);
    screen.show();
    QApplication::processEvents();
    Close(screen);
  });
  // open() blocks until the handler closes the screen. The game is compared only after that, so
  // anything done on minimising, restoring or closing is caught.
  open();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(SameGame(game, expected));
}

struct Moment {
  const char* name;
  int round;
  int year;
};
// Moments from a new game through to a later season, so that each screen is shown at both ends of
// a season and again in a later one.
const Moment kMoments[] = {{"new game", 1, 2001}, {"mid-season", 12, 2001}, {"round 31", 31, 2001},
                           {"a later season", 17, 2003}};

TEST(SeasonScreens, ShowingThemChangesNothingButTheHistorySummary) {
  for (const Moment& moment : kMoments) {
    SCOPED_TRACE(moment.name);
    auto game = SimulatedGame(moment.round, moment.year);
    auto before = CopyOf(*game);
    Hub hub(*game);
    // A short name for the hub, captured by the lambda below.
    TfmSelectTable& s = hub.screen;
    ExpectUnchangedByShowing<TfmSelectTable>(*game, *before, [&] { s.Open(); });
    for (int league : {1, 2}) {
      ExpectUnchangedByShowing<TfmTables>(*game, *before, [&] { hub.screens.LeagueTable().Open(league); });
      ExpectUnchangedByShowing<TfmGames>(*game, *before, [&] { hub.screens.ResultsGrid().Open(league); });
    }
    ExpectUnchangedByShowing<TfmCalendar>(*game, *before, [&] { hub.screens.Calendar().Open(game->UserTeam); });
    ExpectUnchangedByShowing<TfmKubok>(*game, *before, [&] { hub.screens.Cup().Open(); });
    for (ComparisonMode mode : {ComparisonMode::League, ComparisonMode::Cup}) {
      ExpectUnchangedByShowing<TfmInfo>(*game, *before, [&] { hub.screens.Comparison().Open(mode); });
    }
    for (int position : {1, 20, 32}) {
      ExpectUnchangedByShowing<TfmTeamInfo>(*game, *before, [&] { hub.screens.TeamInfo().Open(position); });
      // The history writes the running season's summary and nothing else.
      WriteProvisionalSummary(*before, position);
      ExpectUnchangedByShowing<TfmSt>(*game, *before, [&] { hub.screens.ClubHistory().Open(position); });
    }
  }
}

}  // namespace
}  // namespace turvel
