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

/// Writes the signature and the three switches, CR LF lines, replacing the
/// file as a save is replaced (`ReplaceFile`): a failure or a kill leaves the
/// old file whole, and a link or anything but a regular file at its name is
/// refused, never written through or waited on. On failure the switches still
/// hold for the session: stderr says why they were not kept, and the result
/// is false.
bool WriteSettings(const std::filesystem::path& file, const Switches& switches);

}  // namespace turvel
