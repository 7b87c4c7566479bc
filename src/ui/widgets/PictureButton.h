// A button drawn as a picture, without text: the main menu's buttons.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace turvel {

/// Tab reaches it, a click does not focus it; Enter and Space press it.
class PictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  /// A button the size of the picture at `resource`, with the hand cursor.
  PictureButton(const QString& resource, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPixmap picture_;  ///< what the button shows
};

}  // namespace turvel
