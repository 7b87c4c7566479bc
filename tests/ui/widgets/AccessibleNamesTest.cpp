// What a screen reader finds on the game's screens: every control that can be
// clicked has a name, links can be pressed without a mouse, and picture
// buttons say what they do and which key presses them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <tuple>
#include <set>

#include "Controls.h"
#include "StateFixtures.h"
#include "FakeSound.h"
#include "TempDir.h"
#include "match/MatchState.h"
#include "match/uVisual2.h"
#include "menu/uTurvel.h"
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
    case QAccessible::List:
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
  /// The main menu creates every screen but the match window as its children.
  TfmTurvel menu{*game, switches, sound, false, folder.Path()};
  MatchState match;
  TfmVisual2 matchWindow{menu.Context(), match, &menu};
};

TEST_F(AccessibleNamesTest, EveryClickableControlOfEveryScreenHasANameAndAnActionRole) {
  std::set<QWidget*> controls;  // a list and its rows area are one control
  for (QWidget* widget : menu.findChildren<QWidget*>()) {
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
  for (QAccessible::Role role : {QAccessible::PushButton, QAccessible::Link, QAccessible::List,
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

}  // namespace
}  // namespace turvel
