#include "widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>

namespace turvel {
namespace {

/// A screen reader speaks a notification when it shows; a status line or a
/// label it speaks only while it has the focus.
QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(Announcer::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* window)
    // A child of its window, so it goes with it, but a window of its own, so
    // that a screen reader does not take it for a part of the dialog.
    : QWidget(window, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint) {
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(AnnouncerFactory);
    return true;
  }();
  setObjectName(QStringLiteral("announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  // Off every screen: nothing of it is ever seen.
  setGeometry(-100, -100, 1, 1);
  window->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  // Left shown, it would be shown again with its window and said again.
  if (watched == parentWidget() && event->type() == QEvent::Hide) hide();
  return QWidget::eventFilter(watched, event);
}

void Announcer::Say(const QString& text) {
  if (text.isEmpty()) return;
  said_ << text;
  // Shown again, it is a new notification even when the text repeats.
  hide();
  setAccessibleName(text);
  show();
}

Announcer& Announcer::Of(QWidget* window) {
  QWidget* top = window->window();
  if (auto* made = top->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly)) return *made;
  return *new Announcer(top);
}

void Say(QWidget* control, const QString& text) { Announcer::Of(control).Say(text); }

}  // namespace turvel
