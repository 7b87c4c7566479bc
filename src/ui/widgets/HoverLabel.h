// A text label that reports the mouse moving over it and pressing it, for
// screens whose hover rule is not the red-and-blue link highlighting.
#pragma once

#include <QLabel>

namespace turvel {

/// A label with a hand cursor; the screen decides its colours. Tab reaches
/// it, a click does not focus it; in keyboard mode the focus hovers it and
/// frames it; Enter and Space press it.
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
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace turvel
