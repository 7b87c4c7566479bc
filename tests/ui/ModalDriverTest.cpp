// The screen tests' modal driver: it acts inside the screen it waits for, a
// screen that never shows fails the test, and a wait ends with its test.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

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

TEST(WhenShown, AnUnexpectedWindowFailsTheTestAtOnceNamingItsCaptionAndIsClosed) {
  QDialog surprise;
  surprise.setWindowTitle(QStringLiteral("Ошибка"));
  QLabel line(QStringLiteral("Лимит продаж исчерпан."), &surprise);
  WhenShown<QMessageBox>([](QMessageBox& box) { box.reject(); });
  // Were it left open, exec() would never return: the test would hang.
  EXPECT_NONFATAL_FAILURE(surprise.exec(),
                          "an unexpected window \"Ошибка\" (QDialog) opened; it says: Лимит продаж исчерпан.; "
                          "awaited: QMessageBox");
  EXPECT_FALSE(surprise.isVisible());
  EXPECT_EQ(surprise.result(), QDialog::Rejected);
  QMessageBox box;
  box.exec();  // the awaited screen still comes, and is acted on
}

TEST(WhenShown, AModalWindowTheTestShowedItselfIsLeftAlone) {
  QDialog shownByTheTest;
  shownByTheTest.setModal(true);
  shownByTheTest.show();
  QTest::qWait(300);  // the guard polls outside every event loop
  QDialog above;
  WhenShown<QDialog>([](QDialog& shown) { shown.reject(); });
  above.exec();  // closed by the wait; the test's window is on top again
  QTest::qWait(300);
  EXPECT_TRUE(shownByTheTest.isVisible());
}

TEST(WhenShown, AWindowTheTestShowedItselfStaysAloneUnderManyScreensOpenedAndClosedAbove) {
  QDialog shownByTheTest;
  shownByTheTest.setModal(true);
  shownByTheTest.show();
  const ExpectedWindows<QMessageBox> announcements;
  for (int k = 0; k < 30; ++k) {
    QMessageBox announcement(&shownByTheTest);
    QTimer::singleShot(0, &announcement, [&announcement] { announcement.accept(); });
    // A slow machine: the guard's next poll is due before the screen's event
    // loop first runs, and runs after the screen has closed, with the test's
    // own window on top again while the loop returns.
    QTest::qSleep(3 * modal_driver_detail::kPollMs);
    announcement.exec();
  }
  EXPECT_TRUE(shownByTheTest.isVisible());
}

TEST(WhenShown, WindowsATestClosesItselfAreExpected) {
  QDialog dialog;
  bool closedByTheTest = false;
  {
    const ExpectedWindows<QDialog> closedBelow;
    QTimer::singleShot(200, &dialog, [&] {
      closedByTheTest = true;
      dialog.accept();
    });
    dialog.exec();
  }
  EXPECT_TRUE(closedByTheTest);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace turvel
