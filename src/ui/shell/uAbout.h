// The about box: the game's title, version, two pictures and four lines scrolling upwards to its own tune.
#pragma once

#include <QTimer>
#include <array>

#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class TfmAbout : public GameScreen {
  Q_OBJECT

 public:
  static constexpr int kTickMs = 25;                                   ///< scrolling step period
  static constexpr std::array<int, 4> kStartTops{110, 134, 158, 182};  ///< lines' tops in the panel
  static constexpr int kLastTopLimit = -40;  ///< the fourth line's top that starts the lines over

  explicit TfmAbout(ScreenContext& context, QWidget* parent = nullptr);

  /// Moves every line one pixel up; the lines start over once the fourth
  /// line's top reaches kLastTopLimit.
  void ScrollLines();
  /// The tops of the four lines within the panel, first to fourth.
  std::array<int, 4> LineTops() const;
  const QTimer& ScrollTimer() const { return scrollTimer_; }

 protected:
  void OnOpen() override;
  void OnCloseButton() override;

 private:
  void PutLinesAtStart();

  QWidget* panel_;                  ///< clips the scrolling lines
  std::array<QLabel*, 4> lines_{};  ///< the scrolling lines, first to fourth
  QTimer scrollTimer_;              ///< calls ScrollLines every kTickMs
};

}  // namespace turvel
