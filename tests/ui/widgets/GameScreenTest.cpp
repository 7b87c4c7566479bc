/*
 * Checks the shared game screen dialog: its size, frame and modality, the close button's look and
 * behaviour, Escape, link hover colours, link presses, command buttons and reopening. The fixture
 * builds one screen with two links made by the screen's own AddLink and one plain QLabel, then
 * shows it and waits until it is exposed. Each test drives that screen by mouse or key events and
 * judges the result by the fake sound's recorded calls, text colours, signal spies and pixels
 * grabbed from the painted widgets.
 */
#include "widgets/GameScreen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "StateFixtures.h"
#include "TestContext.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"

namespace turvel {
namespace {

// Paints the widget as it is now into an image of the widget's own size, so (0,0) is its top-left
// pixel and single colours can be compared exactly.
QImage Grab(QWidget& widget) { return widget.grab().toImage(); }

class GameScreenTest : public testing::Test {
 protected:
  // The screen is shown and exposed before any test runs, because grabs and mouse moves need a
  // painted, mapped window.
  GameScreenTest() {
    first = screen.AddLink("Первая", 40, 40);
    second = screen.AddLink("Вторая", 40, 80);
    plain = new QLabel("Надпись", &screen);
    plain->setGeometry(300, 200, 100, 20);
    screen.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
  }
  // The centre of the widget's own rect is in its local coordinates, as QTest::mouseMove expects;
  // no button is pressed.
  void HoverOver(QWidget* widget) { QTest::mouseMove(widget, widget->rect().center()); }

  // Declaration order is construction order: the game state must exist before the test context is
  // built on it, and the context before the screen that takes `screens.context`.
  std::unique_ptr<GameState> game = ZeroState();
  TestContext screens{*game};
  // A reference into `screens`, so it lives exactly as long as the fixture's context.
  FakeSound& sound = screens.sound;
  GameScreen screen{screens.context};
  LinkLabel* first;
  LinkLabel* second;
  QLabel* plain;
};

TEST_F(GameScreenTest, IsABorderlessModalBlackWindowOfTheGameSizeWithANavyFrame) {
  // For 613 by 413 the last pixel column is 612 and the last row 412, which is why the frame
  // points below use those numbers.
  EXPECT_EQ(screen.size(), QSize(613, 413));
  EXPECT_TRUE(screen.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(screen.isModal());
  const QImage image = Grab(screen);
  // Corners and edge midpoints must be navy while (1,1) is black, so the frame is exactly one
  // pixel wide.
  for (const QPoint edge : {QPoint(0, 0), QPoint(612, 0), QPoint(0, 412), QPoint(300, 412),
                            QPoint(612, 200)}) {
    EXPECT_EQ(image.pixelColor(edge), kFrameNavy) << edge.x() << "," << edge.y();
  }
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(500, 300), QColor(Qt::black));
}

TEST_F(GameScreenTest, CloseButtonSitsBottomRightAndIsBoldBlueXOnTheButtonFace) {
  ColorButton* close = screen.CloseButton();
  EXPECT_EQ(close->geometry(), QRect(556, 375, 54, 35));
  EXPECT_EQ(close->text(), "X");
  EXPECT_TRUE(close->font().bold());
  EXPECT_EQ(close->CaptionColor(), kLinkBlue);
  const QImage face = Grab(*close);
  // Two points inside the 54 by 35 button, near opposite corners, show the face is filled with one
  // colour and not only at its centre.
  EXPECT_EQ(face.pixelColor(5, 5), QColor(9, 2, 66));
  EXPECT_EQ(face.pixelColor(48, 30), QColor(9, 2, 66));
  EXPECT_EQ(close->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(GameScreenTest, CloseButtonPlaysClickAndClosesTheScreen) {
  QSignalSpy finished(&screen, &QDialog::finished);
  QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
  // One click gives exactly one sound, hides the dialog and emits finished once.
  EXPECT_EQ(sound.Calls, QStringList{"PlaySound Click"});
  EXPECT_FALSE(screen.isVisible());
  EXPECT_EQ(finished.count(), 1);
}

TEST_F(GameScreenTest, EscapeActsAsTheCloseButton) {
  QTest::keyClick(&screen, Qt::Key_Escape);
  EXPECT_EQ(sound.Calls, QStringList{"PlaySound Click"});
  EXPECT_FALSE(screen.isVisible());
}

TEST_F(GameScreenTest, LinksAreBlueAtRestAndTheHoveredOneAloneIsRed) {
  EXPECT_EQ(first->TextColor(), QColor(0, 0, 255));
  EXPECT_EQ(second->TextColor(), QColor(0, 0, 255));
  EXPECT_EQ(first->cursor().shape(), Qt::BitmapCursor);

  HoverOver(first);
  EXPECT_EQ(first->TextColor(), QColor(255, 0, 0));
  EXPECT_EQ(second->TextColor(), QColor(0, 0, 255));

  // The mouse never passes over the background here, so the first link must lose its red through
  // the second link's hover alone.
  HoverOver(second);  // straight from one link to the other
  EXPECT_EQ(first->TextColor(), QColor(0, 0, 255));
  EXPECT_EQ(second->TextColor(), QColor(255, 0, 0));
  EXPECT_TRUE(sound.Calls.isEmpty());  // moving the mouse is silent
}

TEST_F(GameScreenTest, HoveringTheBackgroundAnotherLabelOrTheCloseButtonTurnsAllLinksBlue) {
  for (QWidget* elsewhere : {static_cast<QWidget*>(&screen), static_cast<QWidget*>(plain),
                             static_cast<QWidget*>(screen.CloseButton())}) {
    HoverOver(first);
    ASSERT_EQ(first->TextColor(), QColor(255, 0, 0));
    // The screen's centre, (306,206), falls inside the plain label at (300,200,100,20), so the
    // background is hovered at (500,300) instead.
    QTest::mouseMove(elsewhere, elsewhere == &screen ? QPoint(500, 300) : elsewhere->rect().center());
    EXPECT_EQ(first->TextColor(), QColor(0, 0, 255)) << elsewhere->metaObject()->className();
    EXPECT_EQ(second->TextColor(), QColor(0, 0, 255));
  }
}

TEST_F(GameScreenTest, PressingALinkReportsItAndTheRenderedTextIsInTheLinkColour) {
  QSignalSpy pressed(second, &LinkLabel::Pressed);
  QTest::mousePress(second, Qt::LeftButton);
  EXPECT_EQ(pressed.count(), 1);

  // After highlighting through the screen's link group, the grab must hold kLinkRed, so the colour
  // reaches the painted text and not only TextColor().
  screen.Links().Highlight(2);
  const QImage red = Grab(*second);
  bool hasRed = false;
  for (int y = 0; y < red.height(); ++y)
    for (int x = 0; x < red.width(); ++x) hasRed |= red.pixelColor(x, y) == kLinkRed;
  EXPECT_TRUE(hasRed);
}

TEST_F(GameScreenTest, CommandButtonHasTheSameFaceAndABoldLimeCaption) {
  ColorButton* command = screen.AddCommandButton("Продажа", {400, 375, 100, 35});
  EXPECT_EQ(command->FaceColor(), QColor(9, 2, 66));
  EXPECT_EQ(command->CaptionColor(), QColor(0, 255, 0));
  EXPECT_TRUE(command->font().bold());
  EXPECT_EQ(Grab(*command).pixelColor(4, 4), QColor(9, 2, 66));
}

TEST_F(GameScreenTest, AReopenedScreenShowsEveryLinkBlue) {
  HoverOver(first);
  // Hidden while the mouse is still on the link, the link keeps its red; only showing the screen
  // again must turn it blue.
  screen.hide();  // closed with the mouse still on the link
  ASSERT_EQ(first->TextColor(), kLinkRed);
  screen.show();
  EXPECT_EQ(first->TextColor(), kLinkBlue);
}

}  // namespace
}  // namespace turvel
