// A button drawn as a picture, without text: the main menu's buttons.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace turvel {

class PictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  /// A button the size of the picture at `resource`, with the hand cursor.
  PictureButton(const QString& resource, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;  ///< what the button shows
};

}  // namespace turvel
