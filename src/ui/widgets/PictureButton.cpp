/*
 * Draws the button's picture at its fixed size, darkened while held down, and marks the keyboard
 * focus; Enter presses it through ClickOnEnter.
 */
#include "widgets/PictureButton.h"

#include <QKeyEvent>
#include <QPainter>

#include "widgets/HandCursor.h"
#include "widgets/KeyboardFocus.h"

namespace turvel {

PictureButton::PictureButton(const QString& resource, QWidget* parent)
    : QAbstractButton(parent), picture_(resource) {
  setFixedSize(picture_.size());
  setCursor(HandCursor());
  setFocusPolicy(Qt::TabFocus);
  InstallKeyboardMode();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
  if (isDown()) painter.fillRect(rect(), QColor(0, 0, 0, 80));  // pressed: a little darker
  // Drawn last, so the focus mark sits over both the picture and the pressed shade.
  DrawFocusMark(painter, this);
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
  // Keys that ClickOnEnter leaves unhandled go to the base button, which handles Space.
  if (!ClickOnEnter(this, event)) QAbstractButton::keyPressEvent(event);
}

}  // namespace turvel
