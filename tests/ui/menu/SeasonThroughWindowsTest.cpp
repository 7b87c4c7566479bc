// A whole season played through the windows by a careful player: the
// next-round button pressed week after week, every screen of the week read
// and closed, the eleven mended on the squad and training screens after each
// refusal, and the season-end screen's new season started. The game must end
// byte for byte as the same season played without windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstring>

#include "CarefulPlayer.h"
#include "ClubScreens.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "match/HeadlessLiveUi.h"
#include "match/uVisual2.h"
#include "season/RoundDriver.h"
#include "season/SeasonEnd.h"
#include "season/uGamePlay.h"
#include "season/uKubokPlay.h"
#include "season/uResultsSeason.h"
#include "menu/uTurvel.h"
#include "widgets/ColorButton.h"
#include "widgets/GameTable.h"
#include "widgets/PictureButton.h"

namespace turvel {
namespace {

constexpr std::uint64_t kSeed = 4;
constexpr int kMostPresses = 3 * kRoundsPerSeason;  ///< weeks, refused weeks and the season end, with room to spare

using MessageLines = std::array<QString, 3>;

/// Reads and closes the screens a week opens, as a player does: each one on
/// the look after the one that found it on top, once its own event loop has
/// run the opening work it posted; the match window once its first step has
/// shown the quick score; the season end by its link "Начать новый сезон".
/// Records every message.
class WeekReader {
 public:
  WeekReader() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(10);
  }

  std::vector<MessageLines> Messages;  ///< every message read, in order

 private:
  void Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (modal != seen_) {
      seen_ = modal;
      return;
    }
    if (auto* message = qobject_cast<TfmError*>(modal)) {
      Messages.push_back({message->Line(1), message->Line(2), message->Line(3)});
      Close(message);
    } else if (auto* seasonEnd = qobject_cast<TfmResultsSeason*>(modal)) {
      seen_ = nullptr;
      QTest::mousePress(seasonEnd->NewSeasonLink(), Qt::LeftButton);
    } else if (auto* match = qobject_cast<TfmVisual2*>(modal)) {
      if (match->Controller().MatchOver()) Close(match);
    } else if (qobject_cast<TfmGamePlay*>(modal) || qobject_cast<TfmKubokPlay*>(modal)) {
      Close(static_cast<GameScreen*>(modal));
    }
  }
  void Close(GameScreen* screen) {
    seen_ = nullptr;
    QTest::mouseClick(screen->CloseButton(), Qt::LeftButton);
  }

  ExpectedWindows<TfmError, TfmResultsSeason, TfmVisual2, TfmGamePlay, TfmKubokPlay> expected_;  ///< what it reads
  QTimer timer_;            ///< looks for a screen to read
  QPointer<QWidget> seen_;  ///< the screen found on top at the last look
};

/// The careful player's steps on the squad screen the main menu opens, by clicks.
void MendSquadThroughWindows(TfmTurvel& menu, GameState& game) {
  bool shown = false;
  WhenShown<TfmTeam>([&](TfmTeam& screen) {
    shown = true;
    for (int step = 0; step < kMostCarefulSteps; ++step) {
      const std::optional<CarefulAction> action = CarefulPlayerStep(game);
      if (!action) break;
      if (action->What == CarefulAction::Kind::Exchange) {
        ClickName(screen.Table(), RowOfPlace(action->PlaceA));
        ClickName(screen.Table(), RowOfPlace(action->PlaceB));
        QTest::mouseClick(screen.ButtonAt(TfmTeam::kExchange), Qt::LeftButton);
      } else {
        WhenShown<TfmPlayersTrain>([place = action->PlaceA](TfmPlayersTrain& training) {
          ClickName(training.Table(), RowOfPlace(place));
          QTest::mousePress(training.Option(0), Qt::LeftButton);
          QTest::mouseClick(training.CloseButton(), Qt::LeftButton);
        });
        QTest::mouseClick(screen.ButtonAt(TfmTeam::kTraining), Qt::LeftButton);
      }
    }
    QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
  });
  QTest::mouseClick(menu.ButtonAt(TfmTurvel::kSquad), Qt::LeftButton);
  EXPECT_TRUE(shown);
}

TEST(SeasonThroughWindows, CarefulPlayerReachesTheNewSeasonAsWithoutWindows) {
  // Without windows: the same seed, the same presses and the same mending.
  auto headless = NewGameState(kDefaultUserTeam, kSeed);
  HeadlessLiveUi headlessUi(*headless);  // the live window's hand-off, animation off
  headlessUi.AnimationOn = false;
  int headlessRefusals = 0;
  for (int press = 0; press < kMostPresses; ++press) {
    const WeekOutcome outcome = PlayNextRound(*headless, headlessUi);
    if (outcome == WeekOutcome::kSeasonEndShown) break;
    if (outcome == WeekOutcome::kRefused) {
      ++headlessRefusals;
      FixSquadHeadless(*headless);
      ASSERT_EQ(LineupRefusal(*headless), 0) << "the careful player could not mend the eleven";
    }
  }
  ASSERT_EQ(headless->SeasonYear, kFirstSeasonYear + 1);
  ASSERT_GT(headlessRefusals, 0) << "choose a seed whose season sees a refusal";

  // Through the windows.
  auto game = ZeroState();
  Switches switches;
  FakeSound sound;
  TempDir folder;
  SetFixedSeed(kSeed);
  TfmTurvel menu(*game, switches, sound, /*soundDevicePresent=*/false, folder.Path());
  ASSERT_EQ(switches.AnimationOn, 0);
  menu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  WeekReader reader;
  int refusals = 0;
  int presses = 0;
  while (game->SeasonYear == kFirstSeasonYear && presses++ < kMostPresses) {
    const int round = game->CurrentRound;
    QTest::mouseClick(menu.ButtonAt(TfmTurvel::kNextRound), Qt::LeftButton);
    if (game->SeasonYear == kFirstSeasonYear && game->CurrentRound == round) {
      ++refusals;
      MendSquadThroughWindows(menu, *game);
    }
  }
  EXPECT_EQ(game->SeasonYear, kFirstSeasonYear + 1);
  EXPECT_EQ(game->CurrentRound, 1);
  EXPECT_EQ(refusals, headlessRefusals);
  RecordProperty("refused_weeks", refusals);
  std::vector<MessageLines> expectedMessages;
  for (const ShownMessage& m : headlessUi.Messages) {
    expectedMessages.push_back({ToQString(m.Lines[0]), ToQString(m.Lines[1]), ToQString(m.Lines[2])});
  }
  EXPECT_EQ(reader.Messages, expectedMessages);
  EXPECT_EQ(std::memcmp(game.get(), headless.get(), sizeof(GameState)), 0);
}

}  // namespace
}  // namespace turvel
