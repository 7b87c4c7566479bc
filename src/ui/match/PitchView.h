// The live match's pitch on screen: the 465 x 145 picture the match draws into.
#pragma once

#include <QWidget>

#include "match/PitchSurface.h"

namespace turvel {

/// Paints the match's pixel buffer as it is; the match redraws the buffer.
class PitchView : public QWidget {
  Q_OBJECT

 public:
  PitchView(const PitchImage& surface, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const PitchImage& surface_;  ///< the buffer shown
};

}  // namespace turvel
