/*
 * A label with a hand cursor that emits Hovered while the mouse moves over it and Pressed on a
 * left click or a press key; in keyboard mode, gaining the focus also emits Hovered, and each
 * paint adds the dotted focus mark over the text.
 */
#include "widgets/HoverLabel.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/Accessibility.h"
#include "widgets/HandCursor.h"
#include "widgets/KeyboardFocus.h"

namespace turvel {

HoverLabel::HoverLabel(QWidget* parent) : QLabel(parent) {
  InstallAccessibleLinks();
  setCursor(HandCursor());
  InstallKeyboardMode();
  // Without tracking, mouse moves arrive only while a button is held, so Hovered would not follow
  // a bare pointer.
  setMouseTracking(true);
  MakeLabelTabStop(this);
}

QColor HoverLabel::TextColor() const { return palette().color(QPalette::WindowText); }

void HoverLabel::SetTextColor(const QColor& color) {
  QPalette colored = palette();
  colored.setColor(QPalette::WindowText, color);
  setPalette(colored);
}

void HoverLabel::mouseMoveEvent(QMouseEvent*) { emit Hovered(); }

void HoverLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Pressed();
}

void HoverLabel::keyPressEvent(QKeyEvent* event) {
  if (IsPressKey(event->key())) {
    emit Pressed();
    return;
  }
  QLabel::keyPressEvent(event);
}

void HoverLabel::focusInEvent(QFocusEvent* event) {
  if (KeyboardMode()) emit Hovered();
  QLabel::focusInEvent(event);
}

void HoverLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  DrawFocusMark(painter, this);
}

}  // namespace turvel
