// The training screen: its table, the five options and what choosing one stores.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "ClubScreens.h"
#include "ModalDriver.h"
#include "OpenAndAct.h"
#include "ShownWhole.h"
#include "TabChain.h"
#include "club/SquadTable.h"
#include "data/Squad.h"
#include "season/HeadlessUi.h"
#include "season/RoundDriver.h"
#include "widgets/GameTable.h"
#include "widgets/GameColors.h"

namespace turvel {
namespace {

// The user's club slot in the new game; Player reads squad places from it.
constexpr int kUserSlot = 20;

class PlayersTrainScreen : public testing::Test {
 protected:
  void OpenAndAct(const std::function<void(TfmPlayersTrain&)>& act) {
    // Opens the training screen through the screens bundle and runs act while it is shown.
    OpenScreenAndAct<TfmPlayersTrain>([this] { screens.training.Open(); }, act);
  }
  // Selects the row of a squad place by clicking its name cell, the column that takes a selection.
  static void ClickPlace(TfmPlayersTrain& screen, int place) { ClickName(screen.Table(), RowOfPlace(place)); }
  // Gives -1 when no row is selected.
  static int SelectedRow(const TfmPlayersTrain& screen) { return screen.Table().Table()->SelectedRow(); }
  static QStringList OptionTexts(const TfmPlayersTrain& screen) {
    QStringList texts;
    for (int k = 0; k < kTrainingKinds; ++k) texts << screen.Option(k)->text();
    return texts;
  }
  /// The option in red, -1 when all are blue. A screen reader hears the same:
  /// the red option alone is described as chosen.
  static int RedOption(const TfmPlayersTrain& screen) {
    int red = -1;
    for (int k = 0; k < kTrainingKinds; ++k) {
      const bool isRed = screen.Option(k)->TextColor() == kLinkRed;
      if (isRed) red = k;
      else EXPECT_EQ(screen.Option(k)->TextColor(), kLinkBlue);
      EXPECT_EQ(screen.Option(k)->accessibleDescription(), isRed ? QStringLiteral("выбрано") : QString()) << k;
    }
    return red;
  }
  // Gives the player id at a squad place of the user's club.
  int Player(int place) { return PlayerAt(*screens.game, kUserSlot, place); }

  ClubScreens screens{NewGameState(kUserSlot, 5)};
};

const QStringList kLabels = {"Нет тренировок", "Физика (скорость)", "Техника (удар)", "Техника (отбор)",
                             "Техника (ведение)"};

// The screen's eight columns and 19 rows must equal the core's squad table built with the training
// columns. The five options stay empty and no row is selected until one is clicked.
TEST_F(PlayersTrainScreen, TableIsTheSquadTableWithoutGamesAndGoals) {
  const std::vector<TableColumn> expected = BuildSquadTable(*screens.game, kUserSlot, kTrainingColumns);
  OpenAndAct([&](TfmPlayersTrain& screen) {
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Тренировочный процесс"));
    const SquadTableView& table = screen.Table();
    ASSERT_EQ(table.ColumnCount(), 8);
    for (int c = 0; c < 8; ++c) {
      EXPECT_EQ(table.Header(c), ToQString(expected[c].Header));
      const QStringList texts = table.ColumnTexts(c);
      ASSERT_EQ(texts.size(), 19);
      for (int row = 0; row < 19; ++row) EXPECT_EQ(texts[row], ToQString(expected[c].Rows[row]));
    }
    EXPECT_EQ(OptionTexts(screen), QStringList(5, QString()));
    EXPECT_EQ(SelectedRow(screen), -1);
    EXPECT_EQ(table.Table()->palette().color(QPalette::Highlight), QColor(64, 128, 128));
  });
}

// With the largest values a save can hold, selecting a row must leave no text cut; the skill
// column keeps its leading space in " 999.9".
TEST_F(PlayersTrainScreen, LargestValuesASaveMayHoldShowWhole) {
  MakeOddValues(*screens.game);
  OpenAndAct([&](TfmPlayersTrain& screen) {
    ClickPlace(screen, 1);
    EXPECT_EQ(CutTexts(screen), std::vector<std::string>{});
    EXPECT_EQ(screen.Table().ColumnTexts(2).front(), QStringLiteral(" 999.9"));
  });
}

// The stored focus 2 shows as the red option once the row is clicked. The row click plays Click
// and each option press plays Inverse, a repeated press included.
TEST_F(PlayersTrainScreen, RowShowsTheFocusAndAnOptionStoresIt) {
  const int player = Player(6);
  screens.game->TrainingFocus[player] = 2;
  OpenAndAct([&](TfmPlayersTrain& screen) {
    screens.sound.Calls.clear();
    ClickPlace(screen, 6);
    EXPECT_EQ(OptionTexts(screen), kLabels);
    EXPECT_EQ(RedOption(screen), 2);
    EXPECT_EQ(SelectedRow(screen), RowOfPlace(6));  // the selection bar stays
    QTest::mousePress(screen.Option(4), Qt::LeftButton);
    EXPECT_EQ(screens.game->TrainingFocus[player], 4);
    EXPECT_EQ(RedOption(screen), 4);
    QTest::mousePress(screen.Option(4), Qt::LeftButton);  // the same again: stored again
    EXPECT_EQ(screens.game->TrainingFocus[player], 4);
    EXPECT_EQ(screens.sound.Calls, QStringList({"PlaySound Click", "PlaySound Inverse", "PlaySound Inverse"}));
    // A focus outside 0..4 from a loaded game shows every option blue.
    screens.game->TrainingFocus[Player(13)] = 9;
    ClickPlace(screen, 13);
    EXPECT_EQ(RedOption(screen), -1);
  });
}

// Place 17 is emptied. A press on option 0 with no row, after the separator row or after the empty
// place still plays Inverse but stores nothing. Clicking the empty place clears the options that
// place 2 had shown.
TEST_F(PlayersTrainScreen, OptionsWithoutAPlayerChangeNoFocus) {
  PlayerAt(*screens.game, kUserSlot, 17) = 0;
  // Copies every player's training focus so the run can be checked to have changed none of them.
  const std::vector<std::uint8_t> before(screens.game->TrainingFocus.begin(), screens.game->TrainingFocus.end());
  OpenAndAct([&](TfmPlayersTrain& screen) {
    screens.sound.Calls.clear();
    QTest::mousePress(screen.Option(0), Qt::LeftButton);  // no row selected
    ClickName(screen.Table(), kSeparatorRow);
    EXPECT_EQ(OptionTexts(screen), QStringList(5, QString()));
    QTest::mousePress(screen.Option(0), Qt::LeftButton);
    ClickPlace(screen, 2);
    ClickPlace(screen, 17);  // an empty place
    EXPECT_EQ(OptionTexts(screen), QStringList(5, QString()));
    QTest::mousePress(screen.Option(0), Qt::LeftButton);
    EXPECT_EQ(screens.sound.Calls, QStringList({"PlaySound Inverse", "PlaySound Click", "PlaySound Inverse",
                                                "PlaySound Click", "PlaySound Click", "PlaySound Inverse"}));
  });
  const std::vector<std::uint8_t> after(screens.game->TrainingFocus.begin(), screens.game->TrainingFocus.end());
  EXPECT_EQ(after, before);
}

// The selection and the shown options are not kept from one opening to the next.
TEST_F(PlayersTrainScreen, ReopeningShowsNoOptionsUntilARowIsClicked) {
  OpenAndAct([&](TfmPlayersTrain& screen) { ClickPlace(screen, 3); });
  OpenAndAct([&](TfmPlayersTrain& screen) {
    EXPECT_EQ(OptionTexts(screen), QStringList(5, QString()));
    EXPECT_EQ(SelectedRow(screen), -1);
  });
}

// Options that show no text must not be Tab stops. Once a row fills them, each option must be a
// stop exactly once.
TEST_F(PlayersTrainScreen, TabPassesTheOptionsByWhileTheyShowNothing) {
  OpenAndAct([&](TfmPlayersTrain& screen) {
    ASSERT_EQ(OptionTexts(screen), QStringList(5, QString()));
    const std::vector<QWidget*> empty = ExpectTabChainInReadingOrder(screen);
    for (int k = 0; k < kTrainingKinds; ++k) {
      EXPECT_EQ(std::count(empty.begin(), empty.end(), screen.Option(k)), 0) << k << ": a Tab stop showing nothing";
    }
    ClickPlace(screen, 3);
    ASSERT_EQ(OptionTexts(screen), kLabels);
    const std::vector<QWidget*> shown = ExpectTabChainInReadingOrder(screen);
    for (int k = 0; k < kTrainingKinds; ++k) {
      EXPECT_EQ(std::count(shown.begin(), shown.end(), screen.Option(k)), 1) << k << ": shown, so a Tab stop";
    }
  });
  BackToTheMouse();
}

// With focus 1 the injured player's three rounds stay at 3 after a round. Once "no training" is
// chosen, the next round heals one and leaves 2.
TEST_F(PlayersTrainScreen, RestingAnInjuredPlayerLetsHimHealFromTheNextRound) {
  // An injured reserve: the eleven passes, medical staff 700 heals the user's
  // one injured player who does not train.
  GameState& game = *screens.game;
  const int injured = Player(14);
  game.PlayerSeasonStats[injured].InjuryRounds = 3;
  game.TrainingFocus[injured] = 1;
  // The copy is played first, so both games start the round from the same state and differ only in
  // the focus.
  auto trains = std::make_unique<GameState>(game);
  HeadlessUi trainsUi(*trains);
  ASSERT_EQ(PlayNextRound(*trains, trainsUi), WeekOutcome::kPlayed);
  EXPECT_EQ(trains->PlayerSeasonStats[injured].InjuryRounds, 3);

  OpenAndAct([&](TfmPlayersTrain& screen) {
    ClickPlace(screen, 14);
    QTest::mousePress(screen.Option(0), Qt::LeftButton);
    EXPECT_EQ(RedOption(screen), 0);
  });
  EXPECT_EQ(game.TrainingFocus[injured], 0);
  HeadlessUi ui(game);
  ASSERT_EQ(PlayNextRound(game, ui), WeekOutcome::kPlayed);
  EXPECT_EQ(game.PlayerSeasonStats[injured].InjuryRounds, 2);
}

// A click on a skill cell of another row keeps the place 5 selection, plays no sound and leaves
// focus on the inert widget. A minimise and restore keeps the options, the selection and every
// byte of the game.
TEST_F(PlayersTrainScreen, OtherColumnsTakeNoSelectionAndMinimisingChangesNothing) {
  OpenAndAct([&](TfmPlayersTrain& screen) {
    ClickPlace(screen, 5);
    screens.sound.Calls.clear();
    ClickCell(screen.Table().Table(), RowOfPlace(8), 2);  // a skill takes no click
    EXPECT_EQ(SelectedRow(screen), RowOfPlace(5));
    EXPECT_TRUE(screens.sound.Calls.isEmpty());
    EXPECT_EQ(screen.focusWidget(), screen.Inert()) << "a click gives the table no focus";
    const QStringList options = OptionTexts(screen);
    const auto before = std::make_unique<GameState>(*screens.game);
    screen.setWindowState(Qt::WindowMinimized);
    screen.setWindowState(Qt::WindowNoState);
    screen.show();
    QTest::qWait(20);
    EXPECT_EQ(OptionTexts(screen), options);
    EXPECT_EQ(SelectedRow(screen), RowOfPlace(5));
    EXPECT_EQ(std::memcmp(before.get(), screens.game.get(), sizeof(GameState)), 0);
  });
}

}  // namespace
}  // namespace turvel
