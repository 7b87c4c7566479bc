// What the screen benchmarks share: the frame they are measured against and
// the offscreen application. Their screens and sound are the tests' fixtures.
#pragma once

#include <QApplication>

namespace turvel::screen_bench {

/// One frame of a 60 Hz display: openings are reported as a share of it.
constexpr double kFrameSeconds = 1.0 / 60.0;

/// The Qt application of the benchmark run, on the offscreen platform.
inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "turvel_screens_bench";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() != nullptr) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
}

}  // namespace turvel::screen_bench
