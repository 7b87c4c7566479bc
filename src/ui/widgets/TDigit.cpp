#include "widgets/TDigit.h"

#include <QPainter>
#include <array>

namespace turvel {
namespace {

const QColor kSegmentYellow{255, 255, 0};  ///< a lit segment
constexpr int kThickness = 4;              ///< a segment's width in pixels
constexpr int kMargin = 2;                 ///< black border around the segments

/// Lit segments of 0..9 as bits a (bit 0) .. g (bit 6).
constexpr std::array<unsigned, 10> kDigitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
constexpr unsigned kErrorSegments = 0x79;  ///< "E": a, d, e, f, g

}  // namespace

TDigit::TDigit(QWidget* parent) : QWidget(parent) {
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  setAccessibleName(QString::number(value_));
}

void TDigit::SetValue(int value) {
  if (value == value_) return;
  value_ = value;
  setAccessibleName(QString::number(value_));  // the value as text: a screen reader hears each change
  update();
}

bool TDigit::SegmentLit(Segment segment) const {
  const unsigned lit = value_ >= 0 && value_ <= 9 ? kDigitSegments[static_cast<std::size_t>(value_)] : kErrorSegments;
  return (lit >> segment) & 1U;
}

QRect TDigit::SegmentRect(Segment segment) const {
  const int left = kMargin;
  const int right = width() - kMargin - kThickness;
  const int top = kMargin;
  const int middle = (height() - kThickness) / 2;
  const int bottom = height() - kMargin - kThickness;
  const int barLength = right - left - kThickness;  // a horizontal bar between the vertical ones
  const int upperLength = middle - top - kThickness;
  const int lowerLength = bottom - middle - kThickness;
  switch (segment) {
    case kA: return {left + kThickness, top, barLength, kThickness};
    case kB: return {right, top + kThickness, kThickness, upperLength};
    case kC: return {right, middle + kThickness, kThickness, lowerLength};
    case kD: return {left + kThickness, bottom, barLength, kThickness};
    case kE: return {left, middle + kThickness, kThickness, lowerLength};
    case kF: return {left, top + kThickness, kThickness, upperLength};
    case kG: return {left + kThickness, middle, barLength, kThickness};
  }
  return {};
}

void TDigit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int s = kA; s <= kG; ++s) {
    const auto segment = static_cast<Segment>(s);
    if (SegmentLit(segment)) painter.fillRect(SegmentRect(segment), kSegmentYellow);
  }
}

}  // namespace turvel
