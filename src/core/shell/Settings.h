// The settings file "Turvel.ini": the switches for match animation, sound
// effects and music, and the language and the world chosen in the options screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "shell/Language.h"
#include "shell/Switches.h"

namespace turvel {

/// What the settings file keeps besides the switches. A file without these
/// lines (every file of the game's first versions) leaves both unchosen.
struct Preferences {
  std::optional<Language> ScreenLanguage;  ///< chosen in the options screen; none: the command line's or the locale's
  std::string WorldName;                   ///< file name in Worlds/ new games start in; empty: the built-in world
};

/// The language and the world of the running program, as the settings file
/// gave them and the options screen changes them: kept with the switches.
Preferences& GamePreferences();

/// Everything the settings file keeps.
struct SettingsFile {
  Switches GameSwitches;  ///< the three switches and the sound device flag
  Preferences Kept;       ///< the language and the world
};

/// Whether `name` may name a world file in the Worlds/ folder: a plain file
/// name of at most 255 bytes, no folder, no "." or "..", no line break and not hidden.
bool IsWorldFileName(const std::string& name);

/// The settings file below a working directory.
std::filesystem::path SettingsPath(const std::filesystem::path& base);

/// Reads the switches. A missing, foreign or damaged file silently gives
/// animation off, sound and music on, and so does anything but a regular
/// file (never waited on) or a file longer than 4 KiB (never read whole);
/// without a sound device both sound switches are off whatever the file says.
Switches ReadSettings(const std::filesystem::path& file, bool soundDevicePresent);
/// Reads the switches as ReadSettings does, and the language and the world
/// after them: "[Language]" followed by "ru" or "en", "[World]" followed by a
/// world file's name (UTF-8). A damaged file, a bad language or world line
/// included, gives the switches' defaults and nothing chosen.
SettingsFile ReadSettingsFile(const std::filesystem::path& file, bool soundDevicePresent);

/// Writes the signature and the three switches, CR LF lines, replacing the
/// file as a save is replaced (`ReplaceFile`): a failure or a kill leaves the
/// old file whole, and a link or anything but a regular file at its name is
/// refused, never written through or waited on. On failure the switches still
/// hold for the session: stderr says why they were not kept, and the result
/// is false.
/// The seven lines come first, as the game always wrote them; "[Language]"
/// and "[World]" follow only when something is chosen.
bool WriteSettings(const std::filesystem::path& file, const Switches& switches, const Preferences& kept = {});

}  // namespace turvel
