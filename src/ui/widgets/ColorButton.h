// A push button with a coloured face and a bold coloured caption.
#pragma once

#include <QAbstractButton>
#include <QColor>

#include "widgets/GameColors.h"

namespace turvel {

/// The game's push button: the close "X" and the screens' command buttons.
/// Its face is always kButtonFace; the caption colour tells its kind. Tab
/// reaches it, a click does not focus it; Enter and Space press it.
class ColorButton : public QAbstractButton {
  Q_OBJECT

 public:
  ColorButton(const QString& caption, const QColor& captionColor, QWidget* parent = nullptr);

  QColor FaceColor() const { return kButtonFace; }
  QColor CaptionColor() const { return captionColor_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QColor captionColor_;  ///< colour of the bold caption
};

}  // namespace turvel
