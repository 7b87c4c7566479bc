// The splash window shown while the game starts.
#pragma once

#include <QWidget>

namespace turvel {

/// 351 x 136, borderless, on top of everything, centred, with the navy frame:
/// the title, a picture and the version line. A click closes it.
class TfmSplash : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 351;   ///< window width in pixels
  static constexpr int kHeight = 136;  ///< window height in pixels

  explicit TfmSplash(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace turvel
