// A text label that reports the mouse moving over it and pressing it, for
// screens whose hover rule is not the red-and-blue link highlighting.
#pragma once

#include <QLabel>

namespace turvel {

/// A label with a hand cursor; the screen decides its colours.
class HoverLabel : public QLabel {
  Q_OBJECT

 public:
  explicit HoverLabel(QWidget* parent = nullptr);

  QColor TextColor() const;
  void SetTextColor(const QColor& color);

 signals:
  void Hovered();
  void Pressed();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace turvel
