// The announcer: a notification a screen reader speaks as it shows, once per
// text said, repeats included, without ever taking the focus.
#include "widgets/Announcer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "StateFixtures.h"
#include "TestContext.h"
#include "widgets/ColorButton.h"
#include "widgets/GameScreen.h"
#include "widgets/KeyboardFocus.h"

namespace turvel {
namespace {

/// The names the announcer has each time it shows: a screen reader hears a
/// notification once per showing. (The offscreen platform sends no
/// accessibility events, so the showings are counted from the widget's own.)
class ShowingsOf : public QObject {
 public:
  explicit ShowingsOf(QWidget* watched) { watched->installEventFilter(this); }
  std::vector<QString> names;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) names.push_back(static_cast<QWidget*>(watched)->accessibleName());
    return false;
  }
};

class AnnouncerTest : public testing::Test {
 protected:
  void SetUp() override {
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  }

  std::unique_ptr<GameState> game = ZeroState();
  TestContext context{*game};
  GameScreen screen{context.context};
};

TEST_F(AnnouncerTest, EveryTextSaidIsShownAsANotificationRepeatsIncluded) {
  Announcer& announcer = Announcer::Of(&screen);
  ShowingsOf shown(&announcer);
  EXPECT_EQ(&Announcer::Of(screen.CloseButton()), &announcer) << "one announcer per window";
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&announcer)->role(), QAccessible::Notification);

  const QString goal = QStringLiteral("Гол: Ураган. Ураган 1 : 0 Оскол");
  announcer.Say(goal);
  announcer.Say(goal);
  announcer.Say(QString());  // nothing to say: nothing shown
  Say(screen.CloseButton(), QStringLiteral("Игра сохранена"));
  EXPECT_EQ(announcer.Said(), (QStringList{goal, goal, QStringLiteral("Игра сохранена")}));
  EXPECT_EQ(shown.names, (std::vector<QString>{goal, goal, QStringLiteral("Игра сохранена")}))
      << "a repeated text is shown again, so it is spoken again";
}

TEST_F(AnnouncerTest, TheAnnouncerIsNoTabStopAndTakesNoFocus) {
  Announcer& announcer = Announcer::Of(&screen);
  announcer.Say(QStringLiteral("Старт"));
  EXPECT_EQ(announcer.focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(announcer.testAttribute(Qt::WA_TransparentForMouseEvents));
  const std::vector<QWidget*> order = ReadingOrder(&screen);
  EXPECT_EQ(std::find(order.begin(), order.end(), &announcer), order.end());
  EXPECT_FALSE(announcer.hasFocus());
}

TEST_F(AnnouncerTest, TheAnnouncerStandsOutsideItsWindowAndGoesWithIt) {
  auto* window = new GameScreen(context.context);
  window->show();
  QPointer<Announcer> announcer = &Announcer::Of(window);
  announcer->Say(QStringLiteral("Старт"));
  // A notification inside a dialog is said after the dialog's title and
  // headings; one of the application's own is said alone.
  QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(announcer.data())->parent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->role(), QAccessible::Application);
  EXPECT_TRUE(announcer->isWindow());
  EXPECT_TRUE(announcer->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(announcer->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_FALSE(QRect(QPoint(0, 0), window->screen()->size()).intersects(announcer->geometry()))
      << "nothing of it is on the screen";
  EXPECT_NE(QApplication::activeWindow(), announcer.data());

  window->hide();
  EXPECT_FALSE(announcer->isVisible()) << "hidden with its window, so reopening it says nothing old";
  delete window;
  EXPECT_TRUE(announcer.isNull()) << "it goes with its window";
}

}  // namespace
}  // namespace turvel
