// Every screen the directory opens and the message screen, walked from one
// table over a game in the middle of a season: its controls lie inside its
// frame and clear of "X", every control a player can click has a name and is
// reached by Tab in reading order, opening it a second time changes the game
// no further than the first opening did, and Escape closes it. The week's round screens, which play the day as they open,
// are walked from a second table over a game at their day.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>

#include "Controls.h"
#include "FakeSound.h"
#include "ModalDriver.h"
#include "SimulatedStates.h"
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

}  // namespace
}  // namespace turvel
