/*
 * Probes the system for audio: an output device through Qt Multimedia, and a SoundFont from a list
 * of install paths checked in order.
 */
#include "media/SoundDevice.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <fstream>

namespace turvel {

bool DetectSoundDevice() { return !QMediaDevices::audioOutputs().isEmpty(); }

std::vector<std::filesystem::path> SoundFontCandidates() {
  return {
      "/usr/share/sounds/sf2/TimGM6mb.sf2",
      "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
      "/usr/share/soundfonts/default.sf2",
      "/usr/share/soundfonts/FluidR3_GM.sf2",
      "/usr/local/share/soundfonts/default.sf2",
  };
}

std::string FindSoundFont(const std::vector<std::filesystem::path>& candidates) {
  for (const auto& path : candidates) {
    std::error_code error;
    // With the error_code form, a missing or inaccessible path counts as no file instead of
    // throwing.
    if (!std::filesystem::is_regular_file(path, error)) continue;
    // Opening the file checks that it is readable, not only present.
    if (std::ifstream(path, std::ios::binary).good()) return path.string();
  }
  return {};
}

}  // namespace turvel
