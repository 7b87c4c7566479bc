// The screen tests' modal driver: it acts inside the screen it waits for, a
// screen that never shows fails the test, and a wait ends with its test.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>

#include "ModalDriver.h"

namespace turvel {
namespace {

TEST(WhenShown, ActsInsideTheModalScreen) {
  QDialog dialog;
  const QDialog* acted = nullptr;
  WhenShown<QDialog>([&acted](QDialog& shown) {
    acted = &shown;
    shown.reject();
  });
  dialog.exec();
  EXPECT_EQ(acted, &dialog);
}

TEST(WhenShown, AScreenThatNeverShowsFailsTheTest) {
  QDialog dialog;
  WhenShown<QDialog>([](QDialog& shown) { shown.reject(); });
  auto waitInVain = [&dialog] {
    WhenShown<QMessageBox>([](QMessageBox& box) { box.reject(); });
    dialog.exec();        // another screen shows and closes
    FinishScreenWaits();  // as the end of the test does
  };
  EXPECT_NONFATAL_FAILURE(waitInVain(), "the screen QMessageBox never showed during the test");
}

TEST(WhenShown, AWaitEndsWithItsTest) {
  bool staleActed = false;
  auto waitInVain = [&staleActed] {
    WhenShown<QDialog>([&staleActed](QDialog&) { staleActed = true; });
    FinishScreenWaits();
  };
  EXPECT_NONFATAL_FAILURE(waitInVain(), "the screen QDialog never showed during the test");

  // A screen of that class shown afterwards meets only the waits begun since.
  QDialog dialog;
  WhenShown<QDialog>([](QDialog& shown) { shown.reject(); });
  dialog.exec();
  EXPECT_FALSE(staleActed);
}

}  // namespace
}  // namespace turvel
