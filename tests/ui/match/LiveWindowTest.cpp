// The live match window and its popup, statistics screen and substitution
// dialog, with the window's timers fired by hand on a virtual clock.
#include "match/uVisual2.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QStyle>
#include <QTest>
#include <cstring>
#include <memory>

#include "AccessibleTree.h"
#include "FakeSound.h"
#include "Minimise.h"
#include "PaintedTexts.h"
#include "ModalDriver.h"
#include "StateFixtures.h"
#include "TabChain.h"
#include "TestContext.h"
#include "club/uSelectTactic.h"
#include "data/LeagueData.h"
#include "data/Random.h"
#include "match/HeadlessMatch.h"
#include "match/uChange.h"
#include "match/uResults.h"
#include "match/uStatistics.h"
#include "menu/ScreenSet.h"
#include "season/uError.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "widgets/Announcer.h"
#include "widgets/LiveText.h"
#include "widgets/TDigit.h"

namespace turvel {
namespace {

// kHome is also passed to NewGameState as the user's club, so the user's club plays in the left
// slot.
constexpr int kHome = 20;  ///< the user's club plays at home
constexpr int kAway = 21;

// Turns a tactic code into the name the statistics screen shows, for building expected rows.
QString Tactic(int code) { return ToQString(TacticName(code)); }

/// The match window with its timers on a virtual clock, as the headless
/// window keeps them: the earliest due timer fires, the step first on a tie.
/// Announcements are recorded and closed by their own timer slot at once.
class VirtualClockWindow final : public TfmVisual2 {
 public:
  /// A window of `screens`' context: its popup is theirs.
  VirtualClockWindow(ScreenSet& screens, MatchState& match)
      : TfmVisual2(screens.Context(), match), popup_(screens.MatchPopup()) {}
  // The popup belongs to the screen set, so windows built on the same ScreenSet share it.
  TfmResults& Popup() { return popup_; }

  // The real timer is never started here. The slot is only marked running and given its next due
  // time one interval after the virtual now. For example, with now at 3000 and a 1000 ms clock, it
  // is due at 4000. Stopping also moves the due time, which has no effect while running is false.
  void SetTimer(MatchTimer timer, bool running) override {
    Due& due = due_[static_cast<std::size_t>(timer)];
    due.running = running;
    due.atMs = nowMs_ + Timer(timer).interval();
  }
  // The zero-delay single shot runs once control returns to the event loop. It captures what the
  // accessibility tree exposes while the popup shows, then closes the popup through its own timer
  // slot.
  void ShowPopup(std::string_view text) override {
    popups.emplace_back(text);
    QTimer::singleShot(0, &popup_, [this] {
      popupTexts.push_back(TreeTexts(&Popup()));  // what a screen reader reaches while it shows
      Popup().OnCloseTimer();
    });
    // Comparing the number of things said before and after the base call shows whether this
    // announcement was spoken. An empty entry keeps announced aligned index for index with popups.
    const qsizetype before = Speech().Said().size();
    TfmVisual2::ShowPopup(text);
    announced.push_back(Speech().Said().size() > before ? Speech().LastSaid().toStdString() : std::string());
  }

  /// Fires the next due timer's slot; false when none runs.
  bool Advance() {
    // Picks the running timer with the earliest due time. The strict less-than keeps the lower
    // index on a tie. With step and clock both due at 2000, the step (index 0) fires first.
    int next = -1;
    for (int i = 0; i < 3; ++i) {
      if (due_[i].running && (next < 0 || due_[i].atMs < due_[next].atMs)) next = i;
    }
    if (next < 0) return false;
    // The due time is moved on by one interval before the slot runs. A slot that calls SetTimer
    // therefore reschedules from the new now and overrides this.
    nowMs_ = due_[next].atMs;
    due_[next].atMs += Timer(static_cast<MatchTimer>(next)).interval();
    // Indices 0, 1 and 2 are the same MatchTimer values that SetTimer casts to its index.
    if (next == 0) OnStepTimer();
    if (next == 1) OnClockTimer();
    if (next == 2) OnScoreSpeechTimer();
    return true;
  }
  /// Advances until `done` holds or no timer runs.
  void AdvanceUntil(const std::function<bool()>& done) {
    // done is tested before each firing. The loop also stops when no timer runs, so callers check
    // the condition again afterwards.
    while (!done() && Advance()) {
    }
  }

  std::vector<std::string> popups;     ///< announcements in order
  std::vector<QStringList> popupTexts; ///< the popup's tree texts, one list per announcement while it showed
  std::vector<std::string> announced;  ///< what the window said for each announcement; empty: nothing

 private:
  struct Due {
    bool running = false;  ///< started and not stopped
    long atMs = 0;         ///< next firing on the virtual clock
  };
  // Indexed by the MatchTimer value cast to an integer; the three slots follow step, clock and
  // score-speech order.
  std::array<Due, 3> due_{};
  // Starts at 0 and only ever moves forward to a fired timer's due time.
  long nowMs_ = 0;
  TfmResults& popup_;  ///< where the window's announcements show
};

// Members are built in order: the state and match precede the screen set that refers to them, and
// the screen set precedes the window that takes its popup.
class LiveWindowTest : public testing::Test {
 protected:
  /// Prepares a fixture as the round screen does and shows the window on it.
  void Open(bool cup, bool animation = true, std::uint64_t seed = 7) {
    // The seed is fixed just before the fixture opens, so every random draw of the match follows
    // from it. The headless comparison depends on this.
    SetFixedSeed(seed);
    lists = OpenLiveMatch(*state, *match, Fixture(cup, animation), window);
    // The window gets a copy. The fixture's lists keep the original order, so tests can check a
    // swap against them.
    window.SetSubstitutionLists(lists);
    window.show();
  }
  static LiveFixture Fixture(bool cup, bool animation) {
    return {.HomeSlot = kHome, .AwaySlot = kAway, .QuickGoalsA = 1, .QuickGoalsB = 0, .Cup = cup,
            .AnimationOn = animation};
  }
  static QString Name(const GameState& game, int slot) { return ToQString(SlotClubName(game, slot)); }

  // The fixture's state object is reset in place by later tests rather than replaced, because the
  // screen set holds a reference to it.
  std::unique_ptr<GameState> state = NewGameState(kHome, 5);
  std::unique_ptr<MatchState> match = std::make_unique<MatchState>();
  FakeSound sound;
  Switches switches;
  ScreenSet screens{*state, switches, sound, {}, nullptr};  ///< the window's popup and dialogs
  VirtualClockWindow window{screens, *match};
  SubstitutionLists lists;
};

TEST_F(LiveWindowTest, ShownWindowCarriesTheFixtureAndStartsTheWalkOn) {
  Open(/*cup=*/false);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Игра"));
  EXPECT_EQ(window.CompetitionText(), QStringLiteral("Чемпионат России :  %1 тур").arg(state->CurrentRound));
  EXPECT_EQ(window.LeftName(), Name(*state, kHome));
  EXPECT_EQ(window.RightName(), Name(*state, kAway));
  EXPECT_EQ(window.ClockText(), QStringLiteral("00:00"));
  EXPECT_EQ(window.LeftDigit().Value(), 0);
  EXPECT_EQ(window.RightDigit().Value(), 0);
  EXPECT_TRUE(window.StatisticsLink()->isVisible());
  EXPECT_TRUE(window.SubstitutionsLink()->isVisible());
  EXPECT_TRUE(sound.Calls.contains(QStringLiteral("PlayMusic MANIM")));
  EXPECT_EQ(match->PlayPhase, kPhaseWalkOn);
}

// This test uses the plain window with real QTimers. The step timer runs at 50 ms once shown,
// while the clock stays stopped until set. Closing the window stops both.
TEST_F(LiveWindowTest, RealTimersRunAtTheirIntervals) {
  // A copy of the state, so the real window's context shares nothing with the fixture's screens.
  auto game = std::make_unique<GameState>(*state);
  TestContext realScreens{*game};
  auto liveMatch = std::make_unique<MatchState>();
  TfmVisual2 real(realScreens.context, *liveMatch);
  real.SetSubstitutionLists(OpenLiveMatch(*game, *liveMatch, Fixture(false, true), real));
  real.show();
  EXPECT_TRUE(real.Timer(MatchTimer::Step).isActive());
  EXPECT_EQ(real.Timer(MatchTimer::Step).interval(), 50);
  EXPECT_FALSE(real.Timer(MatchTimer::Clock).isActive());
  EXPECT_EQ(real.Timer(MatchTimer::Clock).interval(), 1000);
  EXPECT_EQ(real.Timer(MatchTimer::ScoreSpeech).interval(), 800);
  real.SetTimer(MatchTimer::Clock, true);
  EXPECT_TRUE(real.Timer(MatchTimer::Clock).isActive());
  QTest::mouseClick(real.CloseButton(), Qt::LeftButton);
  EXPECT_FALSE(real.Timer(MatchTimer::Step).isActive());
  EXPECT_FALSE(real.Timer(MatchTimer::Clock).isActive());
}

// For each seed, a headless match and a shown one are played from the same seed. They must give
// the same announcements and the same live score. After closing, they must give the same final
// result.
TEST_F(LiveWindowTest, WholeMatchEndsWithTheHeadlessScoreForTheSameSeed) {
  for (std::uint64_t seed : {7ULL, 21ULL}) {
    SCOPED_TRACE(seed);
    auto headlessState = NewGameState(kHome, 5);
    auto headlessMatch = std::make_unique<MatchState>();
    HeadlessMatch headless(*headlessState, *headlessMatch);
    SetFixedSeed(seed);
    const HeadlessOutcome expected = headless.Play(Fixture(false, true));
    ASSERT_TRUE(expected.ReachedEnd);

    *state = *NewGameState(kHome, 5);
    auto liveMatch = std::make_unique<MatchState>();
    VirtualClockWindow shown(screens, *liveMatch);
    SetFixedSeed(seed);
    shown.SetSubstitutionLists(OpenLiveMatch(*state, *liveMatch, Fixture(false, true), shown));
    shown.show();
    shown.AdvanceUntil([&] { return shown.Controller().MatchOver(); });
    ASSERT_TRUE(shown.Controller().MatchOver());
    EXPECT_EQ(liveMatch->MatchEvent, kEventMatchOver);
    // The clock ends at 90:00 whatever the seed.
    EXPECT_EQ(shown.ClockText(), QStringLiteral("90:00"));
    EXPECT_FALSE(shown.SubstitutionsLink()->isVisible());
    EXPECT_FALSE(shown.Popup().isVisible());
    EXPECT_EQ(shown.popups, headless.Popups());
    EXPECT_EQ(shown.LeftDigit().Value(), expected.LiveGoalsA);
    EXPECT_EQ(shown.RightDigit().Value(), expected.LiveGoalsB);

    // The final result is written only when the window closes; before that, only the live goals
    // are compared.
    QTest::mouseClick(shown.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(shown.isVisible());
    EXPECT_EQ(liveMatch->ResultA, expected.GoalsA);
    EXPECT_EQ(liveMatch->ResultB, expected.GoalsB);
    EXPECT_EQ(liveMatch->Minute, 90);
  }
}

// Closing at minute 30 completes the result from the score so far. Neither side may end below its
// live goals, and in the cup the result may not be a draw. The cup state after closing differs
// between the league and cup cases.
TEST_F(LiveWindowTest, CloseAtMinuteThirtyCompletesTheScore) {
  struct Case {
    bool cup;
    int cupStateAfter;
  };
  for (const Case c : {Case{false, kLeagueMatch}, Case{true, kCupDecided}}) {
    SCOPED_TRACE(c.cup);
    *state = *NewGameState(kHome, 5);
    auto liveMatch = std::make_unique<MatchState>();
    VirtualClockWindow shown(screens, *liveMatch);
    SetFixedSeed(3);
    shown.SetSubstitutionLists(OpenLiveMatch(*state, *liveMatch, Fixture(c.cup, true), shown));
    shown.show();
    // Stops on the firing that first makes the minute 30, so the minute checked after closing is
    // that one.
    shown.AdvanceUntil([&] { return liveMatch->Minute == 30; });
    const int liveA = liveMatch->LiveGoalsA;
    const int liveB = liveMatch->LiveGoalsB;
    // Cleared so the click on the close button is the first recorded sound call.
    sound.Calls.clear();
    QTest::mouseClick(shown.CloseButton(), Qt::LeftButton);
    EXPECT_EQ(sound.Calls.value(0), QStringLiteral("PlaySound Click"));
    EXPECT_FALSE(shown.isVisible());
    EXPECT_EQ(liveMatch->Minute, 30);
    EXPECT_EQ(liveMatch->CupState, c.cupStateAfter);
    EXPECT_GE(liveMatch->ResultA, liveA);
    EXPECT_GE(liveMatch->ResultB, liveB);
    if (c.cup) {
      EXPECT_NE(liveMatch->ResultA, liveMatch->ResultB);
    }
    EXPECT_EQ(shown.LeftDigit().Value(), liveMatch->ResultA);
    EXPECT_EQ(shown.RightDigit().Value(), liveMatch->ResultB);
  }
}

// Counters are set directly in the match state. The statistics screen then opens, opens the
// tactics screen, and closes it unchanged. With the minute at 90 in a league match, the window's
// timers must stay stopped afterwards.
TEST_F(LiveWindowTest, StatisticsShowTheCountersAndKeepAFinishedLeagueMatchStopped) {
  Open(/*cup=*/false);
  match->Minute = 90;
  match->LiveGoalsA = 2;
  match->PenaltiesA = 2;
  match->PenaltyGoalsA = 1;
  match->ShotsB = 7;
  match->PossessionA = 34;
  match->PossessionB = 45;
  match->TacticA = kTacticAttack;
  std::vector<std::array<QString, 3>> rows;
  // WhenShown must be registered before the press that opens the screen. The nested handler for
  // the tactics screen is likewise registered before the tactic button is clicked.
  WhenShown<TfmStatistics>([&](TfmStatistics& screen) {
    for (int row = 0; row < screen.RowCount(); ++row) {
      rows.push_back({screen.Caption(row), screen.ValueA(row), screen.ValueB(row)});
    }
    // The tactics screen opens and is closed with its tactic unchanged.
    WhenShown<TfmSelectTactic>([](TfmSelectTactic& tactics) {
      QTest::mouseClick(tactics.CloseButton(), Qt::LeftButton);
    });
    QTest::mouseClick(screen.TacticButton(), Qt::LeftButton);
    // Row 7 is the tactic row. It is read again after the tactics screen closes: the attack set
    // above is replaced by the club's stored tactic.
    rows.push_back({QString(), screen.ValueA(7), screen.ValueB(7)});
    QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
  });
  QTest::mousePress(window.StatisticsLink(), Qt::LeftButton);
  const QString left = Name(*state, kHome);
  const QString right = Name(*state, kAway);
  // Club names are cut at the first '('. Penalties show taken, then scored in brackets. The
  // possession values 34 and 45 appear as 38 and 50, which equal each value times 100/90, rounded,
  // with the minute at 90.
  const std::vector<std::array<QString, 3>> expected = {
      {"Команды", left.left(left.indexOf('(')), right.left(right.indexOf('('))},
      {"Голы", "2", "0"},
      {"Пенальти", "2 (1)", "0 (0)"},
      {"Удары по воротам", "0", "7"},
      {"Штрафные", "0", "0"},
      {"Угловые", "0", "0"},
      {"Владение мячем (%)", "38", "50"},
      {"Тактика", "Атака", Tactic(state->Tactic[kAway])},
      {"Время матча (мин)", "90:00", ""},
      // after "Тактика": the unchanged tactic of the user's club shown again
      {"", Tactic(state->Tactic[kHome]),
       Tactic(state->Tactic[kAway])},
  };
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(match->TacticA, state->Tactic[kHome]);
  // After the statistics screen closes on a finished league match, neither the real step timer nor
  // the controller's timers run.
  EXPECT_FALSE(window.Timer(MatchTimer::Step).isActive());
  EXPECT_FALSE(window.Controller().TimerRunning(MatchTimer::Step));
  EXPECT_FALSE(window.Controller().TimerRunning(MatchTimer::Clock));
}

// Rows in the dialog count from 0, but the stored choice counts from 1. Row 2 of the eleven gives
// SubPlace 3, and the last reserve row (size minus 1) gives SubReserve equal to the size.
TEST_F(LiveWindowTest, SubstitutionThroughTheDialog) {
  Open(/*cup=*/false);
  window.AdvanceUntil([&] { return match->Minute == 5 && match->PlayPhase == kPhaseOpenPlay; });
  ASSERT_FALSE(lists.Reserves.empty());
  QString shownFirst;
  WhenShown<TfmChange>([&](TfmChange& dialog) {
    EXPECT_EQ(dialog.StartingList()->Model().rowCount(), 11);
    EXPECT_EQ(dialog.StartingList()->SelectedRow(), 0);
    EXPECT_EQ(dialog.ReserveList()->SelectedRow(), 0);
    shownFirst = dialog.StartingList()->Model().Cell(0, 0).Text;
    // A press in one list selects its line and hands the keyboard to the other.
    GameTable* starting = dialog.StartingList();
    GameTable* reserves = dialog.ReserveList();
    // A click in the eleven selects row 2 and moves the focus to the reserves. A click there then
    // moves it back.
    QTest::mouseClick(starting->viewport(), Qt::LeftButton, {}, starting->CellRect(2, 0).center());
    EXPECT_EQ(starting->SelectedRow(), 2);
    EXPECT_TRUE(reserves->hasFocus());
    const int last = static_cast<int>(lists.Reserves.size()) - 1;
    QTest::mouseClick(reserves->viewport(), Qt::LeftButton, {}, reserves->CellRect(last, 0).center());
    EXPECT_EQ(reserves->SelectedRow(), last);
    EXPECT_TRUE(starting->hasFocus());
    QTest::mousePress(dialog.ReplaceLink(), Qt::LeftButton);
  });
  QTest::mousePress(window.SubstitutionsLink(), Qt::LeftButton);
  const int lastReserve = static_cast<int>(lists.Reserves.size());
  EXPECT_EQ(shownFirst, ToQString(lists.Starting[0]));
  EXPECT_EQ(match->SubPlace, 3);
  EXPECT_EQ(match->SubReserve, lastReserve);
  EXPECT_EQ(match->MatchEvent, kEventSubstitution);
  // The controller's lists show the swap. The fixture's lists are untouched copies, so they still
  // give the old positions.
  EXPECT_EQ(window.Controller().Lists().Starting[2], lists.Reserves.back());
  EXPECT_EQ(window.Controller().Lists().Reserves.back(), lists.Starting[2]);
  // After a substitution the link is hidden, and the step timer runs on.
  EXPECT_FALSE(window.SubstitutionsLink()->isVisible());
  EXPECT_TRUE(window.Controller().TimerRunning(MatchTimer::Step));
  // The substitution is announced on the next step.
  window.Advance();
  EXPECT_EQ(window.popups.back(), "Замена");
  EXPECT_EQ(match->PlayPhase, kPhaseSubstituteOut);
}

// The same substitution by keys alone. Two Down presses move the eleven from row 0 to row 2,
// giving SubPlace 3. End selects the last reserve, giving SubReserve equal to the size.
TEST_F(LiveWindowTest, SubstitutionByKeysAlone) {
  Open(/*cup=*/false);
  window.AdvanceUntil([&] { return match->Minute == 5 && match->PlayPhase == kPhaseOpenPlay; });
  ASSERT_FALSE(lists.Reserves.empty());
  ASSERT_TRUE(window.SubstitutionsLink()->isVisible());
  QApplication::setActiveWindow(&window);  // as the window manager does once the announcements are gone
  ASSERT_TRUE(TabTo(window, window.SubstitutionsLink()));
  WhenShown<TfmChange>([&](TfmChange& dialog) {
    ExpectTabChainInReadingOrder(dialog);
    ASSERT_TRUE(TabTo(dialog, dialog.StartingList()));
    QTest::keyClick(dialog.StartingList(), Qt::Key_Down);
    QTest::keyClick(dialog.StartingList(), Qt::Key_Down);
    ASSERT_TRUE(TabTo(dialog, dialog.ReserveList()));
    QTest::keyClick(dialog.ReserveList(), Qt::Key_End);
    ASSERT_TRUE(TabTo(dialog, dialog.ReplaceLink()));
    QTest::keyClick(dialog.ReplaceLink(), Qt::Key_Return);
  });
  QTest::keyClick(window.SubstitutionsLink(), Qt::Key_Space);
  EXPECT_EQ(match->SubPlace, 3);
  EXPECT_EQ(match->SubReserve, static_cast<int>(lists.Reserves.size()));
  EXPECT_EQ(match->MatchEvent, kEventSubstitution);
  BackToTheMouse();
}

// Space in the eleven hands the focus to the reserves, and Return there hands it back. With both
// lists on row 1, the choice is stored as place 2 and reserve 2.
TEST_F(LiveWindowTest, TheSubstitutionListsAreReadWithTheirHeadsAndSpaceHandsTheKeysToTheOtherList) {
  Open(/*cup=*/false);
  window.AdvanceUntil([&] { return match->Minute == 5 && match->PlayPhase == kPhaseOpenPlay; });
  ASSERT_GE(lists.Reserves.size(), 2u);
  bool checked = false;
  WhenShown<TfmChange>([&](TfmChange& dialog) {
    // The checks stop at the first fatal failure; the dialog closes either way.
    [&] {
      GameTable* starting = dialog.StartingList();
      GameTable* reserves = dialog.ReserveList();
      ASSERT_TRUE(starting->hasFocus()) << "the dialog opens on the eleven";
      QAccessibleInterface* eleven = QAccessible::queryAccessibleInterface(starting);
      QAccessibleInterface* bench = QAccessible::queryAccessibleInterface(reserves);
      // Each focused cell reads as its name, its list's heading, then an empty third text.
      EXPECT_EQ(FocusedCell(eleven), QStringList({ToQString(lists.Starting[0]), "Игроки на поле", ""}));
      QTest::keyClick(starting, Qt::Key_Down);
      EXPECT_EQ(FocusedCell(eleven), QStringList({ToQString(lists.Starting[1]), "Игроки на поле", ""}));
      EXPECT_TRUE(eleven->focusChild()->state().selected) << "the selected line follows the arrows";
      QTest::keyClick(starting, Qt::Key_Space);
      ASSERT_TRUE(reserves->hasFocus());
      QTest::keyClick(reserves, Qt::Key_Down);
      EXPECT_EQ(FocusedCell(bench), QStringList({ToQString(lists.Reserves[1]), "Запасные", ""}));
      QTest::keyClick(reserves, Qt::Key_Return);
      EXPECT_TRUE(starting->hasFocus()) << "back on the eleven";
      EXPECT_EQ(starting->SelectedRow(), 1);
      EXPECT_EQ(reserves->SelectedRow(), 1);
      // Set only when every fatal check passed, so an early return from the inner lambda fails the
      // check after the press.
      checked = true;
    }();
    QTest::mousePress(dialog.ReplaceLink(), Qt::LeftButton);
  });
  QTest::mousePress(window.SubstitutionsLink(), Qt::LeftButton);
  EXPECT_TRUE(checked);
  EXPECT_EQ(match->SubPlace, 2);
  EXPECT_EQ(match->SubReserve, 2);
  BackToTheMouse();
}

// With the reserves emptied, pressing replace shows an error whose second line is the message. The
// link then hides and no substitution event is set.
TEST_F(LiveWindowTest, WithoutReservesTheDialogShowsMessageNineAndTheLinkGoes) {
  Open(/*cup=*/false);
  window.AdvanceUntil([&] { return match->Minute == 5 && match->PlayPhase == kPhaseOpenPlay; });
  SubstitutionLists noReserves = lists;
  noReserves.Reserves.clear();
  window.SetSubstitutionLists(noReserves);
  QString messageLine;
  WhenShown<TfmChange>([&](TfmChange& dialog) {
    EXPECT_EQ(dialog.ReserveList()->Model().rowCount(), 0);
    WhenShown<TfmError>([&](TfmError& message) {
      messageLine = message.Line(1);
      QTest::mouseClick(message.CloseButton(), Qt::LeftButton);
    });
    QTest::mousePress(dialog.ReplaceLink(), Qt::LeftButton);
  });
  QTest::mousePress(window.SubstitutionsLink(), Qt::LeftButton);
  EXPECT_EQ(messageLine, QStringLiteral("Нет запасных игроков."));
  EXPECT_FALSE(window.SubstitutionsLink()->isVisible());
  EXPECT_NE(match->MatchEvent, kEventSubstitution);
}

TEST_F(LiveWindowTest, TheScoreTheClockAndEveryAnnouncementAreReadableAsTheyHappen) {
  Open(/*cup=*/false);
  // Every text painted on the window must also be reachable in its accessibility tree.
  const QStringList missing = MissingFromTree(PaintedTexts(&window), TreeTexts(&window));
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(" | ")).toStdString();
  QAccessibleInterface* live = QAccessible::queryAccessibleInterface(const_cast<LiveText*>(&window.Live()));
  EXPECT_EQ(live->role(), QAccessible::StatusBar);
  EXPECT_TRUE(TreeTexts(&window).contains(live->text(QAccessible::Name))) << "the live line is in the window's tree";
  // The live line's name after every step: the names, the score and the clock as shown.
  std::vector<QString> states{live->text(QAccessible::Name)};
  // Records each new name of the live line and checks it against the names, digits and clock
  // shown. Returning on a mismatch stops the run at the first failure instead of repeating it
  // every step.
  window.AdvanceUntil([&] {
    if (states.back() != live->text(QAccessible::Name)) states.push_back(live->text(QAccessible::Name));
    // For example, at 1:0 after twelve minutes this gives the left name, "1 - 0", the right name,
    // then ", 12:00".
    const QString shown = QStringLiteral("%1 %2 - %3 %4, %5")
                              .arg(window.LeftName())
                              .arg(window.LeftDigit().Value())
                              .arg(window.RightDigit().Value())
                              .arg(window.RightName(), window.ClockText());
    EXPECT_EQ(states.back(), shown);
    return window.Controller().MatchOver() || states.back() != shown;
  });
  ASSERT_TRUE(window.Controller().MatchOver());
  EXPECT_TRUE(states.back().endsWith(QStringLiteral(", 90:00")));

  // The popup shows every event; the window speaks the kick-off, each goal with
  // its club, and the final whistle, each with the score as it then stood.
  ASSERT_EQ(window.announced.size(), window.popups.size());
  // The spoken club names are the shown names cut before any '(' and trimmed.
  const QString home = window.LeftName().section(QLatin1Char('('), 0, 0).trimmed();
  const QString away = window.RightName().section(QLatin1Char('('), 0, 0).trimmed();
  EXPECT_EQ(window.announced.front(), QStringLiteral("Старт. %1 0 : 0 %2").arg(home, away).toStdString());
  EXPECT_EQ(window.announced.back(), QStringLiteral("Финиш. %1 %2 : %3 %4")
                                         .arg(home)
                                         .arg(window.LeftDigit().Value())
                                         .arg(window.RightDigit().Value())
                                         .arg(away)
                                         .toStdString());
  // Each goal is credited to the club whose name follows "Гол:". The score spoken with it must
  // equal the running count, including that goal.
  int goalsA = 0;
  int goalsB = 0;
  for (std::size_t k = 0; k < window.popups.size(); ++k) {
    const QString said = QString::fromStdString(window.announced[k]);
    if (window.popups[k] == "Гол") {
      const bool byHome = said.startsWith(QStringLiteral("Гол: %1.").arg(home));
      (byHome ? goalsA : goalsB) += 1;
      // The first argument names the scoring club and the second the home club; the counts and the
      // away club fill the rest.
      EXPECT_EQ(said, QStringLiteral("Гол: %1. %2 %3 : %4 %5").arg(byHome ? home : away, home).arg(goalsA).arg(goalsB).arg(away));
    } else if (window.popups[k] != "Старт" && window.popups[k] != "Финиш") {
      // Any announcement other than a goal, the start or the finish must be silent.
      EXPECT_TRUE(said.isEmpty()) << "a set piece is shown, not spoken: " << window.popups[k];
    }
  }
  EXPECT_EQ(goalsA, window.LeftDigit().Value());
  EXPECT_EQ(goalsB, window.RightDigit().Value());
  ASSERT_EQ(window.popupTexts.size(), window.popups.size());
  for (std::size_t k = 0; k < window.popups.size(); ++k) {
    // Each captured tree must contain the announcement's own text.
    EXPECT_TRUE(window.popupTexts[k].contains(QString::fromStdString(window.popups[k]))) << window.popups[k];
  }
  EXPECT_EQ(window.popups.front(), "Старт");
  EXPECT_EQ(window.popups.back(), "Финиш");
  const int goals = window.LeftDigit().Value() + window.RightDigit().Value();
  EXPECT_GT(goals, 0) << "the seed gives goals to hear";
  EXPECT_EQ(std::count(window.popups.begin(), window.popups.end(), "Гол"), goals);
  // The score changed in the live line once per goal.
  int scoreChanges = 0;
  for (std::size_t k = 1; k < states.size(); ++k) {
    // Only the part before the first comma holds the names and score; the clock after it changes
    // on its own.
    if (states[k].section(',', 0, 0) != states[k - 1].section(',', 0, 0)) ++scoreChanges;
  }
  EXPECT_EQ(scoreChanges, goals);
  // The digits are read as their values.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<TDigit*>(&window.LeftDigit()))->text(QAccessible::Name),
            QString::number(window.LeftDigit().Value()));
}

TEST_F(LiveWindowTest, ASubstitutionIsReadableAsItIsAnnounced) {
  Open(/*cup=*/false);
  window.AdvanceUntil([&] { return match->Minute == 5 && match->PlayPhase == kPhaseOpenPlay; });
  // Pressing replace without changing either selection swaps row 0 of both lists.
  WhenShown<TfmChange>([&](TfmChange& dialog) { QTest::mousePress(dialog.ReplaceLink(), Qt::LeftButton); });
  QTest::mousePress(window.SubstitutionsLink(), Qt::LeftButton);
  window.Advance();
  ASSERT_EQ(window.popups.back(), "Замена");
  // The first reserve came on for the goalkeeper, the first of the eleven.
  EXPECT_EQ(window.announced.back(), QStringLiteral("Замена: %1 вместо %2")
                                         .arg(ToQString(lists.Reserves.front()), ToQString(lists.Starting.front()))
                                         .toStdString());
  EXPECT_TRUE(window.popupTexts.back().contains(QStringLiteral("Замена")));
}

TEST_F(LiveWindowTest, ASecondGoalByTheSameClubIsSpokenAgainAndTheScoreKeySpeaksOnRequest) {
  Open(/*cup=*/false);
  const QString home = window.LeftName().section(QLatin1Char('('), 0, 0).trimmed();
  const QString away = window.RightName().section(QLatin1Char('('), 0, 0).trimmed();
  EXPECT_EQ(window.accessibleDescription(), QStringLiteral("%1 0 : 0 %2, 00:00").arg(home, away))
      << "the window says the clubs and the score as it opens";
  // ShowPopup is called directly with the live goals set by hand, so no timer runs in this test.
  for (int goals : {1, 2}) {
    match->LiveGoalsA = goals;
    window.ShowPopup(Translatable("MatchController", "Гол"));
  }
  const QStringList said = window.Speech().Said();
  ASSERT_GE(said.size(), 2);
  EXPECT_EQ(said[said.size() - 2], QStringLiteral("Гол: %1. %1 1 : 0 %2").arg(home, away));
  EXPECT_EQ(said.back(), QStringLiteral("Гол: %1. %1 2 : 0 %2").arg(home, away));
  window.ShowPopup(Translatable("MatchController", "Гол"));
  // Repeating the same announcement text is still spoken.
  EXPECT_EQ(window.Speech().Said().size(), said.size() + 1) << "the same text again is said again";

  QTest::keyClick(&window, TfmVisual2::kScoreKey);
  EXPECT_EQ(window.Speech().LastSaid(), QStringLiteral("%1 2 : 0 %2, %3").arg(home, away, window.ClockText()));
  QTest::keyClick(&window, TfmVisual2::kScoreKey);
  // One more goal and two key presses add three entries to what was said.
  EXPECT_EQ(window.Speech().Said().size(), said.size() + 3) << "each press speaks, even unchanged";
}

TEST_F(LiveWindowTest, ThePopupNeitherTakesTheFocusNorActivates) {
  EXPECT_TRUE(window.Popup().windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_TRUE(window.Popup().testAttribute(Qt::WA_ShowWithoutActivating));
}

// A popup built on its own shows at a fixed 148 by 22 with a 1300 ms close timer. Calling the
// close slot directly hides it and stops that timer.
TEST_F(LiveWindowTest, ResultPopupClosesItselfWhenItsTimerFires) {
  TfmResults popup(screens.Context());
  popup.SetText(QStringLiteral("Гол"));
  popup.show();
  EXPECT_EQ(popup.size(), QSize(148, 22));
  EXPECT_EQ(popup.Text(), QStringLiteral("Гол"));
  EXPECT_TRUE(popup.CloseTimer().isActive());
  EXPECT_EQ(popup.CloseTimer().interval(), 1300);
  popup.OnCloseTimer();
  EXPECT_FALSE(popup.isVisible());
  EXPECT_FALSE(popup.CloseTimer().isActive());
}

// With animation off, the first step jumps to 90:00 with the quick score 3:1, and the statistics
// link and step timer are off. The handler closes the window, after which the returned result is
// checked.
TEST_F(LiveWindowTest, WithoutAnimationTheWindowShowsTheQuickScore) {
  const UserMatch fixture{.HomeSlot = kHome, .AwaySlot = kAway, .Quick = {3, 1}, .Cup = false};
  switches.AnimationOn = 0;
  WhenShown<TfmVisual2>([&](TfmVisual2& shown) {
    shown.OnStepTimer();
    EXPECT_EQ(shown.ClockText(), QStringLiteral("90:00"));
    EXPECT_EQ(shown.LeftDigit().Value(), 3);
    EXPECT_EQ(shown.RightDigit().Value(), 1);
    EXPECT_FALSE(shown.StatisticsLink()->isVisible());
    EXPECT_FALSE(shown.Timer(MatchTimer::Step).isActive());
    QTest::mouseClick(shown.CloseButton(), Qt::LeftButton);
  });
  const LiveMatchResult result = screens.OpenMatchWindow(fixture);
  EXPECT_EQ(result.Final.Home, 3);
  EXPECT_EQ(result.Final.Away, 1);
  EXPECT_EQ(result.Minute, 90);
}

// Each case lists which of the seven segments, a to g, are lit. The test checks this both through
// SegmentLit and by the pixel at each segment's centre: yellow when lit, black when not. The value
// 12 is included to check a value beyond one digit.
TEST(DigitTest, SegmentsOfDigitsAndOfValuesBeyondOne) {
  struct Case {
    int value;
    std::array<bool, 7> lit;  // a b c d e f g
  };
  const Case cases[] = {{1, {0, 1, 1, 0, 0, 0, 0}},
                        {8, {1, 1, 1, 1, 1, 1, 1}},
                        {0, {1, 1, 1, 1, 1, 1, 0}},
                        {7, {1, 1, 1, 0, 0, 0, 0}},
                        {12, {1, 0, 0, 1, 1, 1, 1}}};
  TDigit digit;
  digit.resize(26, 42);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    digit.SetValue(c.value);
    const QImage shot = digit.grab().toImage();
    for (int s = TDigit::kA; s <= TDigit::kG; ++s) {
      const auto segment = static_cast<TDigit::Segment>(s);
      EXPECT_EQ(digit.SegmentLit(segment), c.lit[static_cast<std::size_t>(s)]);
      const QColor centre = shot.pixelColor(digit.SegmentRect(segment).center());
      EXPECT_EQ(centre, c.lit[static_cast<std::size_t>(s)] ? QColor(255, 255, 0) : QColor(Qt::black));
    }
  }
}

// The state is copied at minute 3 and compared byte for byte after minimising and restoring, so a
// change to any field fails the test.
TEST_F(LiveWindowTest, MinimisedAndRestoredTheWindowPlaysOnWhereItWas) {
  Open(/*cup=*/false);
  window.AdvanceUntil([&] { return match->Minute == 3; });
  const auto before = std::make_unique<MatchState>(*match);
  const QString clock = window.ClockText();
  MinimiseAndRestore(window);
  EXPECT_EQ(std::memcmp(match.get(), before.get(), sizeof(MatchState)), 0);
  EXPECT_EQ(window.ClockText(), clock);
}

// Hovering one link makes it red, bold and underlined, while the other stays blue. Moving onto the
// background clears the underline again.
TEST_F(LiveWindowTest, TheHoveredLinkIsBoldUnderlinedRed) {
  Open(/*cup=*/false);
  QTest::mouseMove(window.StatisticsLink(), {5, 5});
  EXPECT_EQ(window.StatisticsLink()->TextColor(), kLinkRed);
  EXPECT_TRUE(window.StatisticsLink()->font().underline());
  EXPECT_TRUE(window.StatisticsLink()->font().bold());
  EXPECT_EQ(window.SubstitutionsLink()->TextColor(), kLinkBlue);
  EXPECT_FALSE(window.SubstitutionsLink()->font().underline());
  QTest::mouseMove(window.SubstitutionsLink(), {5, 5});
  EXPECT_FALSE(window.StatisticsLink()->font().underline());
  EXPECT_TRUE(window.SubstitutionsLink()->font().underline());
  QTest::mouseMove(&window, {300, 30});  // the background
  EXPECT_FALSE(window.SubstitutionsLink()->font().underline());
  EXPECT_EQ(window.SubstitutionsLink()->TextColor(), kLinkBlue);
}

// The reserves are replaced with three long names, and the first of the eleven with one.
TEST_F(LiveWindowTest, SubstitutionListsShowTheLongestNamesWhole) {
  Open(/*cup=*/false);
  window.AdvanceUntil([&] { return match->Minute == 5 && match->PlayPhase == kPhaseOpenPlay; });
  // The longest names of the game's players, on both sides of the dialog.
  SubstitutionLists longNames = lists;
  longNames.Starting[0] = "Покровский Константин";
  longNames.Reserves = {"Овчинников Константин", "Мельников Владимир", "Бортников Константин"};
  window.SetSubstitutionLists(longNames);
  bool checked = false;
  WhenShown<TfmChange>([&](TfmChange& dialog) {
    for (GameTable* list : {dialog.StartingList(), dialog.ReserveList()}) {
      EXPECT_TRUE(dialog.rect().contains(list->geometry()));
      const QFontMetrics metrics(list->font());
      // The focus frame's horizontal margin plus one is allowed on each side. A name fits if its
      // width plus both margins is at most the cell width.
      const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
      for (int row = 0; row < list->Model().rowCount(); ++row) {
        const QString name = list->Model().Cell(row, 0).Text;
        const QRect cell = list->CellRect(row, 0);
        EXPECT_LE(metrics.horizontalAdvance(name) + 2 * margin, cell.width()) << name.toStdString();
        EXPECT_LE(cell.right(), list->viewport()->width());
      }
    }
    // Long names must not enlarge the dialog beyond its fixed size.
    EXPECT_EQ(dialog.size(), QSize(TfmChange::kWidth, TfmChange::kHeight));
    checked = true;
    // The exit link closes the dialog without a substitution.
    QTest::mousePress(dialog.ExitLink(), Qt::LeftButton);
  });
  QTest::mousePress(window.SubstitutionsLink(), Qt::LeftButton);
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace turvel
