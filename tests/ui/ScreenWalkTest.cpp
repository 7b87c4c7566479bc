// Every screen the directory opens and the message screen, walked from one
// table over a game in the middle of a season: its controls lie inside its
// frame and clear of "X", every control a player can click has a name and is
// reached by Tab in reading order, opening it a second time changes the game
// no further than the first opening did, and Escape closes it. The week's
// round screens, which play the day as they open, are walked from a second
// table over a game at their day. In English every screen keeps its controls
// in place and shows its texts whole.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>

#include "Controls.h"
#include "FakeSound.h"
#include "ModalDriver.h"
#include "ShownWhole.h"
#include "SimulatedStates.h"
#include "SpokenLanguage.h"
#include "TabChain.h"
#include "TempDir.h"
#include "TestContext.h"
#include "data/Squad.h"
#include "menu/ScreenSet.h"
#include "season/HeadlessUi.h"
#include "season/uGamePlay.h"
#include "season/uKubokPlay.h"
#include "season/uResultsSeason.h"
#include "widgets/ColorButton.h"
#include "widgets/GameScreen.h"
#include "widgets/ScreenContext.h"

namespace turvel {
namespace {

/// One screen of the walk: how the screen set opens it over `game`.
struct WalkedScreen {
  const char* name;  ///< for the failure messages
  std::function<void(ScreenSet&, const GameState&)> open;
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
    {"message", [](ScreenSet& s, const GameState&) { s.Message().ShowMessage(10); }},
    {"champion message", [](ScreenSet& s, const GameState&) { s.Message().ShowMessage(104); }},
};

/// One of the week's round screens: the round its game stands at and how it
/// opens, the day played through `ui`.
struct RoundScreen {
  const char* name;  ///< for the failure messages
  int round;         ///< the game's current round as the screen opens
  std::function<void(ScreenContext&, GameUi&)> open;
};

const RoundScreen kRoundScreens[] = {
    {"round results", 1, [](ScreenContext& c, GameUi& ui) { TfmGamePlay(c).Open(ui); }},
    {"cup round", 6, [](ScreenContext& c, GameUi& ui) { TfmKubokPlay(c).Open(ui); }},
    {"season end", kRoundsPerSeason + 1, [](ScreenContext& c, GameUi& ui) { TfmResultsSeason(c).Open(ui); }},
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

/// Opens the screen with `open`, checks it and presses Escape; false when Escape left it open.
bool OpenCheckAndEscape(const std::function<void()>& open) {
  bool closedByEscape = false;
  WhenShown<GameScreen>([&](GameScreen& screen) {
    ExpectPlacedAndNamed(screen);
    ExpectTabChainInReadingOrder(screen);
    QTest::keyClick(&screen, Qt::Key_Escape);
    closedByEscape = !screen.isVisible();
    if (!closedByEscape) screen.done(0);
  });
  open();
  FinishScreenWaits();
  BackToTheMouse();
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
    const auto open = [&] { walked.open(screens, *game); };
    EXPECT_TRUE(OpenCheckAndEscape(open)) << "Escape did not close it";
    const auto once = CopyOf(*game);
    EXPECT_TRUE(OpenCheckAndEscape(open));
    EXPECT_TRUE(SameGame(*game, *once)) << "the second opening changed the game";
  }
}

TEST(ScreenWalk, RoundScreensAreFramedNamedAndClosedByEscape) {
  for (const RoundScreen& walked : kRoundScreens) {
    SCOPED_TRACE(walked.name);
    auto game = SimulatedGame(walked.round);
    TestContext screens(*game);
    HeadlessUi ui(*game);
    EXPECT_TRUE(OpenCheckAndEscape([&] { walked.open(screens.context, ui); })) << "Escape did not close it";
  }
}

/// Opens the screen with `open`, checks its places, names, whole texts and links, and closes it.
void OpenAndCheckWhole(const std::function<void()>& open) {
  WhenShown<GameScreen>([&](GameScreen& screen) {
    ExpectPlacedAndNamed(screen);
    EXPECT_EQ(CutTexts(screen), std::vector<std::string>{}) << "cut in " << screen.windowTitle().toStdString();
    EXPECT_EQ(MisplacedLinks(screen), std::vector<std::string>{}) << "in " << screen.windowTitle().toStdString();
    screen.done(0);
  });
  open();
  FinishScreenWaits();
}

TEST(ScreenWalk, InEnglishEveryScreenKeepsItsPlacesAndShowsItsTextsWhole) {
  const EnglishScreens english;
  for (const WalkedScreen& walked : kWalkedScreens) {
    SCOPED_TRACE(walked.name);
    auto game = SimulatedGame(12);
    FakeSound sound;
    Switches switches;
    TempDir folder;
    ScreenContext context{*game, switches, sound, folder.Path()};
    ScreenSet screens(context, nullptr);
    OpenAndCheckWhole([&] { walked.open(screens, *game); });
  }
  for (const RoundScreen& walked : kRoundScreens) {
    SCOPED_TRACE(walked.name);
    auto game = SimulatedGame(walked.round);
    TestContext screens(*game);
    HeadlessUi ui(*game);
    OpenAndCheckWhole([&] { walked.open(screens.context, ui); });
  }
}

}  // namespace
}  // namespace turvel
