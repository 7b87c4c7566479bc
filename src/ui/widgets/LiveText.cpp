/*
 * Gives the live line the status-bar role in the accessibility tree, through a factory that
 * answers for LiveText alone and is installed on the first construction; the widget takes neither
 * mouse nor focus.
 */
#include "widgets/LiveText.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace turvel {
namespace {

QAccessibleInterface* LiveTextFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(LiveText::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
  }
  return nullptr;
}

}  // namespace

LiveText::LiveText(QWidget* screen, const QRect& place) : QWidget(screen) {
  // The function-local static runs the install only once, however many lines are made.
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(LiveTextFactory);
    return true;
  }();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(place);
}

void LiveText::SetState(const QString& state) {
  if (state != accessibleName()) setAccessibleName(state);  // sends NameChanged
}

}  // namespace turvel
