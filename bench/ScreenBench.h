// What the screen benchmarks share: the frame they are measured against, the
// offscreen application and a sound layer that plays nothing.
#pragma once

#include <QApplication>
#include <string_view>

#include "media/SoundInterface.h"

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

/// Sounds and tunes asked for by the screens, dropped.
class SilentSound final : public SoundInterface {
 public:
  void PlaySound(std::string_view) override {}
  void PlayMusic(std::string_view) override {}
  void StopMusic() override {}
  bool IsMusicPlaying() override { return false; }
};

}  // namespace turvel::screen_bench
