// The settings file "Turvel.ini": the switches for match animation, sound
// effects and music.
#pragma once

#include <filesystem>

#include "shell/Switches.h"

namespace turvel {

/// The settings file below a working directory.
std::filesystem::path SettingsPath(const std::filesystem::path& base);

/// Reads the switches. A missing, foreign or damaged file silently gives
/// animation off, sound and music on, and so does anything but a regular
/// file (never waited on) or a file longer than 4 KiB (never read whole);
/// without a sound device both sound switches are off whatever the file says.
Switches ReadSettings(const std::filesystem::path& file, bool soundDevicePresent);

/// Writes the signature and the three switches, CR LF lines. False when the
/// file could not be written, or is not a regular file (never waited on);
/// the game ignores that.
bool WriteSettings(const std::filesystem::path& file, const Switches& switches);

}  // namespace turvel
