/*
 * Paints the game's push button itself: a face in kButtonFace, a one-pixel bevel and a centered
 * caption in its own colour, or gray when disabled. Enter goes through ClickOnEnter; other keys go
 * to QAbstractButton.
 */
#include "widgets/ColorButton.h"

#include <QKeyEvent>
#include <QPainter>

#include "widgets/GameColors.h"
#include "widgets/HandCursor.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/ScreenText.h"

namespace turvel {

ColorButton::ColorButton(const QString& caption, const QColor& captionColor, QWidget* parent)
    : QAbstractButton(parent), captionColor_(captionColor) {
  setText(caption);
  setCursor(HandCursor());
  // Tab reaches it, a click does not give it the focus.
  setFocusPolicy(Qt::TabFocus);
  InstallKeyboardMode();
  MakeBold(this, 14);
}

void ColorButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect face = rect();
  painter.fillRect(face, kButtonFace);
  // A raised bevel that sinks while the button is held down.
  const QColor light = kButtonFace.lighter(260);
  const QColor dark = kButtonFace.darker(200);
  const bool down = isDown();
  painter.setPen(down ? dark : light);
  painter.drawLine(face.topLeft(), face.topRight());
  painter.drawLine(face.topLeft(), face.bottomLeft());
  painter.setPen(down ? light : dark);
  painter.drawLine(face.bottomLeft(), face.bottomRight());
  painter.drawLine(face.topRight(), face.bottomRight());

  painter.setPen(isEnabled() ? captionColor_ : QColor(Qt::gray));
  // Held down, the caption moves one pixel right and down with the bevel.
  painter.drawText(face.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, text());
  DrawFocusMark(painter, this);
}

void ColorButton::keyPressEvent(QKeyEvent* event) {
  // Keys ClickOnEnter does not take go to QAbstractButton, which presses on Space.
  if (!ClickOnEnter(this, event)) QAbstractButton::keyPressEvent(event);
}

}  // namespace turvel
