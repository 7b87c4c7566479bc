// The seven-segment score digit of the live match window.
#pragma once

#include <QWidget>

namespace turvel {

/// One seven-segment digit, yellow segments on black. Values 0..9 show their
/// digit; any other value shows "E", since one digit cannot hold it.
class TDigit : public QWidget {
  Q_OBJECT

 public:
  /// The segments: a top, b top right, c bottom right, d bottom, e bottom left, f top left, g middle.
  enum Segment { kA, kB, kC, kD, kE, kF, kG };

  explicit TDigit(QWidget* parent = nullptr);

  void SetValue(int value);
  int Value() const { return value_; }
  /// True when `segment` is lit for the current value.
  bool SegmentLit(Segment segment) const;
  /// The rectangle a segment fills inside the widget.
  QRect SegmentRect(Segment segment) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int value_ = 0;  ///< the value shown
};

}  // namespace turvel
