// The game by keyboard alone: the main menu's Tab chain and keys of its own,
// Enter and Space pressing links and buttons as a click does, rows chosen by
// keys on the squad screen and the club choice, the focus coming back to the
// opener, and the focus mark that only a key press shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "ClubScreens.h"
#include "FakeSound.h"
#include "ModalDriver.h"
#include "OpenAndAct.h"
#include "StateFixtures.h"
#include "TabChain.h"
#include "TempDir.h"
#include "TestContext.h"
#include "club/uTeam.h"
#include "data/Squad.h"
#include "menu/uTurvel.h"
#include "shell/uOptions.h"
#include "shell/uSelectTeam.h"
#include "widgets/ColorButton.h"
#include "widgets/GameTable.h"
#include "widgets/GameColors.h"
#include "widgets/GameScreen.h"
#include "widgets/HoverLabel.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/LinkLabel.h"
#include "widgets/PictureButton.h"

namespace turvel {
namespace {

// The user's club slot, shared by NewGameState and the PlayerAt lookups.
constexpr int kUserSlot = 20;
// The exact colour HasFocusMarkLine looks for in a face's second pixel row.
const QColor kFocusMarkYellow{255, 255, 0};


/// Every test starts and ends as a mouse player would.
class KeyboardTest : public testing::Test {
 protected:
  void SetUp() override { BackToTheMouse(); }
  void TearDown() override { BackToTheMouse(); }
};

/// The main menu up and active, as the game starts.
class MenuByKeyboard : public KeyboardTest {
 protected:
  // The base class runs first so the mode is reset before the menu appears; key events need an
  // active window, hence the wait for activation rather than exposure.
  void SetUp() override {
    KeyboardTest::SetUp();
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
  }

  // The menu takes the game, switches, sound and folder path, so they are declared before it;
  // members are destroyed in reverse order, so the menu goes first.
  std::unique_ptr<GameState> game = ZeroState();
  Switches switches;
  FakeSound sound;
  TempDir folder;
  TfmTurvel menu{*game, switches, sound, false, folder.Path()};
};

TEST_F(MenuByKeyboard, TabGoesThroughTheSixButtonsRowByRowFromTheFirst) {
  // Before any key, the menu window holds the focus itself rather than a button.
  EXPECT_EQ(menu.focusWidget(), &menu) << "no button has the focus before the first key";
  EXPECT_EQ(PressFocusKey(menu, Qt::Key_Tab), menu.ButtonAt(TfmTurvel::kSquad));
  // The helper checks that Tab follows reading order and returns that order, which must be the six
  // buttons row by row.
  const std::vector<QWidget*> order = ExpectTabChainInReadingOrder(menu);
  const std::vector<QWidget*> buttons{menu.ButtonAt(TfmTurvel::kSquad),     menu.ButtonAt(TfmTurvel::kFinance),
                                      menu.ButtonAt(TfmTurvel::kOptions),   menu.ButtonAt(TfmTurvel::kNextRound),
                                      menu.ButtonAt(TfmTurvel::kTables),    menu.ButtonAt(TfmTurvel::kExit)};
  EXPECT_EQ(order, buttons);
}

TEST_F(MenuByKeyboard, EnterOnAButtonOpensItsScreenWithTheClickAndEscapeGivesTheFocusBack) {
  PictureButton* squad = menu.ButtonAt(TfmTurvel::kSquad);
  ASSERT_EQ(PressFocusKey(menu, Qt::Key_Tab), squad);
  bool opened = false;
  // The callback runs while the modal screen is up and closes it with Escape itself; `opened`
  // proves afterwards that it ran.
  WhenShown<TfmTeam>([&](TfmTeam& screen) {
    opened = true;
    EXPECT_EQ(sound.Calls, QStringList{"PlaySound Click"});
    EXPECT_EQ(screen.focusWidget(), screen.Table().Table()) << "the screen opens on its first control";
    QTest::keyClick(screen.focusWidget(), Qt::Key_Escape);
  });
  QTest::keyClick(squad, Qt::Key_Return);
  EXPECT_TRUE(opened);
  QApplication::setActiveWindow(&menu);  // as the window manager does once the screen is gone
  // Closing by Escape gives the focus back to the opener once the menu is active again.
  EXPECT_EQ(QApplication::focusWidget(), squad) << "the focus went back to the button that opened the screen";
}

TEST_F(MenuByKeyboard, FunctionKeysPressTheButtons) {
  bool opened = false;
  WhenShown<TfmTeam>([&](TfmTeam& screen) {
    opened = true;
    // Closes the screen from the callback so the menu regains control.
    screen.done(0);
  });
  QTest::keyClick(&menu, Qt::Key_F2);
  EXPECT_TRUE(opened);
  EXPECT_EQ(sound.Calls, QStringList{"PlaySound Click"});
  // Reactivates the menu so the F7 press reaches it.
  QApplication::setActiveWindow(&menu);
  QTest::keyClick(&menu, Qt::Key_F7);
  EXPECT_FALSE(menu.isVisible()) << "F7 is the exit button";
}

TEST_F(MenuByKeyboard, AScreenOpenedByItsFunctionKeyFirstOfAllOpensOnItsFirstControl) {
  // The player's very first key: no Tab or arrow has been pressed before it.
  WhenShown<TfmOptions>([&](TfmOptions& options) {
    // Builds the reading order of the screen's controls and picks the first one that is visible
    // and enabled, which the screen's focus must match.
    const std::vector<QWidget*> order = ReadingOrder(&options);
    const auto first = std::find_if(order.begin(), order.end(),
                                    [&](QWidget* c) { return c->isVisibleTo(&options) && c->isEnabled(); });
    ASSERT_NE(first, order.end());
    EXPECT_EQ(options.focusWidget(), *first) << "Enter presses what the screen reader has just said";
    QTest::keyClick(options.focusWidget(), Qt::Key_Escape);
  });
  QTest::keyClick(&menu, Qt::Key_F4);
}

/// One of each kind of control a player presses on a screen, and how to tell it was pressed.
class PressedControls : public KeyboardTest {
 protected:
  // The controls are children of the screen, which owns and deletes them; they are built as
  // members, before SetUp.
  std::unique_ptr<GameState> game = ZeroState();
  TestContext context{*game};
  GameScreen screen{context.context};
  LinkLabel* link = new LinkLabel(QStringLiteral("Взять"), &screen);
  HoverLabel* hover = new HoverLabel(&screen);
  ColorButton* colorButton = new ColorButton(QStringLiteral("X"), kLinkBlue, &screen);
  PictureButton* pictureButton = new PictureButton(QStringLiteral(":/pictures/btn_squad.png"), &screen);
  // Controls are stacked 50 pixels apart so none overlaps another.
  void SetUp() override {
    KeyboardTest::SetUp();
    hover->setText(QStringLiteral("2001"));
    link->setGeometry(10, 10, 100, 30);
    hover->setGeometry(10, 60, 100, 30);
    colorButton->setGeometry(10, 110, 54, 35);
    pictureButton->move(10, 160);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
  }

  // The spies are declared after the controls they watch, so those pointers are already set when
  // the spies are built.
  QSignalSpy linkPresses{link, &LinkLabel::Pressed};
  QSignalSpy hoverPresses{hover, &HoverLabel::Pressed};
  QSignalSpy colorClicks{colorButton, &ColorButton::clicked};
  QSignalSpy pictureClicks{pictureButton, &PictureButton::clicked};

  // Pairs each control with the spy that counts its presses, for the loops below.
  std::vector<std::pair<QWidget*, QSignalSpy*>> Controls() {
    return {{link, &linkPresses}, {hover, &hoverPresses}, {colorButton, &colorClicks}, {pictureButton, &pictureClicks}};
  }
};

TEST_F(PressedControls, EnterReturnAndSpacePressAsAClickDoesAndOtherKeysDoNot) {
  for (auto [control, presses] : Controls()) {
    SCOPED_TRACE(control->metaObject()->className());
    // Return, Enter and Space each count as one press, and A does not, so three; the click at
    // (2,2), inside every control, makes four.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) QTest::keyClick(control, key);
    QTest::keyClick(control, Qt::Key_A);
    EXPECT_EQ(presses->count(), 3);
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(presses->count(), 4);
  }
}

TEST_F(PressedControls, TabReachesEveryKindButAClickFocusesNone) {
  for (auto [control, presses] : Controls()) {
    SCOPED_TRACE(control->metaObject()->className());
    // The screen takes the focus first, so a control can only gain it from the click; Tab must
    // still reach it.
    screen.setFocus();
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(control->hasFocus()) << "a click gave it the focus";
    EXPECT_TRUE(TabTo(screen, control));
  }
}

/// What `control` looks like now.
QImage Face(QWidget* control) { return control->grab().toImage(); }

/// Whether the second line of pixels from the top of `face`, where the focus mark runs, shows its yellow.
bool HasFocusMarkLine(const QImage& face) {
  // Only pixel row 1 is scanned.
  for (int x = 0; x < face.width(); ++x) {
    if (face.pixelColor(x, 1) == kFocusMarkYellow) return true;
  }
  return false;
}

TEST_F(PressedControls, OnlyAKeyPressShowsTheFocusMarkOfAButton) {
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{colorButton, pictureButton}) {
    SCOPED_TRACE(button->metaObject()->className());
    BackToTheMouse();
    const QImage atRest = Face(button);
    // Click, then focus without a key: neither may change the face. Only reaching the button by
    // Tab may add the yellow line.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->hasFocus()) << "a click does not focus it";
    EXPECT_EQ(Face(button), atRest) << "a click leaves no mark";
    button->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Face(button), atRest) << "the focus without a key press shows no mark";

    screen.setFocus();
    ASSERT_TRUE(TabTo(screen, button));
    const QImage focused = Face(button);
    EXPECT_NE(focused, atRest);
    EXPECT_FALSE(HasFocusMarkLine(atRest));
    EXPECT_TRUE(HasFocusMarkLine(focused)) << "the dotted frame runs along the top";
    BackToTheMouse();
    // Back in mouse mode the mark disappears while the button may still hold the focus.
    EXPECT_EQ(Face(button), atRest) << "a mouse press takes the mark away";
  }
}

TEST_F(PressedControls, AfterAMouseClickAnArrowKeyAloneBringsTheFocusMarkBack) {
  ASSERT_TRUE(TabTo(screen, colorButton));
  ASSERT_TRUE(HasFocusMarkLine(Face(colorButton)));
  // The click lands on the screen away from the controls and removes the mark.
  QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(300, 300));
  ASSERT_FALSE(HasFocusMarkLine(Face(colorButton))) << "the click took the mark away";
  // A single Down sent to the focused widget must restore the mark on whatever button then holds
  // the focus.
  QTest::keyClick(screen.focusWidget(), Qt::Key_Down);
  auto* focused = qobject_cast<QAbstractButton*>(screen.focusWidget());
  ASSERT_NE(focused, nullptr) << "the focus stays on a control";
  EXPECT_TRUE(HasFocusMarkLine(Face(focused))) << "no Tab needed: the arrow shows the mark again";
}

TEST_F(MenuByKeyboard, AScreenOpenedASecondTimeByKeysStartsOnItsFirstControl) {
  // One Tab puts the menu into key use before the options screen is opened twice.
  ASSERT_NE(PressFocusKey(menu, Qt::Key_Tab), nullptr);  // the player uses the keys
  for (int opening = 1; opening <= 2; ++opening) {
    WhenShown<TfmOptions>([&](TfmOptions& options) {
      const std::vector<QWidget*> order = ReadingOrder(&options);
      const auto first = std::find_if(order.begin(), order.end(),
                                      [&](QWidget* c) { return c->isVisibleTo(&options) && c->isEnabled(); });
      ASSERT_NE(first, order.end());
      EXPECT_EQ(options.focusWidget(), *first) << "opening " << opening;
      // Left elsewhere: the next opening must not start there.
      PressFocusKey(options, Qt::Key_Tab);
      PressFocusKey(options, Qt::Key_Tab);
      EXPECT_NE(options.focusWidget(), *first);
      QTest::keyClick(options.focusWidget(), Qt::Key_Escape);
    });
    QTest::keyClick(&menu, Qt::Key_F4);
    // Reactivates the menu so the next F4 reaches it.
    QApplication::setActiveWindow(&menu);
  }
}

TEST_F(PressedControls, ALinkOfAGroupFocusedByTabTurnsRedAsUnderTheMouse) {
  LinkGroup group;
  // Made after the screen was shown, so it is shown by hand.
  auto* other = new LinkLabel(QStringLiteral("Выход"), &screen);
  other->move(10, 300);
  other->show();  // made after its screen was shown
  group.Add(link);
  group.Add(other);
  link->UnderlineWhenHighlighted();
  // A focus given without a key leaves the link blue; the focus then moves to the other link so
  // that Tab can bring it back.
  link->setFocus(Qt::OtherFocusReason);  // focused without a key: still blue
  EXPECT_EQ(link->TextColor(), kLinkBlue);
  other->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(TabTo(screen, link));
  EXPECT_EQ(link->TextColor(), kLinkRed);
  EXPECT_TRUE(link->font().underline());
  EXPECT_EQ(other->TextColor(), kLinkBlue);
}

/// The squad screen of a club, played by keys.
class SquadByKeyboard : public KeyboardTest {
 protected:
  /// Opens the squad screen in keyboard mode, runs `act` in it, then closes it with Escape.
  void OpenAndAct(const std::function<void(TfmTeam&)>& act) {
    // Keyboard mode is switched on before the screen opens, and Escape closes it after `act`.
    OnToTheKeyboard();
    OpenScreenAndAct<TfmTeam>([this] { screens.team.Open(); }, act, LeaveBy::kEscape);
  }

  ClubScreens screens{NewGameState(kUserSlot, 5)};
};

TEST_F(SquadByKeyboard, SpaceOrEnterOnARowMarksItAsAClickDoesAndTheFocusStaysOnTheTable) {
  OpenAndAct([&](TfmTeam& screen) {
    GameTable* table = screen.Table().Table();
    const int names = screen.Table().NameColumn();
    ASSERT_EQ(screen.focusWidget(), table);
    ASSERT_EQ(table->currentIndex(), table->Model().index(0, names)) << "the keyboard enters at the first name";
    // RowOfPlace maps a squad place to its table row; that many Down presses from row 0 reach it.
    const int second = RowOfPlace(2);
    for (int row = 0; row < second; ++row) QTest::keyClick(table, Qt::Key_Down);
    // Clears earlier sounds so only the two marks' clicks are counted.
    screens.sound.Calls.clear();
    QTest::keyClick(table, Qt::Key_Space);
    // A marked row's name starts with "* ".
    EXPECT_TRUE(table->Model().Cell(second, names).Text.startsWith(QStringLiteral("* ")));
    EXPECT_EQ(screen.Marks().MarkedPlaces(), std::vector<int>{2});
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);  // Enter marks the row from any of its cells
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(screen.Marks().MarkedPlaces(), (std::vector<int>{2, 3}));
    EXPECT_EQ(screens.sound.Calls, QStringList(2, QStringLiteral("PlaySound Click")));
    EXPECT_EQ(screen.focusWidget(), table);
    // The marked rows are the selected ones, as a screen reader speaks them; the bar is never drawn.
    QModelIndexList selected = table->selectionModel()->selectedRows();
    // Sorted so the comparison does not depend on the order selectedRows returns.
    std::sort(selected.begin(), selected.end());
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(selected[0].row(), RowOfPlace(2));
    EXPECT_EQ(selected[1].row(), RowOfPlace(3));
  });
}

TEST_F(SquadByKeyboard, TheArrowsReachEveryColumnAndStepOverTheSeparator) {
  OpenAndAct([&](TfmTeam& screen) {
    GameTable* table = screen.Table().Table();
    ASSERT_EQ(screen.focusWidget(), table);
    // The last column is the injury column, as its head confirms.
    const int injury = screen.Table().ColumnCount() - 1;
    ASSERT_EQ(table->Model().Head(injury), QStringLiteral("Пропуск игр по травме"));
    QTest::keyClick(table, Qt::Key_End);
    EXPECT_EQ(table->currentIndex().column(), injury) << "End goes to the injury column";
    // kSeparatorRow Down presses from row 0 would land on the separator; it is skipped, so the row
    // is one beyond.
    for (int row = 0; row < kSeparatorRow; ++row) QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentIndex().row(), kSeparatorRow + 1) << "the separator is no stop";
    QTest::keyClick(table, Qt::Key_Up);
    EXPECT_EQ(table->currentIndex().row(), kSeparatorRow - 1);
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(table->currentIndex(), table->Model().index(0, 0));
  });
}

TEST_F(SquadByKeyboard, ExchangeByKeysDoesWhatTheClicksDoAndTheFocusGoesBackToTheTable) {
  GameState& game = *screens.game;
  // The players at places 4 and 15 are recorded before the exchange so the swap can be checked
  // after the screen closes.
  const int starter = PlayerAt(game, kUserSlot, 4);
  const int reserve = PlayerAt(game, kUserSlot, 15);
  OpenAndAct([&](TfmTeam& screen) {
    GameTable* table = screen.Table().Table();
    for (int place : {4, 15}) {
      // Places 4 and 15 are made current and marked with Space.
      table->SetCurrentRow(RowOfPlace(place));
      QTest::keyClick(table, Qt::Key_Space);
    }
    // From the table, Tab reaches "Тренинг" first, then "Замена".
    EXPECT_EQ(PressFocusKey(screen, Qt::Key_Tab), screen.ButtonAt(TfmTeam::kTraining));
    EXPECT_EQ(PressFocusKey(screen, Qt::Key_Tab), screen.ButtonAt(TfmTeam::kExchange));
    // Return on the exchange button swaps the two marked players; the focus must return to the
    // table at the last marked row.
    QTest::keyClick(screen.ButtonAt(TfmTeam::kExchange), Qt::Key_Return);
    EXPECT_EQ(screen.focusWidget(), table) << "the next marks are made in the table";
    EXPECT_EQ(table->currentIndex().row(), RowOfPlace(15));
  });
  EXPECT_EQ(PlayerAt(game, kUserSlot, 4), reserve);
  EXPECT_EQ(PlayerAt(game, kUserSlot, 15), starter);
}

TEST_F(SquadByKeyboard, AMousePlayersScreenOpensOnItsInertFocusAsBefore) {
  bool shown = false;
  WhenShown<TfmTeam>([&](TfmTeam& screen) {
    shown = true;
    // Opened without keyboard mode, the screen focuses its inert widget; the first Tab then
    // reaches the table.
    EXPECT_EQ(screen.focusWidget(), screen.Inert()) << "no list shows a focus band to a mouse player";
    EXPECT_EQ(PressFocusKey(screen, Qt::Key_Tab), screen.Table().Table()) << "the first Tab goes to the first control";
    screen.done(0);
  });
  screens.team.Open();
  EXPECT_TRUE(shown);
}

/// The club choice played by keys.
class ClubChoiceByKeyboard : public KeyboardTest {
 protected:
  ClubScreens screens{NewGameState(kUserSlot, 5)};
};

TEST_F(ClubChoiceByKeyboard, ArrowsAndSpaceChooseAClubAndEnterOnTakeStartsWithIt) {
  // Keyboard mode first, so the choice opens focused on its list.
  OnToTheKeyboard();
  WhenShown<TfmSelectTeam>([&](TfmSelectTeam& choice) {
    GameTable* clubs = choice.ClubList();
    ASSERT_EQ(choice.focusWidget(), clubs) << "the screen opens on its list";
    // Four Downs from the first row reach row 4; Space chooses club 5, so the first column runs
    // from club 1. Right on that row gives the second column's club 16 + 5 = 21.
    for (int down = 0; down < 4; ++down) QTest::keyClick(clubs, Qt::Key_Down);
    screens.sound.Calls.clear();
    QTest::keyClick(clubs, Qt::Key_Space);
    EXPECT_EQ(screens.sound.Calls, QStringList{"PlaySound Click"}) << "the click's sound";
    EXPECT_EQ(choice.ChosenClub(), 5);
    QTest::keyClick(clubs, Qt::Key_Right);  // the second column: the clubs 17..32
    QTest::keyClick(clubs, Qt::Key_Enter);
    EXPECT_EQ(choice.ChosenClub(), 21);
    // Left and Space return to club 5, whose cell is then the only selected one.
    QTest::keyClick(clubs, Qt::Key_Left);
    QTest::keyClick(clubs, Qt::Key_Space);
    EXPECT_EQ(clubs->selectionModel()->selectedIndexes(), QModelIndexList{choice.ClubCell(5)});
    ASSERT_TRUE(TabTo(choice, choice.TakeLink()));
    // Return on the take link starts the game with club 5, ending with the Inverse sound.
    QTest::keyClick(choice.TakeLink(), Qt::Key_Return);
  });
  screens.screens.OpenClubChoice();
  EXPECT_EQ(screens.game->UserTeam, 5);
  EXPECT_EQ(screens.sound.Calls.back(), QStringLiteral("PlaySound Inverse"));
}

}  // namespace
}  // namespace turvel
