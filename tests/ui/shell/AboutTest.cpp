/*
 * Checks the about screen's scrolling lines. Showing it plays its tune, puts the four lines at
 * their start tops and starts a 25 ms timer. Each scroll step lifts every line by one pixel.
 * Closing stops the timer, plays a click and stops the music. The tests drive the steps by calling
 * ScrollLines directly, except one that lets the event loop run the timer itself.
 */
#include "shell/uAbout.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "ModalDriver.h"
#include "StateFixtures.h"
#include "TestContext.h"
#include "widgets/ColorButton.h"

namespace turvel {
namespace {

using Tops = std::array<int, 4>;

class AboutTest : public testing::Test {
 protected:
  // No event loop runs before a test looks: the scroll timer cannot have moved the lines yet.
  AboutTest() { about.show(); }
  // Calls the step the timer would call, so a test can move the lines an exact number of pixels
  // without running the event loop.
  void Scroll(int ticks) {
    for (int i = 0; i < ticks; ++i) about.ScrollLines();
  }

  // Declared before screens and about, which are built from it in this order; sound refers into
  // screens and holds the calls the about screen makes.
  std::unique_ptr<GameState> game = ZeroState();
  TestContext screens{*game};
  FakeSound& sound = screens.sound;
  TfmAbout about{screens.context};
};

TEST_F(AboutTest, ShowingStartsItsTuneTheLinesAtTheirStartAndTheTimer) {
  EXPECT_EQ(sound.Calls, QStringList{"PlayMusic MABOUT2"});
  EXPECT_EQ(about.LineTops(), (Tops{110, 134, 158, 182}));
  EXPECT_TRUE(about.ScrollTimer().isActive());
  EXPECT_EQ(about.ScrollTimer().interval(), 25);
}

TEST_F(AboutTest, ShowsTheTitleVersionAndTheFourLines) {
  QStringList texts;
  for (const QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
  for (const char* text : {"\"ФК Турвель\"", "Менеджер по футболу", "Версия 1.90b от 4 сентября 2001 года",
                           "Чемпионат России по футболу в высшей и первой лигах!", "Кубок России!",
                           "Анимация матчей!", "Оригинальные саунд-треки!"}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
  }
}

// The tops start 24 apart at 110, 134, 158 and 182. After 221 steps the fourth is at 182 - 221 =
// -39. The 222nd step would bring it to -40, so all four go back to their start tops instead.
TEST_F(AboutTest, EachStepMovesTheLinesOnePixelUpUntilTheFourthReachesMinusForty) {
  Scroll(1);
  EXPECT_EQ(about.LineTops(), (Tops{109, 133, 157, 181}));
  Scroll(220);  // the fourth line is one step short of -40
  EXPECT_EQ(about.LineTops(), (Tops{-111, -87, -63, -39}));
  Scroll(1);  // it reaches -40: all four start over
  EXPECT_EQ(about.LineTops(), (Tops{110, 134, 158, 182}));
  Scroll(2);
  EXPECT_EQ(about.LineTops(), (Tops{108, 132, 156, 180}));
}

TEST_F(AboutTest, TheTimerScrollsTheLines) {
  // Only here is the event loop run, so the 25 ms timer itself must lift the first line above 110
  // within kScreenWaitMs.
  EXPECT_TRUE(QTest::qWaitFor([this] { return about.LineTops()[0] < 110; }, kScreenWaitMs));
}

TEST_F(AboutTest, CloseStopsTheTimerPlaysClickStopsTheMusicAndCloses) {
  // Drops the tune started on showing, so only the close's own calls are compared.
  sound.Calls.clear();
  QTest::mouseClick(about.CloseButton(), Qt::LeftButton);
  EXPECT_FALSE(about.ScrollTimer().isActive());
  EXPECT_EQ(sound.Calls, (QStringList{"PlaySound Click", "StopMusic"}));
  EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutTest, ShowingAgainStartsTheLinesOver) {
  // Fifty steps move the lines off their start, so seeing 110 again proves that showing resets
  // them.
  Scroll(50);
  QTest::mouseClick(about.CloseButton(), Qt::LeftButton);
  about.show();
  EXPECT_EQ(about.LineTops(), (Tops{110, 134, 158, 182}));
  EXPECT_EQ(sound.Calls.last(), "PlayMusic MABOUT2");
}

}  // namespace
}  // namespace turvel
