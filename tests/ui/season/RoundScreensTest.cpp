// The round-results, cup round and season-end screens: what they list for a
// known game, and that a week played through them leaves the game exactly as
// the same week played without windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "AllScreens.h"
#include "FakeSound.h"
#include "Minimise.h"
#include "ModalDriver.h"
#include "SeasonFixtures.h"
#include "SimulatedStates.h"
#include "StateFixtures.h"
#include "WindowClosers.h"
#include "data/LeagueData.h"
#include "season/Cup.h"
#include "season/HeadlessUi.h"
#include "menu/QtGameUi.h"
#include "menu/ScreenSet.h"
#include "season/Autopilot.h"
#include "season/RoundDriver.h"
#include "season/uError.h"
#include "match/HeadlessLiveUi.h"
#include "match/uVisual2.h"
#include "season/uGamePlay.h"
#include "season/uKubokPlay.h"
#include "season/uResultsSeason.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"

namespace turvel {
namespace {

constexpr int kUserSlot = 20;  // a first-league club
constexpr std::uint64_t kSeed = kSimulationSeed;  // the seed SimulatedGame plays with

/// A new game played without windows until `round` is the current round,
/// then one more week through the live match window's hand-off with the
/// animation off: the game that week played through the windows must leave.
std::unique_ptr<GameState> HeadlessGameAfterWeek(int round) {
  auto headless = NewGameState(kUserSlot, kSeed);
  PlayHeadlessUntil(*headless, round);
  HeadlessLiveUi headlessUi(*headless);
  headlessUi.AnimationOn = false;
  PlayNextRound(*headless, headlessUi);
  return headless;
}

/// The game's screens over one state, as the main menu owns them, with
/// match animation off.
struct Screens : AllScreens {
  using AllScreens::AllScreens;
  ScreenContext& Context() { return screens.Context(); }
  TfmResultsSeason& seasonEnd = screens.SeasonEnd();
  MatchWindowCloser closer;  ///< the player closes the match window
};

/// Round 6, a cup day, about to be played through the windows: the game, its
/// screens and the same week played without windows to compare with.
struct CupDayThroughWindows {
  std::unique_ptr<GameState> headless = HeadlessGameAfterWeek(6);
  std::unique_ptr<GameState> game = SimulatedGame(6, kFirstSeasonYear, kUserSlot);
  Screens screens{*game};
  QtGameUi ui{screens.Context()};
};

TEST(RoundResultsScreen, ListsBothLeaguesAndClosingPlaysTheWeekAsWithoutWindows) {
  auto headless = NewGameState(kUserSlot, kSeed);
  HeadlessLiveUi headlessUi(*headless);  // the same hand-off as the window, animation off
  headlessUi.AnimationOn = false;
  ASSERT_EQ(PlayNextRound(*headless, headlessUi), WeekOutcome::kPlayed);
  const RoundMatches expected = headlessUi.LastRound;

  auto game = NewGameState(kUserSlot, kSeed);
  Screens screens(*game);
  QtGameUi ui(screens.Context());
  bool shown = false;
  WhenShown<TfmGamePlay>([&](TfmGamePlay& screen) {
    shown = true;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Игры текущего тура"));
    EXPECT_EQ(screen.Heading(), QStringLiteral("Игры 1 тура:"));
    const auto checkLeague = [&](int league) {
      ASSERT_EQ(screen.Lines().RowCount(), kMatchesPerLeagueRound);
      for (int i = 1; i <= kMatchesPerLeagueRound; ++i) {
        const RoundMatch& m = expected[league][i];
        EXPECT_EQ(screen.Lines().Row(i - 1),
                  QStringList({ToQString(SlotShortName(*game, m.Home)), "-", ToQString(SlotShortName(*game, m.Away)),
                               QString::number(m.HomeGoals), "-", QString::number(m.AwayGoals)}));
      }
    };
    // The user's league first: slot 20 plays in the first league.
    EXPECT_EQ(screen.ShownLeague(), 2);
    EXPECT_EQ(screen.LeagueSwitch()->text(), QStringLiteral("Перейти к результатам игр в Высшей лиге"));
    checkLeague(2);
    EXPECT_EQ(game->CurrentRound, 1);  // the round advances only on closing

    screens.sound.Calls.clear();
    QTest::mousePress(screen.LeagueSwitch(), Qt::LeftButton);
    EXPECT_EQ(screen.ShownLeague(), 1);
    EXPECT_EQ(screen.LeagueSwitch()->text(), QStringLiteral("Перейти к результатам игр в Первой лиге"));
    EXPECT_EQ(screens.sound.Calls, QStringList({"PlaySound Inverse"}));
    checkLeague(1);
    QTest::mousePress(screen.LeagueSwitch(), Qt::LeftButton);
    EXPECT_EQ(screen.ShownLeague(), 2);

    QTest::mouseMove(screen.LeagueSwitch());
    EXPECT_EQ(screen.LeagueSwitch()->TextColor(), kLinkRed);
    QTest::mouseMove(&screen, {300, 380});
    EXPECT_EQ(screen.LeagueSwitch()->TextColor(), kLinkBlue);

    screens.sound.Calls.clear();
    QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
    EXPECT_EQ(screens.sound.Calls.mid(0, 2), QStringList({"StopMusic", "PlaySound Click"}));
  });
  MessageCloser closer;
  EXPECT_EQ(PlayNextRound(*game, ui), WeekOutcome::kPlayed);
  EXPECT_TRUE(shown);
  EXPECT_EQ(game->CurrentRound, 2);
  EXPECT_TRUE(SameGame(*game, *headless));
}

/// Plays the next week of a game made by `plant` through the windows and
/// checks that the first message is `first` (title and three lines), every
/// message is read and closed as a player would, and the game ends as the
/// same week without windows leaves it.
void ExpectWeekPlayedThroughTheWindowsAsWithoutThem(const std::function<void(GameState&)>& plant,
                                                   const QStringList& first) {
  auto headless = NewGameState(kUserSlot, kSeed);
  plant(*headless);
  HeadlessLiveUi headlessUi(*headless);
  headlessUi.AnimationOn = false;
  ASSERT_EQ(PlayNextRound(*headless, headlessUi), WeekOutcome::kPlayed);

  auto game = NewGameState(kUserSlot, kSeed);  // the same draws again
  plant(*game);
  Screens screens(*game);
  QtGameUi ui(screens.Context());
  std::vector<QStringList> messages;
  ExpectedWindows<TfmError> messagesExpected;
  QTimer reader;
  QObject::connect(&reader, &QTimer::timeout, [&messages] {
    auto* message = qobject_cast<TfmError*>(QApplication::activeModalWidget());
    if (message != nullptr && message->isVisible()) {
      messages.push_back({message->Title(), message->Line(1), message->Line(2), message->Line(3)});
      QTest::mouseClick(message->CloseButton(), Qt::LeftButton);
    }
  });
  reader.start(5);
  ScreenCloser<TfmGamePlay, TfmKubokPlay> closer;
  EXPECT_EQ(PlayNextRound(*game, ui), WeekOutcome::kPlayed);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front(), first);
  EXPECT_EQ(game->CurrentRound, 2);
  EXPECT_TRUE(SameGame(*game, *headless));
}

// A week no action can cure (nine fit field players, no cash, a full squad,
// the sale used, no medical staff) is played through the windows: first the
// message that the injured play and what heals them, then the round.
TEST(RoundResultsScreen, AStuckWeekIsPlayedThroughTheWindowsAsWithoutThem) {
  ExpectWeekPlayedThroughTheWindowsAsWithoutThem(
      [](GameState& game) { PlantDeadEnd(game); },
      {"Сообщение", "Здоровых футболистов мало:", "больные играют эту неделю.", "Наймите врачей для больных."});
}

// A week whose squad sales left short of men, with nothing to buy them with,
// is played through the windows: first the message that the eleven plays
// short and what would fill it, then the round.
TEST(RoundResultsScreen, AShortWeekIsPlayedThroughTheWindowsAsWithoutThem) {
  ExpectWeekPlayedThroughTheWindowsAsWithoutThem(
      [](GameState& game) { PlantShortSquad(game, 1, 9); },
      {"Сообщение", "Футболистов меньше 11:", "играет неполный состав.", "Купите новых футболистов."});
}

TEST(RoundResultsScreen, EscapeClosesItLikeTheCloseButton) {
  const auto headless = HeadlessGameAfterWeek(1);

  auto game = NewGameState(kUserSlot, kSeed);
  Screens screens(*game);
  QtGameUi ui(screens.Context());
  WhenShown<TfmGamePlay>([](TfmGamePlay& screen) { QTest::keyClick(&screen, Qt::Key_Escape); });
  MessageCloser closer;
  PlayNextRound(*game, ui);
  EXPECT_TRUE(SameGame(*game, *headless));
}

TEST(CupRoundScreen, ListsTheStagePlayedAndTheWeekEndsAsWithoutWindows) {
  CupDayThroughWindows week;
  bool cupShown = false;
  bool roundShown = false;
  WhenShown<TfmKubokPlay>([&](TfmKubokPlay& screen) {
    cupShown = true;
    EXPECT_EQ(screen.Caption(), QStringLiteral("Кубок России: 1/16 финала"));
    ASSERT_EQ(screen.Lines().RowCount(), 16);
    for (int t = 1; t <= 16; ++t) {
      const CupTie& tie = week.headless->CupTies[t];
      EXPECT_EQ(screen.Lines().Row(t - 1),
                QStringList({ToQString(SlotClubName(*week.game, tie.TeamA)), "-",
                             ToQString(SlotClubName(*week.game, tie.TeamB)), QString::number(tie.GoalsA), "-",
                             QString::number(tie.GoalsB)}));
      EXPECT_NE(tie.GoalsA, tie.GoalsB);
    }
    EXPECT_TRUE(week.screens.sound.Calls.contains("PlayMusic MPLAY"));
    EXPECT_EQ(week.game->CupTies[17].TeamA, week.headless->CupTies[17].TeamA);  // the 1/8 finals are drawn
    week.screens.sound.Calls.clear();
    QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
    EXPECT_EQ(week.screens.sound.Calls, QStringList({"StopMusic", "PlaySound Click"}));
    // The league round's screen follows on the same day.
    WhenShown<TfmGamePlay>([&](TfmGamePlay& round) {
      roundShown = true;
      EXPECT_EQ(round.Heading(), QStringLiteral("Игры 6 тура:"));
      QTest::keyClick(&round, Qt::Key_Escape);
    });
  });
  MessageCloser closer;
  PlayNextRound(*week.game, week.ui);
  EXPECT_TRUE(cupShown);
  EXPECT_TRUE(roundShown);
  EXPECT_TRUE(SameGame(*week.game, *week.headless));
}

/// A game whose 30 rounds are played, shared by the season-end cases.
class SeasonEndScreen : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    finished_ = NewGameState(kUserSlot, kSeed).release();
    PlayHeadlessUntil(*finished_, kRoundsPerSeason + 1);
  }
  static void TearDownTestSuite() { delete finished_; }

  /// The finished game with the user's club moved to standing `position`
  /// and the season year set.
  static std::unique_ptr<GameState> FinishedAt(int position, int year) {
    auto state = std::make_unique<GameState>(*finished_);
    const int from = StandingPosition(*state, state->UserTeam);
    std::swap(state->StandingOrder[from], state->StandingOrder[position]);
    state->SeasonYear = year;
    return state;
  }

  static GameState* finished_;  ///< after round 30 of the first season
};
GameState* SeasonEndScreen::finished_ = nullptr;

TEST_F(SeasonEndScreen, ShowsLeadersOutsidersAndCupWinner) {
  auto game = FinishedAt(8, kFirstSeasonYear);
  Screens screens(*game);
  HeadlessUi messages(*game);
  WhenShown<TfmResultsSeason>([&](TfmResultsSeason& screen) {
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Итоги сезона"));
    const int leaders[] = {1, 2, 3, 17, 18};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(screen.Leader(i), ToQString(SlotClubName(*game, game->StandingOrder[leaders[i]])));
    const int outsiders[] = {15, 16, 32};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(screen.Outsider(i), ToQString(SlotClubName(*game, game->StandingOrder[outsiders[i]])));
    }
    EXPECT_EQ(screen.CupWinner(), ToQString(SlotClubName(*game, CupTieWinner(game->CupTies[kCupTieCount]))));
    EXPECT_EQ(screen.NewSeasonLink()->text(), QStringLiteral("Начать новый сезон"));
    QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
  });
  screens.seasonEnd.Open(messages);
}

TEST_F(SeasonEndScreen, EachWayOutChangesTheGameAsWithoutWindows) {
  enum class Way { kLink, kCloseButton, kEscape };
  struct Case {
    const char* name;
    int position;         // the user's final standing
    int year;             // the season that ended
    Way way;              // how the screen is left
    bool linkShown;       // "Начать новый сезон" offered
    std::vector<int> messages;  // announcements, in order
  } cases[] = {
      {"mid-table, new season", 8, kFirstSeasonYear, Way::kLink, true, {}},
      {"champion, new season", 1, kFirstSeasonYear, Way::kLink, true, {104}},
      {"mid-table, closed: nothing changes", 8, kFirstSeasonYear, Way::kCloseButton, true, {}},
      {"last of the first league: fired", 32, kFirstSeasonYear, Way::kCloseButton, false, {105}},
      {"champion of the last season: game over", 1, kLastSeasonYear, Way::kEscape, false, {104, 109}},
      {"last of the first league in the last season", 32, kLastSeasonYear, Way::kCloseButton, false, {105}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto expected = FinishedAt(c.position, c.year);
    HeadlessUi headlessUi(*expected);
    SetFixedSeed(kSeed);
    headlessUi.StartsNewSeason = c.way == Way::kLink;
    EXPECT_EQ(PlayNextRound(*expected, headlessUi), WeekOutcome::kSeasonEndShown);

    auto game = FinishedAt(c.position, c.year);
    const auto before = std::make_unique<GameState>(*game);
    Screens screens(*game);
    HeadlessUi messages(*game);
    WhenShown<TfmResultsSeason>([&](TfmResultsSeason& screen) {
      QTest::qWait(20);  // the announcements follow the screen's first paint
      EXPECT_EQ(screen.NewSeasonLink()->isVisibleTo(&screen), c.linkShown);
      EXPECT_EQ(screens.sound.Calls, QStringList({"PlayMusic MSHOW"}));  // after the announcements
      std::vector<int> shown;
      for (const ShownMessage& m : messages.Messages) shown.push_back(m.Code);
      EXPECT_EQ(shown, c.messages);
      screens.sound.Calls.clear();
      switch (c.way) {
        case Way::kLink: QTest::mousePress(screen.NewSeasonLink(), Qt::LeftButton); break;
        case Way::kCloseButton: QTest::mouseClick(screen.CloseButton(), Qt::LeftButton); break;
        case Way::kEscape: QTest::keyClick(&screen, Qt::Key_Escape); break;
      }
    });
    SetFixedSeed(kSeed);
    screens.seasonEnd.Open(messages);
    EXPECT_EQ(screens.sound.Calls, QStringList({"PlaySound Click", "StopMusic"}));
    EXPECT_TRUE(SameGame(*game, *expected));
    if (c.way == Way::kLink) {
      EXPECT_EQ(game->SeasonYear, c.year + 1);
      EXPECT_EQ(game->CurrentRound, 1);
    } else if (c.linkShown) {
      EXPECT_TRUE(SameGame(*game, *before));
    } else {  // a new game with the default club
      EXPECT_EQ(game->UserTeam, kDefaultUserTeam);
      EXPECT_EQ(game->SeasonYear, kFirstSeasonYear);
      EXPECT_EQ(game->CurrentRound, 1);
    }
  }
}

TEST_F(SeasonEndScreen, MinimisedAndRestoredItAnnouncesNothingAgain) {
  const auto play = [](bool minimise, QStringList& sounds, std::vector<int>& shown) {
    auto game = FinishedAt(1, kFirstSeasonYear);  // the champion: message 104 and its tune
    Screens screens(*game);
    HeadlessUi messages(*game);
    WhenShown<TfmResultsSeason>([&](TfmResultsSeason& screen) {
      QTest::qWait(20);  // the announcements follow the screen's first paint
      if (minimise) {
        MinimiseAndRestore(screen);
        QTest::qWait(20);
      }
      QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
    });
    SetFixedSeed(kSeed);
    screens.seasonEnd.Open(messages);
    sounds = screens.sound.Calls;
    for (const ShownMessage& m : messages.Messages) shown.push_back(m.Code);
    return game;
  };
  QStringList soundsOnce;
  QStringList soundsMinimised;
  std::vector<int> shownOnce;
  std::vector<int> shownMinimised;
  const auto once = play(false, soundsOnce, shownOnce);
  const auto minimised = play(true, soundsMinimised, shownMinimised);
  EXPECT_EQ(shownMinimised, std::vector<int>{kMessageChampion});
  EXPECT_EQ(soundsMinimised, soundsOnce);
  EXPECT_EQ(soundsMinimised.count("PlayMusic MSHOW"), 1);
  EXPECT_TRUE(SameGame(*once, *minimised));
}

TEST(WeekScreens, MinimisedAndRestoredTheCupAndRoundScreensPlayTheWeekOnce) {
  CupDayThroughWindows week;
  int minimised = 0;
  WhenShown<TfmKubokPlay>([&](TfmKubokPlay& cup) {
    MinimiseAndRestore(cup);
    ++minimised;
    WhenShown<TfmGamePlay>([&](TfmGamePlay& round) {
      MinimiseAndRestore(round);
      ++minimised;
      QTest::mouseClick(round.CloseButton(), Qt::LeftButton);
    });
    QTest::mouseClick(cup.CloseButton(), Qt::LeftButton);
  });
  MessageCloser closer;
  PlayNextRound(*week.game, week.ui);
  EXPECT_EQ(minimised, 2);
  EXPECT_TRUE(SameGame(*week.game, *week.headless));
}

}  // namespace
}  // namespace turvel
