// The settings file "Turvel.ini": the switches for match animation, sound
// effects and music.
#pragma once

#include <filesystem>

namespace turvel {

/// The process-wide switches and the sound-device flag.
struct Switches {
  bool AnimationOn = false;         ///< the user's matches play in the live match window
  bool SoundOn = false;             ///< sound effects are played
  bool MusicOn = false;             ///< background music is played
  bool SoundDevicePresent = false;  ///< a sound output exists; without it both sound switches stay off
};

/// The settings file below a working directory.
std::filesystem::path SettingsPath(const std::filesystem::path& base);

/// Reads the switches. A missing, foreign or damaged file silently gives
/// animation off, sound and music on; without a sound device both sound
/// switches are off whatever the file says.
Switches ReadSettings(const std::filesystem::path& file, bool soundDevicePresent);

/// Writes the signature and the three switches, CR LF lines. False when the
/// file could not be written; the game ignores that.
bool WriteSettings(const std::filesystem::path& file, const Switches& switches);

}  // namespace turvel
