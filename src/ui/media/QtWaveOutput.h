// Wave effects played by Qt Multimedia from the program's resources.
#pragma once

#include <QSoundEffect>
#include <array>
#include <memory>

#include "media/MediaOutputs.h"
#include "media/WaveList.h"

namespace turvel {

/// One QSoundEffect per item of the wave list, loaded on the first request
/// (so a program that never plays an effect never opens the audio output).
class QtWaveOutput : public WaveOutput {
 public:
  void PlayWave(int index) override;

 private:
  void Load();
  /// The effects by list index; item 0 stays empty.
  std::array<std::unique_ptr<QSoundEffect>, kWaveList.size()> effects_;
};

}  // namespace turvel
