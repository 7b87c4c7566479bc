// Every screen the directory opens and the message screen, walked from one
// table over a game in the middle of a season: its controls lie inside its
// frame and clear of "X", every control a player can click has a name and is
// reached by Tab in reading order, opening it a second time changes the game
// no further than the first opening did, and Escape closes it. The week's
// round screens, which play the day as they open, are walked from a second
// table over a game at their day. In English every screen keeps its controls
// in place and shows its texts whole. In a world whose names are as long as
// the limits allow, of the widest letters, every screen in both languages
// shows its texts whole or ends a name in "..." and has it read whole.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QLabel>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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
#include "data/World.h"
#include "menu/ScreenSet.h"
#include "season/HeadlessUi.h"
#include "widgets/ColorButton.h"
#include "widgets/FittedText.h"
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

/// A world whose every club entry and player name is as long as the limits
/// allow, written in `letter` alone (the blank and parentheses aside).
std::shared_ptr<World> WidestWorld(const std::string& letter) {
  const auto repeated = [&letter](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += letter;
    return text;
  };
  constexpr std::size_t kCity = 5;
  auto world = std::make_shared<World>();
  world->Clubs.fill(repeated(kClubEntryLimit - kCity - 3) + " (" + repeated(kCity) + ")");
  const std::size_t surname = (kPlayerNameLimit - 1) / 2;
  world->Players.fill(repeated(surname) + " " + repeated(kPlayerNameLimit - 1 - surname));
  return world;
}

/// Opens the screen with `open` and checks that its texts are whole or end in
/// "..." where a screen reader reads them whole.
void OpenAndCheckWholeOrElided(const std::function<void()>& open) {
  WhenShown<GameScreen>([&](GameScreen& screen) {
    const std::string title = screen.windowTitle().toStdString();
    EXPECT_EQ(CutTexts(screen, Ellipsis::kShown), std::vector<std::string>{}) << "cut in " << title;
    for (const QLabel* label : screen.findChildren<QLabel*>()) {
      if (!label->text().endsWith(QChar(0x2026))) continue;
      EXPECT_TRUE(WholeText(label).size() > label->text().size() && !WholeText(label).endsWith(QChar(0x2026)))
          << "in " << title << ": " << label->text().toStdString() << " is read as " << WholeText(label).toStdString();
    }
    EXPECT_EQ(MisplacedLinks(screen), std::vector<std::string>{}) << "in " << title;
    screen.done(0);
  });
  open();
  FinishScreenWaits();
}

TEST(ScreenWalk, WithTheWidestNamesEveryScreenInBothLanguagesShowsItsTextsWholeOrEndsANameInAnEllipsis) {
  for (const bool english : {false, true}) {
    std::optional<EnglishScreens> inEnglish;
    if (english) inEnglish.emplace();
    for (const char* letter : {"Ш", "W", "田"}) {
      SCOPED_TRACE(std::string(letter) + (english ? " in English" : " in Russian"));
      const std::shared_ptr<World> world = WidestWorld(letter);
      SetNewGameWorld(world);
      SetCurrentWorld(world);
      ForEachWalkedScreen([](const WalkedScreen& walked, ScreenSet& screens, GameState& game) {
        OpenAndCheckWholeOrElided([&] { walked.open(screens, game); });
      });
      for (const RoundScreen& walked : kRoundScreens) {
        SCOPED_TRACE(walked.name);
        auto game = SimulatedGame(walked.round);
        TestContext screens(*game);
        HeadlessUi ui(*game);
        OpenAndCheckWholeOrElided([&] { walked.open(screens.context, ui); });
      }
    }
  }
  SetNewGameWorld(nullptr);
  SetCurrentWorld(nullptr);
}

}  // namespace
}  // namespace turvel
