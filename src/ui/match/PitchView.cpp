/*
 * Shows the match's pitch buffer: the widget is fixed to the picture's size, and each paint wraps
 * the buffer's RGB888 bytes in an image drawn at the origin.
 */
#include "match/PitchView.h"

#include <QImage>
#include <QPainter>

namespace turvel {

PitchView::PitchView(const PitchImage& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  setFixedSize(kPitchWidth, kPitchHeight);
}

void PitchView::paintEvent(QPaintEvent*) {
  const QImage picture(surface_.Bytes().data(), kPitchWidth, kPitchHeight, PitchImage::kBytesPerLine,
                       QImage::Format_RGB888);
  QPainter(this).drawImage(0, 0, picture);
}

}  // namespace turvel
