/*
 * The shared modal frame of every game screen. Open() wraps exec(), remembering which control to
 * give the focus back to and which window speaks afterwards. showEvent does the per-opening setup
 * (centring, links, focus, OnOpen) only once, guarded by open_, which only a non-spontaneous hide
 * resets. childEvent and eventFilter make mouse moves over children reach links_.Highlight. Escape
 * and "X" both end in the virtual OnCloseButton.
 */
#include "widgets/GameScreen.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QChildEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/Announcer.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/ScreenAccessible.h"
#include "widgets/ScreenContext.h"

namespace turvel {

namespace {

constexpr int kCloseButtonWidth = 54;
constexpr int kCloseButtonHeight = 35;
// On a full-size screen this puts "X" at 613-54-3 = 556 and 413-35-3 = 375.
constexpr int kCloseButtonMargin = 3;  // from the right and bottom edges

}  // namespace

GameScreen::GameScreen(ScreenContext& context, QWidget* parent, const ScreenFrame& frame)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | (frame.StaysOnTop ? Qt::WindowStaysOnTopHint
                                                                                : Qt::WindowFlags())),
      context_(context),
      border_(frame.Border) {
  InstallAccessibleScreens();
  setModal(true);
  setFixedSize(frame.Width, frame.Height);
  setMouseTracking(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, frame.Background);
  if (frame.Text) colours.setColor(QPalette::WindowText, *frame.Text);
  setPalette(colours);
  setAutoFillBackground(true);

  // Without "X", closeButton_ stays null, and CloseButton() returns it as such.
  if (!frame.HasCloseButton) return;
  closeButton_ = new ColorButton(QStringLiteral("X"), kLinkBlue, this);
  closeButton_->setGeometry(frame.Width - kCloseButtonWidth - kCloseButtonMargin,
                            frame.Height - kCloseButtonHeight - kCloseButtonMargin, kCloseButtonWidth,
                            kCloseButtonHeight);
  closeButton_->setAccessibleName(tr("Закрыть"));
  connect(closeButton_, &ColorButton::clicked, this, [this] { OnCloseButton(); });
}

void GameScreen::Open() {
  // QPointer turns null if the widget is deleted during exec(), so the checks after it never touch
  // a dead widget.
  const QPointer<QWidget> opener = QApplication::focusWidget();
  // A mouse player's window may hold no focused control: its window speaks then.
  const QPointer<QWidget> speaker = opener ? opener.data() : QApplication::activeWindow();
  // Cleared before and after the opening: only text given by SayOnClose during this opening is
  // said.
  sayOnClose_.clear();
  exec();
  // The focus is restored only to an opener that still exists and is visible.
  if (opener && opener->isVisible()) opener->setFocus(Qt::OtherFocusReason);
  if (speaker && speaker->isVisible() && !sayOnClose_.isEmpty()) Say(speaker, sayOnClose_);
  sayOnClose_.clear();
}

LinkLabel* GameScreen::AddLink(const QString& text, int x, int y) {
  auto* link = new LinkLabel(text, this);
  link->move(x, y);
  link->adjustSize();
  links_.Add(link);
  return link;
}

ColorButton* GameScreen::AddCommandButton(const QString& caption, const QRect& place) {
  auto* button = new ColorButton(caption, kCommandLime, this);
  button->setGeometry(place);
  return button;
}

SoundInterface& GameScreen::Sound() { return context_.Sound; }

ScreenDirectory& GameScreen::Screens() { return context_.Screens; }

void GameScreen::OnCloseButton() {
  Sound().PlaySound(kSoundClick);
  // The default closing accepts; subclasses that need rejection override it, as ConfirmScreen
  // does.
  done(QDialog::Accepted);
}

void GameScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(border_);
  // A one-pixel pen draws a rectangle one pixel wider and taller than given, hence the -1 to keep
  // the frame inside the window.
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

void GameScreen::mouseMoveEvent(QMouseEvent*) { links_.Highlight(0); }

void GameScreen::childEvent(QChildEvent* event) {
  // Qt drops plain mouse moves over a child that does not track the mouse;
  // tracking children pass the moves they ignore on to the screen.
  if (event->added() && event->child()->isWidgetType()) {
    static_cast<QWidget*>(event->child())->setMouseTracking(true);
  }
  // A list keeps the moves over its rows to itself: the screen watches them.
  if (event->polished()) {
    if (auto* list = qobject_cast<QAbstractScrollArea*>(event->child())) {
      list->viewport()->setMouseTracking(true);
      // Done at polish time, when the list's viewport exists; mouse moves over the rows then reach
      // eventFilter.
      list->viewport()->installEventFilter(this);
    }
  }
  QDialog::childEvent(event);
}

bool GameScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) links_.Highlight(0);
  // The move is only noted: the event still goes on to its target.
  return QDialog::eventFilter(watched, event);
}

bool GameScreen::focusNextPrevChild(bool next) {
  // Qt's own order is used only when MoveInReadingOrder moves nothing.
  return MoveInReadingOrder(this, next) || QDialog::focusNextPrevChild(next);
}

void GameScreen::keyPressEvent(QKeyEvent* event) {
  // Caught before QDialog, which would reject() on Escape, so Escape always does what "X" does.
  if (event->key() == Qt::Key_Escape) {
    OnCloseButton();
    return;
  }
  QDialog::keyPressEvent(event);
}

void GameScreen::showEvent(QShowEvent* event) {
  if (!open_) {
    open_ = true;
    // Centred on the available area of the screen the window is on.
    if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
    links_.Highlight(0);
    if (QWidget* focused = focusWidget()) focused->clearFocus();  // no focus left from the last opening
    // Runs after the old focus is cleared, so a focus that OnOpen sets is the one kept.
    OnOpen();
    if (KeyboardMode()) {
      EnterReadingOrder(this);
    } else if (!focusWidget()) {
      setFocus();  // the mouse player's screen opens with no control marked as focused
    }
  }
  QDialog::showEvent(event);
}

void GameScreen::hideEvent(QHideEvent* event) {
  // Minimising hides the window spontaneously; closing it ends the opening.
  if (!event->spontaneous()) open_ = false;
  QDialog::hideEvent(event);
}

}  // namespace turvel
