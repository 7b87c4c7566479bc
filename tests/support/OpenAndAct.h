// Opening a modal screen in a test and acting on it once it has shown.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "ModalDriver.h"

namespace turvel {

/// How a test leaves the screen it acted on.
enum class LeaveBy {
  kCloseButton,  ///< a click on its "X" button
  kEscape,       ///< the Escape key
  kAct,          ///< the act closes it itself, or leaves it to the test to close
};

/// Opens a modal screen with `open`, runs `act` on it once it has shown and
/// taken the focus, then leaves it as `leave` says. The test fails when the
/// screen never showed.
template <typename Screen>
void OpenScreenAndAct(const std::function<void()>& open, const std::function<void(Screen&)>& act,
                      LeaveBy leave = LeaveBy::kCloseButton) {
  bool shown = false;
  WhenShown<Screen>([&](Screen& screen) {
    shown = true;
    act(screen);
    if (leave == LeaveBy::kCloseButton) QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
    if (leave == LeaveBy::kEscape) QTest::keyClick(&screen, Qt::Key_Escape);
  });
  open();
  EXPECT_TRUE(shown);
}

}  // namespace turvel
