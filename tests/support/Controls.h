// What a player can act on in a screen, as the screen tests find it.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QWidget>
#include <string>

#include "widgets/HoverLabel.h"
#include "widgets/LinkLabel.h"

namespace turvel {

/// The control a click on `widget` reaches: a list's rows area stands for the list.
inline QWidget* ControlOf(QWidget* widget) {
  auto* list = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
  return list && list->viewport() == widget ? list : widget;
}

/// Whether the player can click `widget` or type into it: buttons, lists,
/// edit fields, links, and anything else that wears the game's hand cursor.
inline bool IsClickable(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
         qobject_cast<const QLineEdit*>(widget) || qobject_cast<const LinkLabel*>(widget) ||
         qobject_cast<const HoverLabel*>(widget) ||
         (widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::BitmapCursor);
}

/// Where a failure points: the screen's title and the control's class and place.
inline std::string Describe(const QWidget* control) {
  const QRect place = control->geometry();
  return control->window()->windowTitle().toStdString() + ": " + control->metaObject()->className() + " at " +
         std::to_string(place.x()) + "," + std::to_string(place.y());
}

}  // namespace turvel
