// The other club's view: what it shows equals the core's view of the club at
// a standing position, and its buttons open that club's history and calendar.
#include <gtest/gtest.h>

#include <QTest>

#include "AllScreens.h"
#include "FakeSound.h"
#include "ModalDriver.h"
#include "ShownWhole.h"
#include "SimulatedStates.h"
#include "StateFixtures.h"
#include "club/uTeamInfo.h"
#include "menu/ScreenSet.h"
#include "season/LeagueViews.h"
#include "shell/ClubHistory.h"
#include "season/uCalendar.h"
#include "season/uSt.h"
#include "widgets/ColorButton.h"
#include "widgets/ScreenContext.h"

namespace turvel {
namespace {

/// The directory its buttons open the history and the calendar through.
struct TeamInfoFixture : AllScreens {
  using AllScreens::AllScreens;
  // Member initialisers run after the AllScreens base, so `screens` is already built when these
  // references bind.
  TfmSt& history = screens.ClubHistory();
  TfmCalendar& calendar = screens.Calendar();
  TfmTeamInfo& screen = screens.TeamInfo();
};

TEST(TeamInfoScreen, ShowsTheClubAtTheStandingPosition) {
  auto game = SimulatedGame(12);
  // The expected views come from this copy, so working them out does not touch the game the screen
  // reads.
  auto copy = CopyOf(*game);
  TeamInfoFixture view(*game);
  for (int position : {1, 20, 32}) {
    SCOPED_TRACE(position);
    // Fill puts the club into the screen's widgets without opening the window.
    view.screen.Fill(position);
    const TeamInfo expected = CreateInfoTable(*copy, position);
    EXPECT_EQ(view.screen.ClubName(), ToQString(expected.ClubName));
    EXPECT_EQ(view.screen.CityLine(), ToQString(Rendered(expected.CityLine)));
    EXPECT_EQ(view.screen.Tactic(), ToQString(expected.Tactic));
    // Said with the title as the window opens: whose players these are.
    EXPECT_EQ(view.screen.accessibleDescription(),
              ToQString(expected.ClubName) + ". " + ToQString(Rendered(expected.CityLine)));
    // Each of the four ratings must equal the core's rating text at the same index.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(view.screen.Ratings()[static_cast<qsizetype>(k)], ToQString(expected.Ratings[k]));
    ASSERT_EQ(expected.Table.size(), 7u);
    // Each shown column is compared as its header followed by its rows.
    for (std::size_t c = 0; c < expected.Table.size(); ++c) {
      QStringList column{ToQString(expected.Table[c].Header)};
      for (const std::string& row : expected.Table[c].Rows) column << ToQString(row);
      EXPECT_EQ(view.screen.Column(static_cast<int>(c)), column);
    }
  }
  // A first-league standing opens the club standing there, not the slot of that number.
  view.screen.Fill(20);
  EXPECT_EQ(view.screen.ClubName(), ToQString(CreateInfoTable(*copy, 20).ClubName));
}

TEST(TeamInfoScreen, LargestValuesASaveMayHoldShowWhole) {
  auto game = NewGameState(20, 5);
  MakeOddValues(*game);
  TeamInfoFixture view(*game);
  bool shown = false;
  // The handler is registered before Open because Open shows the screen modally and returns only
  // after the handler closes it.
  WhenShown<TfmTeamInfo>([&](TfmTeamInfo& screen) {
    shown = true;
    EXPECT_EQ(screen.Tactic(), QStringLiteral("Крепость"));
    // An empty list means no text on the screen is cut off.
    EXPECT_EQ(CutTexts(screen), std::vector<std::string>{});
    QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
  });
  view.screen.Open(UserStandingPosition(*game));
  // Checks that the handler ran at all, so its expectations were really tested.
  EXPECT_TRUE(shown);
}

TEST(TeamInfoScreen, AnUnknownTacticLeavesTheTextAsItWas) {
  auto game = SimulatedGame(1);
  TeamInfoFixture view(*game);
  view.screen.Fill(1);
  const QString before = view.screen.Tactic();
  // The tactic is set on the club standing second, the one Fill(2) shows.
  game->Tactic[game->StandingOrder[2]] = 9;
  view.screen.Fill(2);
  // The text is still the one Fill(1) left.
  EXPECT_EQ(view.screen.Tactic(), before);
}

TEST(TeamInfoScreen, CalendarAndHistoryOpenForTheClubShown) {
  auto game = SimulatedGame(12);
  TeamInfoFixture view(*game);
  const int position = 25;
  // Standings are mapped to slots through StandingOrder; the assertion makes sure the club shown
  // is not the user's own.
  const int slot = game->StandingOrder[position];
  ASSERT_NE(slot, game->UserTeam);
  bool calendarShown = false, historyShown = false;
  WhenShown<TfmTeamInfo>([&](TfmTeamInfo& screen) {
    // Each nested handler is registered just before its button is clicked, because the calendar
    // and the history open modally from inside the team screen.
    WhenShown<TfmCalendar>([&](TfmCalendar& calendar) {
      calendarShown = true;
      EXPECT_EQ(calendar.Title(), ToQString(Rendered(CalendarOf(*game, slot).Title)));
      QTest::mouseClick(calendar.CloseButton(), Qt::LeftButton);
    });
    QTest::mouseClick(screen.CalendarButton(), Qt::LeftButton);
    WhenShown<TfmSt>([&](TfmSt& history) {
      historyShown = true;
      EXPECT_EQ(Rendered(history.Shown().Heading), Rendered(ClubHistoryContent(*game, position).Heading));
      QTest::mouseClick(history.CloseButton(), Qt::LeftButton);
    });
    QTest::mouseClick(screen.HistoryButton(), Qt::LeftButton);
    QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
  });
  // Everything above runs inside this modal Open.
  view.screen.Open(position);
  EXPECT_TRUE(calendarShown);
  EXPECT_TRUE(historyShown);
  // Five clicks were made, and five Click sounds are expected.
  EXPECT_EQ(view.sound.Calls, QStringList({"PlaySound Click", "PlaySound Click", "PlaySound Click", "PlaySound Click",
                                           "PlaySound Click"}));
}

}  // namespace
}  // namespace turvel
