// The tactics screen: the labels, the formation picture, and the tactic
// chosen from the live match's statistics reaching the running match.
#include <gtest/gtest.h>

#include <QTest>

#include "ClubScreens.h"
#include "ModalDriver.h"
#include "OpenAndAct.h"
#include "club/Tactics.h"
#include "data/LeagueData.h"
#include "match/LiveHandOff.h"
#include "match/uStatistics.h"
#include "match/uVisual2.h"
#include "widgets/Accessibility.h"
#include "widgets/Announcer.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"

namespace turvel {
namespace {

constexpr int kUserSlot = 20;

// The text colours of the four tactic labels, codes 0 to 3.
std::vector<QColor> LabelColours(const TfmSelectTactic& screen) {
  std::vector<QColor> colours;
  for (int code = 0; code < 4; ++code) colours.push_back(screen.TacticLabel(code)->TextColor());
  return colours;
}

// The core's label colours for a tactic, turned into QColor for direct comparison.
std::vector<QColor> Expected(int tactic) {
  std::vector<QColor> colours;
  for (const Rgb& rgb : TacticLabelColours(tactic)) colours.push_back(ToQColor(rgb));
  return colours;
}

// Stays empty when the core has no formation for the tactic, as with an unknown code.
std::vector<QPoint> Figures(int tactic) {
  std::vector<QPoint> figures;
  if (const auto formation = FormationFigures(tactic)) {
    for (const Point& p : *formation) figures.push_back({p.X, p.Y});
  }
  return figures;
}

class SelectTacticScreen : public testing::Test {
 protected:
  void OpenAndAct(const std::function<void(TfmSelectTactic&)>& act) {
    OpenScreenAndAct<TfmSelectTactic>([this] { screens.tactics.Open(); }, act);
  }

  ClubScreens screens{NewGameState(kUserSlot, 5)};
};

// The sequence starts from tactic 1 and presses 2 twice, so repeating the current tactic must
// still store it, redraw it, play Inverse and announce it once more.
TEST_F(SelectTacticScreen, EachLabelSetsTheTacticAndItsPicture) {
  screens.game->Tactic[kUserSlot] = 1;
  OpenAndAct([&](TfmSelectTactic& screen) {
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Смена тактики команды"));
    for (int code = 0; code < 4; ++code) EXPECT_EQ(screen.TacticLabel(code)->text(), ToQString(TacticName(code)));
    EXPECT_EQ(LabelColours(screen), Expected(1));
    EXPECT_EQ(screen.DrawnFigures(), Figures(1));
    EXPECT_EQ(screen.accessibleDescription(), QStringLiteral("Текущая тактика: Атака")) << "said as it opens";
    for (int code : {3, 0, 2, 2, 1}) {  // the same tactic twice: chosen and drawn again
      SCOPED_TRACE(code);
      screens.sound.Calls.clear();
      // The count is taken before the press, so exactly one new announcement is expected even for
      // a repeat.
      const qsizetype said = Announcer::Of(&screen).Said().size();
      QTest::mousePress(screen.TacticLabel(code), Qt::LeftButton);
      EXPECT_EQ(screens.sound.Calls, QStringList{"PlaySound Inverse"});
      EXPECT_EQ(Announcer::Of(&screen).Said().size(), said + 1);
      EXPECT_EQ(Announcer::Of(&screen).LastSaid(), QStringLiteral("Выбрана тактика: %1").arg(ToQString(TacticName(code))));
      for (int other = 0; other < 4; ++other) {
        EXPECT_EQ(LinkState(screen.TacticLabel(other)), other == code ? QStringLiteral("текущая") : QString());
      }
      EXPECT_EQ(screens.game->Tactic[kUserSlot], code);
      EXPECT_EQ(LabelColours(screen), Expected(code));
      EXPECT_EQ(screen.DrawnFigures(), Figures(code));
    }
  });
}

// Code 9 matches no label: all four are blue and no figures are drawn, yet the window still
// renders.
TEST_F(SelectTacticScreen, UnknownTacticShowsAllBlueAndOnlyThePitch) {
  screens.game->Tactic[kUserSlot] = 9;
  OpenAndAct([&](TfmSelectTactic& screen) {
    EXPECT_EQ(LabelColours(screen), std::vector<QColor>(4, kLinkBlue));
    EXPECT_TRUE(screen.DrawnFigures().empty());
    const QImage shot = screen.grab().toImage();
    EXPECT_FALSE(shot.isNull());
  });
  EXPECT_EQ(screens.game->Tactic[kUserSlot], 9);  // looking changes nothing
}

TEST_F(SelectTacticScreen, MinimisingAndRestoringChangesNothing) {
  screens.game->Tactic[kUserSlot] = 2;
  OpenAndAct([&](TfmSelectTactic& screen) {
    const auto before = std::make_unique<GameState>(*screens.game);
    screen.setWindowState(Qt::WindowMinimized);
    screen.setWindowState(Qt::WindowNoState);
    screen.show();
    QTest::qWait(20);
    EXPECT_EQ(LabelColours(screen), Expected(2));
    EXPECT_EQ(std::memcmp(before.get(), screens.game.get(), sizeof(GameState)), 0);
  });
}

/// The match window with its timers fired by the test and no announcements,
/// so that nothing runs between the test's clicks.
class SteppedMatchWindow final : public TfmVisual2 {
 public:
  using TfmVisual2::TfmVisual2;
  // Timers are never started, so the match moves only when the test calls OnStepTimer.
  void SetTimer(MatchTimer, bool) override {}
  void ShowPopup(std::string_view) override {}
};

/// The tactic chosen through the live match's statistics screen reaches the
/// match at once, so its next step plays it, and stays in the game.
TEST_F(SelectTacticScreen, ChosenInALiveMatchItChangesTheMatchTactic) {
  // Runs with the user on each side: at home the user's tactic is TacticA, away it is TacticB.
  for (const bool userAtHome : {true, false}) {
    SCOPED_TRACE(userAtHome ? "user at home" : "user away");
    ClubScreens live{NewGameState(kUserSlot, 5)};
    GameState& game = *live.game;
    game.Tactic[kUserSlot] = 0;
    auto match = std::make_unique<MatchState>();
    SteppedMatchWindow window(live.context, *match);
    SetFixedSeed(7);
    const int other = 21;
    const LiveFixture fixture{.HomeSlot = userAtHome ? kUserSlot : other, .AwaySlot = userAtHome ? other : kUserSlot,
                              .QuickGoalsA = 1, .QuickGoalsB = 1};
    window.SetSubstitutionLists(OpenLiveMatch(game, *match, fixture, window));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Two hundred manual steps move the match past its start before the statistics screen is
    // opened.
    for (int step = 0; step < 200; ++step) window.OnStepTimer();  // into the match
    // Kept so the test can show that the opponent's tactic is left as it was.
    const int otherTactic = userAtHome ? match->TacticB : match->TacticA;
    QString shownTactic;
    // Both handlers are registered before the statistics link is pressed. The tactics screen is
    // opened from the statistics screen's tactic button and closed before the shown tactic is
    // read.
    WhenShown<TfmStatistics>([&](TfmStatistics& statistics) {
      WhenShown<TfmSelectTactic>([&](TfmSelectTactic& tactics) {
        QTest::mousePress(tactics.TacticLabel(3), Qt::LeftButton);
        QTest::mouseClick(tactics.CloseButton(), Qt::LeftButton);
      });
      QTest::mouseClick(statistics.TacticButton(), Qt::LeftButton);
      shownTactic = userAtHome ? statistics.ValueA(7) : statistics.ValueB(7);
      QTest::mouseClick(statistics.CloseButton(), Qt::LeftButton);
    });
    QTest::mousePress(window.StatisticsLink(), Qt::LeftButton);
    EXPECT_EQ(shownTactic, QStringLiteral("Крепость"));
    EXPECT_EQ(game.Tactic[kUserSlot], 3);
    EXPECT_EQ(userAtHome ? match->TacticA : match->TacticB, 3);
    EXPECT_EQ(userAtHome ? match->TacticB : match->TacticA, otherTactic);
    // One more step must keep the chosen tactic, so the running match plays with it.
    window.OnStepTimer();  // the next step plays with it
    EXPECT_EQ(userAtHome ? match->TacticA : match->TacticB, 3);
    window.hide();
  }
}

}  // namespace
}  // namespace turvel
