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
#include "WalkedScreens.h"
#include "menu/ScreenSet.h"
#include "season/HeadlessUi.h"
#include "widgets/ColorButton.h"
#include "widgets/GameScreen.h"
#include "widgets/ScreenContext.h"

namespace turvel {
namespace {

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
  ForEachWalkedScreen([](const WalkedScreen& walked, ScreenSet& screens, GameState& game) {
    const auto open = [&] { walked.open(screens, game); };
    EXPECT_TRUE(OpenCheckAndEscape(open)) << "Escape did not close it";
    const auto once = CopyOf(game);
    EXPECT_TRUE(OpenCheckAndEscape(open));
    EXPECT_TRUE(SameGame(game, *once)) << "the second opening changed the game";
  });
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
  ForEachWalkedScreen([](const WalkedScreen& walked, ScreenSet& screens, GameState& game) {
    OpenAndCheckWhole([&] { walked.open(screens, game); });
  });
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
