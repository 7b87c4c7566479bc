#include "widgets/PictureButton.h"

#include <QPainter>

#include "widgets/HandCursor.h"

namespace turvel {

PictureButton::PictureButton(const QString& resource, QWidget* parent)
    : QAbstractButton(parent), picture_(resource) {
  setFixedSize(picture_.size());
  setCursor(HandCursor());
  setFocusPolicy(Qt::NoFocus);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
  if (isDown()) painter.fillRect(rect(), QColor(0, 0, 0, 80));  // pressed: a little darker
}

}  // namespace turvel
