// The message screen runs its message's game work once per opening: a
// minimised screen restored pays, fines and injures nothing more. A line
// with the longest name of the widest letters is shown whole.
#include "season/uError.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <cstring>
#include <memory>

#include "Minimise.h"
#include "ModalDriver.h"
#include "StateFixtures.h"
#include "TestContext.h"
#include "data/Random.h"
#include "data/World.h"
#include "widgets/ColorButton.h"

namespace turvel {
namespace {

/// The game after message `code` was shown on a new game and closed with
/// "X", minimised and restored in between when `minimise` is set.
std::unique_ptr<GameState> AfterMessage(MessageCode code, bool minimise, QStringList& sounds) {
  auto game = NewGameState(20, 4);
  game->Cash = 23600;
  TestContext screens(*game);
  WhenShown<TfmError>([minimise](TfmError& shown) {
    if (minimise) MinimiseAndRestore(shown);
    QTest::mouseClick(shown.CloseButton(), Qt::LeftButton);
  });
  SetFixedSeed(9);
  screens.context.ShowMessage(code);
  sounds = screens.sound.Calls;
  return game;
}

TEST(MessageScreen, MinimisedAndRestoredItChangesTheGameOnlyOnce) {
  for (const MessageCode code : {kMessageTelevision, kMessageFine, kMessageInjury}) {
    SCOPED_TRACE(code);
    QStringList soundsOnce;
    QStringList soundsMinimised;
    const auto once = AfterMessage(code, false, soundsOnce);
    const auto minimised = AfterMessage(code, true, soundsMinimised);
    EXPECT_EQ(std::memcmp(once.get(), minimised.get(), sizeof(GameState)), 0);
    EXPECT_EQ(soundsMinimised, soundsOnce);
  }
  QStringList sounds;
  EXPECT_EQ(AfterMessage(kMessageTelevision, true, sounds)->Cash, 33600);  // one bonus of 10,000
}

TEST(MessageScreen, NoneAndNothingDoneShowNothing) {
  auto game = NewGameState(20, 4);
  const GameState before = *game;
  TestContext screens(*game);
  screens.context.ShowMessage(kMessageNone);
  screens.context.ShowMessage(kMessageNothingDone);
  EXPECT_FALSE(screens.message.isVisible());
  EXPECT_TRUE(screens.sound.Calls.isEmpty());
  EXPECT_EQ(std::memcmp(game.get(), &before, sizeof(GameState)), 0);
}

TEST(MessageScreen, AnInjuredPlayersLineWithTheLongestNameOfTheWidestLettersIsShownWhole) {
  for (const char* letter : {"Ш", "W", "田"}) {
    SCOPED_TRACE(letter);
    auto world = std::make_shared<World>(BuiltInWorld(NameLetters::kCyrillic));
    std::string half;
    for (std::size_t i = 0; i < (kPlayerNameLimit - 1) / 2; ++i) half += letter;
    const std::string name = half + " " + half;
    world->Players.fill(name);
    SetNewGameWorld(world);
    auto game = NewGameState(20, 4);  // a new game in that world
    TestContext screens(*game);
    bool seen = false;
    WhenShown<TfmError>([&](TfmError& shown) {
      for (const QLabel* line : shown.findChildren<QLabel*>()) {
        if (!line->text().contains(QString::fromStdString(name))) continue;
        seen = true;
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->width());
      }
      QTest::mouseClick(shown.CloseButton(), Qt::LeftButton);
    });
    SetFixedSeed(9);
    screens.context.ShowMessage(kMessageInjury);
    EXPECT_TRUE(seen) << "a line names the injured player";
  }
  SetNewGameWorld(nullptr);
  SetCurrentWorld(nullptr);
}

}  // namespace
}  // namespace turvel
