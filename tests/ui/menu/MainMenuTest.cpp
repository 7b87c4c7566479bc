/*
 * Checks the main menu dialog TfmTurvel as it is built from a zeroed GameState. Construction
 * starts the default game in place and adjusts the switches. The tests also cover the six buttons'
 * layout, the picture chosen after the options dialog closes, how Exit and Escape are handled, the
 * window position after a minimise, and the smallest screen accepted. The fixture gives each test
 * a fresh game, default switches, a FakeSound that records calls and a temporary folder for
 * settings and saves.
 */
#include "menu/uTurvel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "FakeSound.h"
#include "Minimise.h"
#include "ModalDriver.h"
#include "StateFixtures.h"
#include "TempDir.h"
#include "shell/uOptions.h"
#include "widgets/ColorButton.h"
#include "widgets/PictureButton.h"

namespace turvel {
namespace {

// Every test builds its own menu from these members; the menu changes game and switches in place,
// as the checks after construction show.
class MainMenuTest : public testing::Test {
 protected:
  std::unique_ptr<GameState> game = ZeroState();
  Switches switches;
  FakeSound sound;
  TempDir folder;  ///< where the game looks for its settings and saves
};

TEST_F(MainMenuTest, CreationStartsTheDefaultClubsGameAndTurnsAnimationOff) {
  switches.AnimationOn = 1;
  switches.SoundOn = switches.MusicOn = 1;
  // Passing false for the device is what turns both sound switches off.
  TfmTurvel menu(*game, switches, sound, /*soundDevicePresent=*/false, folder.Path());
  EXPECT_EQ(game->UserTeam, 20);
  EXPECT_EQ(game->SeasonYear, 2001);
  EXPECT_EQ(game->CurrentRound, 1);
  EXPECT_EQ(game->HomeClubChosen, 1);
  EXPECT_EQ(switches.AnimationOn, 0);
  EXPECT_EQ(switches.SoundOn, 0);  // no sound device: both sound switches off
  EXPECT_EQ(switches.MusicOn, 0);
  // Picture 1 goes with HomeClubChosen 1, the same mapping the options test checks.
  EXPECT_EQ(menu.ShownPicture(), 1);
  EXPECT_EQ(menu.size(), QSize(720, 510));
  EXPECT_EQ(menu.windowTitle(), QStringLiteral("Футбольный клуб \"Турвель\""));
}

TEST_F(MainMenuTest, ButtonsStandInTwoRowsOfThreeInTheirOrder) {
  TfmTurvel menu(*game, switches, sound, false, folder.Path());
  // topRow[i] and bottomRow[i] share a column, so their x positions must match.
  const TfmTurvel::Button topRow[] = {TfmTurvel::kSquad, TfmTurvel::kFinance, TfmTurvel::kOptions};
  const TfmTurvel::Button bottomRow[] = {TfmTurvel::kNextRound, TfmTurvel::kTables, TfmTurvel::kExit};
  for (int i = 0; i < 3; ++i) {
    const QRect top = menu.ButtonAt(topRow[i])->geometry();
    const QRect bottom = menu.ButtonAt(bottomRow[i])->geometry();
    EXPECT_EQ(top.size(), QSize(80, 50));
    EXPECT_EQ(bottom.size(), QSize(80, 50));
    EXPECT_EQ(top.x(), bottom.x());
    // The whole top button lies above the bottom one.
    EXPECT_LT(top.bottom(), bottom.top());
    EXPECT_GE(top.top(), 390);  // below the large picture
    if (i > 0) {
      // Each button starts to the right of the previous one's right edge, so the buttons run left
      // to right without overlap.
      EXPECT_GT(top.x(), menu.ButtonAt(topRow[i - 1])->geometry().right());
    }
  }
}

TEST_F(MainMenuTest, PictureFollowsTheClubTheGameWasStartedWithOnceTheOptionsClose) {
  TfmTurvel menu(*game, switches, sound, false, folder.Path());
  // Worked case: HomeClubChosen 1 shows picture 1, and 0 shows picture 2. The picture is read only
  // when the options dialog closes, not when the value changes.
  for (const int homeClubChosen : {0, 1}) {
    game->HomeClubChosen = static_cast<std::uint8_t>(homeClubChosen);
    // Registered before the click because the options dialog is modal: the click returns only
    // after this handler has closed it.
    WhenShown<TfmOptions>([](TfmOptions& options) { QTest::mouseClick(options.CloseButton(), Qt::LeftButton); });
    menu.ButtonAt(TfmTurvel::kOptions)->click();
    EXPECT_EQ(menu.ShownPicture(), homeClubChosen == 1 ? 1 : 2);
  }
  FinishScreenWaits();
}

TEST_F(MainMenuTest, ExitClicksAndClosesTheMenu) {
  TfmTurvel menu(*game, switches, sound, false, folder.Path());
  menu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  QTest::mouseClick(menu.ButtonAt(TfmTurvel::kExit), Qt::LeftButton);
  EXPECT_FALSE(menu.isVisible());
  // Exit accepts the dialog and plays exactly one click.
  EXPECT_EQ(menu.result(), QDialog::Accepted);
  EXPECT_EQ(sound.Calls, QStringList{"PlaySound Click"});
}

TEST_F(MainMenuTest, EscapeDoesNotCloseTheMenu) {
  TfmTurvel menu(*game, switches, sound, false, folder.Path());
  menu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  // Escape, which rejects a QDialog by default, leaves this menu open.
  QTest::keyClick(&menu, Qt::Key_Escape);
  EXPECT_TRUE(menu.isVisible());
}

TEST_F(MainMenuTest, RestoringFromMinimisedLeavesTheMenuWhereItStood) {
  TfmTurvel menu(*game, switches, sound, false, folder.Path());
  menu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  const QPoint centred = menu.pos();
  const QPoint moved = centred + QPoint(-40, -30);  // where the player dragged it
  menu.move(moved);
  // Lets the move take effect before the window is minimised, so the position being checked is the
  // moved one.
  QApplication::processEvents();
  MinimiseAndRestore(menu);
  EXPECT_EQ(menu.pos(), moved);
  EXPECT_TRUE(menu.isVisible());
}

TEST(MainMenu, ScreensBelow800x600AreTooSmall) {
  // Both dimensions must reach the limit: 799 by 600 and 800 by 599 fail, and exactly 800 by 600
  // passes.
  EXPECT_TRUE(TfmTurvel::IsScreenTooSmall({640, 480}));
  EXPECT_TRUE(TfmTurvel::IsScreenTooSmall({799, 600}));
  EXPECT_TRUE(TfmTurvel::IsScreenTooSmall({800, 599}));
  EXPECT_FALSE(TfmTurvel::IsScreenTooSmall({800, 600}));
  EXPECT_FALSE(TfmTurvel::IsScreenTooSmall({1920, 1080}));
}

}  // namespace
}  // namespace turvel
