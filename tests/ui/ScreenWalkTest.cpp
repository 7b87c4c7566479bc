// Every screen the directory opens, walked from one table over a game in the
// middle of a season: its controls lie inside its frame and clear of "X",
// every control a player can click has a name, opening it a second time
// changes the game no further than the first opening did, and Escape closes it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>

#include "Controls.h"
#include "FakeSound.h"
#include "ModalDriver.h"
#include "SimulatedStates.h"
#include "TempDir.h"
#include "data/Squad.h"
#include "menu/ScreenSet.h"
#include "widgets/ColorButton.h"
#include "widgets/GameScreen.h"
#include "widgets/ScreenContext.h"

namespace turvel {
namespace {

/// One screen of the walk: how the directory opens it over `game`.
struct WalkedScreen {
  const char* name;  ///< for the failure messages
  std::function<void(ScreenDirectory&, const GameState&)> open;
};

const WalkedScreen kWalkedScreens[] = {
    {"squad", [](ScreenDirectory& d, const GameState&) { d.OpenSquad(); }},
    {"training", [](ScreenDirectory& d, const GameState&) { d.OpenTraining(); }},
    {"tactics", [](ScreenDirectory& d, const GameState&) { d.OpenTactics(); }},
    {"sale", [](ScreenDirectory& d, const GameState& g) { d.OpenSale({PlayerAt(g, g.UserTeam, 9), 9}); }},
    {"finance", [](ScreenDirectory& d, const GameState&) { d.OpenFinance(); }},
    {"buy", [](ScreenDirectory& d, const GameState&) { d.OpenTransfer(); }},
    {"stadium", [](ScreenDirectory& d, const GameState&) { d.OpenStadium(); }},
    {"other club", [](ScreenDirectory& d, const GameState&) { d.OpenTeamInfo(5); }},
    {"tables hub", [](ScreenDirectory& d, const GameState&) { d.OpenTablesHub(); }},
    {"top league table", [](ScreenDirectory& d, const GameState&) { d.OpenLeagueTable(1); }},
    {"first league results", [](ScreenDirectory& d, const GameState&) { d.OpenResultsGrid(2); }},
    {"cup", [](ScreenDirectory& d, const GameState&) { d.OpenCup(); }},
    {"calendar", [](ScreenDirectory& d, const GameState& g) { d.OpenCalendar(g.UserTeam); }},
    {"league comparison", [](ScreenDirectory& d, const GameState&) { d.OpenComparison(ComparisonMode::League); }},
    {"cup comparison", [](ScreenDirectory& d, const GameState&) { d.OpenComparison(ComparisonMode::Cup); }},
    {"club history", [](ScreenDirectory& d, const GameState&) { d.OpenClubHistory(5); }},
    {"history graph", [](ScreenDirectory& d, const GameState&) { d.OpenHistoryGraph(5, kFirstSeasonYear); }},
    {"options", [](ScreenDirectory& d, const GameState&) { d.OpenOptions(); }},
    {"save", [](ScreenDirectory& d, const GameState&) { d.OpenSaveLoad(SaveLoadMode::Save); }},
    {"load", [](ScreenDirectory& d, const GameState&) { d.OpenSaveLoad(SaveLoadMode::Load); }},
    {"about", [](ScreenDirectory& d, const GameState&) { d.OpenAbout(); }},
    {"club choice", [](ScreenDirectory& d, const GameState&) { d.OpenClubChoice(); }},
};

/// The frame and names of the screen that is up.
void ExpectPlacedAndNamed(const GameScreen& screen) {
  const QRect closePlace = screen.CloseButton()->geometry();
  for (const QWidget* control : screen.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisibleTo(&screen) || control->size().isEmpty()) continue;
    EXPECT_TRUE(screen.rect().contains(control->geometry())) << Describe(control) << " leaves the frame";
    if (control != screen.CloseButton()) {
      EXPECT_FALSE(control->geometry().intersects(closePlace)) << Describe(control) << " covers \"X\"";
    }
  }
  for (QWidget* widget : screen.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&screen) || !IsClickable(widget)) continue;
    const QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(ControlOf(widget));
    EXPECT_TRUE(seen != nullptr && !seen->text(QAccessible::Name).trimmed().isEmpty()) << Describe(widget)
                                                                                        << " has no name";
  }
}

/// Opens the screen, checks it and presses Escape; false when Escape left it open.
bool OpenCheckAndEscape(ScreenDirectory& screens, const WalkedScreen& walked, const GameState& game) {
  bool closedByEscape = false;
  WhenShown<GameScreen>([&](GameScreen& screen) {
    ExpectPlacedAndNamed(screen);
    QTest::keyClick(&screen, Qt::Key_Escape);
    closedByEscape = !screen.isVisible();
    if (!closedByEscape) screen.done(0);
  });
  walked.open(screens, game);
  FinishScreenWaits();
  return closedByEscape;
}

TEST(ScreenWalk, EveryScreenIsFramedNamedRepeatableAndClosedByEscape) {
  for (const WalkedScreen& walked : kWalkedScreens) {
    SCOPED_TRACE(walked.name);
    auto game = SimulatedGame(12);
    FakeSound sound;
    Switches switches;
    TempDir folder;
    ScreenContext context{*game, switches, sound, folder.Path()};
    ScreenSet screens(context, nullptr);
    EXPECT_TRUE(OpenCheckAndEscape(screens, walked, *game)) << "Escape did not close it";
    const auto once = CopyOf(*game);
    EXPECT_TRUE(OpenCheckAndEscape(screens, walked, *game));
    EXPECT_TRUE(SameGame(*game, *once)) << "the second opening changed the game";
  }
}

}  // namespace
}  // namespace turvel
