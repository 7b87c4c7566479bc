// Where the game keeps its saves and settings: the player's data folder, as
// the XDG base-directory rules place it, unless the game is run from its build
// folder or told a folder on the command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace turvel {

/// The file the build puts beside the game it makes. A game with this file
/// beside its executable keeps its files in the folder it is started from, as
/// a developer's and the tests' runs expect; an installed game has none.
constexpr std::string_view kWorkingFolderMarker = "turvel-uses-working-folder";

/// An environment variable's value when it names an absolute path; nothing
/// when it is unset (null), empty or relative. The XDG base-directory rules
/// count a relative path in their variables as invalid, to be ignored.
std::optional<std::filesystem::path> AbsolutePathOf(const char* value);

/// The player's data folder for the game: `$XDG_DATA_HOME/turvel` when
/// XDG_DATA_HOME is an absolute path, else `<home>/.local/share/turvel`. A
/// relative or empty XDG_DATA_HOME counts as unset. Nothing when `home` is not
/// an absolute path either. Either argument may be null (unset).
std::optional<std::filesystem::path> PlayerDataFolder(const char* xdgDataHome, const char* home);

/// The player's home folder: $HOME, or when that is unset or empty the home
/// the user database gives; an empty text when neither names one.
std::string HomeFolder();

/// Where this start of the game keeps its files: `named` (from the command
/// line) when given; the working folder when the build's marker file stands
/// in `executableFolder`; else `dataFolder`, which may be nothing.
std::optional<std::filesystem::path> ChooseGameFolder(const std::optional<std::filesystem::path>& named,
                                                      const std::filesystem::path& executableFolder,
                                                      const std::filesystem::path& workingFolder,
                                                      const std::optional<std::filesystem::path>& dataFolder);

/// Makes `folder` and any missing folders above it, each new one of mode 0700
/// (only the player may look into his saves); folders already there keep
/// their modes. An empty text when the folder is there afterwards, else one
/// line saying what stood in the way.
std::string MakePrivateFolder(const std::filesystem::path& folder);

/// Removes the temporary files a cut-short save or settings write left in
/// the game folder: those of the save slots in its "Saves" folder and that
/// of the settings file beside it (`RemoveStaleTemporaries`). Run at start,
/// once the game holds the folder's lock. The paths removed.
std::vector<std::filesystem::path> SweepStaleTemporaries(const std::filesystem::path& gameFolder);

}  // namespace turvel
