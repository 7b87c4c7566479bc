// What a screen reader finds on the game's screens: every control that can be
// clicked has a name, links can be pressed without a mouse, picture buttons
// say what they do and which key presses them, every text a screen paints is
// in its accessibility tree, tables are read row by row, and the message
// screen is announced.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <map>
#include <tuple>
#include <set>

#include "AccessibleTree.h"
#include "Controls.h"
#include "ModalDriver.h"
#include "PaintedTexts.h"
#include "SimulatedStates.h"
#include "StateFixtures.h"
#include "FakeSound.h"
#include "TempDir.h"
#include "TestContext.h"
#include "WalkedScreens.h"
#include "menu/uTurvel.h"
#include "season/HeadlessUi.h"
#include "season/uError.h"
#include "season/uGames.h"
#include "season/LeagueViews.h"
#include "season/uTables.h"
#include "widgets/ColorButton.h"
#include "widgets/GameTable.h"
#include "widgets/HoverLabel.h"
#include "widgets/LinkLabel.h"
#include "widgets/PictureButton.h"

namespace turvel {
namespace {

/// The roles a screen reader offers to press, pick from or type into.
bool IsActionRole(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::Link:
    case QAccessible::Table:
    case QAccessible::EditableText:
      return true;
    default:
      return false;
  }
}

class AccessibleNamesTest : public testing::Test {
 protected:
  std::unique_ptr<GameState> game = ZeroState();
  Switches switches;
  FakeSound sound;
  TempDir folder;
  /// The main menu creates every screen as its children, the match window included.
  TfmTurvel menu{*game, switches, sound, false, folder.Path()};
};

TEST_F(AccessibleNamesTest, EveryClickableControlOfEveryScreenHasANameAndAnActionRole) {
  std::set<QWidget*> controls;  // a list and its rows area are one control
  for (QWidget* widget : menu.findChildren<QWidget*>()) {
    // A table's own heads and corner, never shown, are read as the table's column heads.
    auto* table = qobject_cast<GameTable*>(widget->parentWidget());
    if (table && widget != table->viewport()) continue;
    if (IsClickable(widget)) controls.insert(ControlOf(widget));
  }
  std::map<QAccessible::Role, int> checked;  // controls seen per role: the walk reached every kind
  for (QWidget* control : controls) {
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(seen, nullptr) << Describe(control);
    EXPECT_FALSE(seen->text(QAccessible::Name).trimmed().isEmpty()) << Describe(control);
    EXPECT_TRUE(IsActionRole(seen->role())) << Describe(control) << " has role " << seen->role();
    if (qobject_cast<PictureButton*>(control)) {
      // The hint is the name, followed by the button's key in brackets.
      EXPECT_TRUE(control->toolTip().startsWith(seen->text(QAccessible::Name) + QStringLiteral(" ("))) << Describe(control);
    }
    ++checked[seen->role()];
  }
  for (QAccessible::Role role : {QAccessible::PushButton, QAccessible::Link, QAccessible::Table,
                                 QAccessible::EditableText}) {
    EXPECT_GT(checked[role], 0) << "no control of role " << role << " was found";
  }
}

TEST_F(AccessibleNamesTest, MainMenuPicturesAreNamedInTheGamesWordsWithTheNameAndKeyAsHint) {
  const std::tuple<TfmTurvel::Button, const char*, const char*> expected[] = {
      {TfmTurvel::kSquad, "Состав команды", "F2"}, {TfmTurvel::kFinance, "Финансовый отчет", "F3"},
      {TfmTurvel::kOptions, "Настройка игры", "F4"}, {TfmTurvel::kNextRound, "Следующий тур", "F5"},
      {TfmTurvel::kTables, "Таблицы", "F6"},        {TfmTurvel::kExit, "Выход", "F7"},
  };
  for (const auto& [button, name, key] : expected) {
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(menu.ButtonAt(button));
    EXPECT_EQ(seen->text(QAccessible::Name), QString::fromUtf8(name));
    EXPECT_EQ(seen->role(), QAccessible::PushButton);
    EXPECT_EQ(menu.ButtonAt(button)->toolTip(), QString::fromUtf8(name) + QStringLiteral(" (") + key + ")");
    // Read after the name, the hint adds the key alone: the name is not said twice.
    EXPECT_EQ(seen->text(QAccessible::Description), QString::fromLatin1(key));
  }
}

/// A link label and a hover label of one screen, as the accessibility layer sees them.
class LinkScreen : public testing::Test {
 protected:
  QWidget screen;
  LinkLabel* link = new LinkLabel(QStringLiteral("Взять"), &screen);
  HoverLabel* hover = new HoverLabel(&screen);
};

TEST_F(LinkScreen, LinksAreNamedByTheirTextUnlessGivenAName) {
  hover->setText(QStringLiteral("2001"));
  for (QLabel* label : {static_cast<QLabel*>(link), static_cast<QLabel*>(hover)}) {
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(label);
    EXPECT_EQ(seen->role(), QAccessible::Link);
    EXPECT_EQ(seen->text(QAccessible::Name), label->text());
    label->setAccessibleName(QStringLiteral("График"));
    EXPECT_EQ(seen->text(QAccessible::Name), QStringLiteral("График"));
    // A mouse hint that repeats the name is not read as the link's description.
    label->setToolTip(QStringLiteral("График"));
    EXPECT_EQ(seen->text(QAccessible::Description), QString());
  }
}

TEST_F(LinkScreen, PressingALinkByItsActionDoesWhatAClickDoesOnceTheCallerHasReturned) {
  QSignalSpy linkPresses(link, &LinkLabel::Pressed);
  QSignalSpy hoverPresses(hover, &HoverLabel::Pressed);
  for (QLabel* label : {static_cast<QLabel*>(link), static_cast<QLabel*>(hover)}) {
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(label)->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
  }
  // A screen the press opens must not run inside the screen reader's request.
  EXPECT_EQ(linkPresses.count(), 0);
  EXPECT_EQ(hoverPresses.count(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(linkPresses.count(), 1);
  EXPECT_EQ(hoverPresses.count(), 1);
}

TEST_F(LinkScreen, ADisabledLinkCannotBePressedByItsActionEither) {
  QSignalSpy presses(link, &LinkLabel::Pressed);
  link->setEnabled(false);
  QAccessible::queryAccessibleInterface(link)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(presses.count(), 0);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(link)->state().disabled);
}


/// The painted texts of `screen` its accessibility tree does not hold, for a failure message.
std::string Unread(QWidget* screen) {
  const QStringList painted = PaintedTexts(screen);
  if (painted.isEmpty()) return "nothing painted: the recorder saw no text";
  const QStringList missing = MissingFromTree(painted, TreeTexts(screen));
  return missing.isEmpty() ? std::string() : "not in the tree: " + missing.join(QStringLiteral(" | ")).toStdString();
}

/// Opens a screen with `open` and returns what its tree misses; a screen that never showed says so.
std::string UnreadOnOpening(const std::function<void()>& open) {
  std::string unread = "the screen never showed";
  WhenShown<GameScreen>([&](GameScreen& screen) {
    unread = Unread(&screen);
    for (const GameTable* table : screen.findChildren<GameTable*>()) {
      if (table->window() == &screen && table->accessibleName().isEmpty()) unread += " a table has no name";
    }
    screen.done(0);
  });
  open();
  FinishScreenWaits();
  return unread;
}

TEST(AccessibleContent, EveryTextEveryScreenPaintsIsInItsAccessibilityTree) {
  ForEachWalkedScreen([](const WalkedScreen& walked, ScreenSet& screens, GameState& game) {
    EXPECT_EQ(UnreadOnOpening([&] { walked.open(screens, game); }), "");
  });
  for (const RoundScreen& walked : kRoundScreens) {
    SCOPED_TRACE(walked.name);
    auto game = SimulatedGame(walked.round);
    TestContext screens(*game);
    HeadlessUi ui(*game);
    EXPECT_EQ(UnreadOnOpening([&] { walked.open(screens.context, ui); }), "");
  }
}

TEST_F(AccessibleNamesTest, TheMainMenuPaintsNothingItsTreeDoesNotHold) {
  const QStringList missing = MissingFromTree(PaintedTexts(&menu), TreeTexts(&menu));
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(" | ")).toStdString();
}

/// A screen of the game in the middle of a season, opened through its screen set.
class ShownTables : public testing::Test {
 protected:
  std::unique_ptr<GameState> game = SimulatedGame(12);
  FakeSound sound;
  Switches switches;
  TempDir folder;
  ScreenSet screens{*game, switches, sound, folder.Path(), nullptr};
};

TEST_F(ShownTables, TheLeagueTableIsWalkedByArrowsCellByCellEachCellReadWithItsHeadAndClub) {
  const LeagueTable expected = LeagueTableOf(*game, 1);
  const QString leader = ToQString(expected.Rows[0].Club);
  bool checked = false;
  WhenShown<TfmTables>([&](TfmTables& shown) {
    GameTable* view = shown.Table();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    ASSERT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Турнирная таблица"));
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), kLeagueSize);
    ASSERT_EQ(cells->columnCount(), TfmTables::kColumns);
    for (int c = 0; c < TfmTables::kColumns; ++c) {
      EXPECT_EQ(cells->columnDescription(c), ToQString(LeagueTable::kHeads[static_cast<std::size_t>(c)]));
    }
    // The player arrives by Tab and walks the leader's row by the arrows.
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(FocusedCell(table), QStringList({"1", "Номер", leader}));
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(FocusedCell(table), QStringList({leader, "Команда", leader}));
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(FocusedCell(table), QStringList({ToQString(expected.Rows[0].Points), "Очки", leader}));
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(FocusedCell(table), QStringList({ToQString(expected.Rows[1].Points), "Очки",
                                               ToQString(expected.Rows[1].Club)}));
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(FocusedCell(table).value(0), ToQString(expected.Rows[15].Points));
    EXPECT_EQ(view->currentIndex().row(), kLeagueSize - 1);
    // The whole table is in the tree, every cell under its head.
    for (int r = 1; r <= kLeagueSize; ++r) {
      for (int c = 0; c < TfmTables::kColumns; ++c) {
        EXPECT_EQ(cells->cellAt(r - 1, c)->text(QAccessible::Name), shown.Row(r).at(c));
      }
    }
    checked = true;
    shown.done(0);
  });
  screens.OpenLeagueTable(1);
  FinishScreenWaits();
  EXPECT_TRUE(checked);
}

TEST_F(ShownTables, TheResultsGridReadsEveryScoreWithItsHomeClubAndItsAwayClub) {
  bool checked = false;
  WhenShown<TfmGames>([&](TfmGames& shown) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(shown.Table());
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), ToQString(shown.Shown().Title));
    EXPECT_EQ(cells->rowCount(), kLeagueSize);
    ASSERT_EQ(cells->columnCount(), 2 + kLeagueSize);
    int scores = 0;
    for (int home = 0; home < kLeagueSize; ++home) {
      const auto h = static_cast<std::size_t>(home);
      EXPECT_EQ(cells->cellAt(home, 0)->text(QAccessible::Name), ToQString(shown.Shown().Numbers[h]));
      EXPECT_EQ(cells->cellAt(home, 1)->text(QAccessible::Name), ToQString(shown.Shown().Clubs[h]));
      for (int away = 0; away < kLeagueSize; ++away) {
        const QString score = ToQString(shown.Shown().Cells[h][static_cast<std::size_t>(away)]);
        EXPECT_EQ(cells->cellAt(home, 2 + away)->text(QAccessible::Name), score);
        if (!score.isEmpty()) ++scores;
      }
    }
    EXPECT_GT(scores, kLeagueSize) << "eleven rounds played: the grid holds scores";
    // A score is heard with its away club as the head, its home club as the row.
    shown.Table()->setFocus(Qt::TabFocusReason);
    shown.Table()->setCurrentIndex(shown.Table()->Model().index(2, 2 + 3));
    EXPECT_EQ(FocusedCell(table), QStringList({ToQString(shown.Shown().Cells[2][3]),
                                               ToQString(shown.Shown().Numbers[3] + " " + shown.Shown().Clubs[3]),
                                               ToQString(shown.Shown().Clubs[2])}));
    checked = true;
    shown.done(0);
  });
  screens.OpenResultsGrid(1);
  FinishScreenWaits();
  EXPECT_TRUE(checked);
}

TEST_F(ShownTables, TheMessageScreenIsAnnouncedWithItsTextAndTheFocusOnItsCloseControl) {
  bool checked = false;
  WhenShown<TfmError>([&](TfmError& shown) {
    const QString description = QAccessible::queryAccessibleInterface(&shown)->text(QAccessible::Description);
    QStringList text{shown.Title()};
    for (int line = 1; line <= 3; ++line) {
      if (!shown.Line(line).trimmed().isEmpty()) text << shown.Line(line).trimmed();
    }
    EXPECT_EQ(description, text.join(QLatin1Char(' ')));
    EXPECT_FALSE(shown.Line(1).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), shown.CloseButton());
    checked = true;
    shown.done(0);
  });
  screens.Message().ShowMessage(10);
  FinishScreenWaits();
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace turvel
