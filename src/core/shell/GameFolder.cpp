/*
 * Works out and prepares the folder that holds saves and settings. HomeFolder and PlayerDataFolder
 * give the XDG data folder, and ChooseGameFolder ranks it below a command-line folder and a
 * working folder marked by the build. MakePrivateFolder then creates the chosen folder, and
 * SweepStaleTemporaries clears leftover temporaries from it.
 */
#include "shell/GameFolder.h"

#include "data/SafeFile.h"
#include "data/SaveSlots.h"
#include "shell/Settings.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace turvel {
namespace fs = std::filesystem;

namespace {

// Uses stat, which follows symbolic links, so a link to a folder counts as a folder. Any stat
// failure gives false.
bool IsFolder(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::optional<fs::path> AbsolutePathOf(const char* value) {
  if (value == nullptr || *value == '\0') return std::nullopt;
  fs::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

// With XDG_DATA_HOME "/d", the result is /d/turvel. With "rel" and home "/home/p", it is
// /home/p/.local/share/turvel.
std::optional<fs::path> PlayerDataFolder(const char* xdgDataHome, const char* home) {
  if (const auto data = AbsolutePathOf(xdgDataHome)) return *data / "turvel";
  if (const auto base = AbsolutePathOf(home)) return *base / ".local" / "share" / "turvel";
  return std::nullopt;
}

// When HOME is unset or empty, falls back to the user database entry for the real user id. A
// missing entry or directory gives "".
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

std::optional<fs::path> ChooseGameFolder(const std::optional<fs::path>& named, const fs::path& executableFolder,
                                         const fs::path& workingFolder, const std::optional<fs::path>& dataFolder) {
  if (named) return named;
  std::error_code ignored;
  // The error_code overload means an unreadable executable folder counts as having no marker
  // instead of throwing.
  if (fs::exists(executableFolder / kWorkingFolderMarker, ignored)) return workingFolder;
  return dataFolder;
}

// Walks the path one component at a time, so for an absolute path the first step is the root,
// which already exists. A relative path is made below the current directory.
std::string MakePrivateFolder(const fs::path& folder) {
  if (folder.empty()) return "no folder named";
  fs::path reached;
  for (const fs::path& part : folder) {
    reached /= part;
    if (IsFolder(reached)) continue;
    // The process umask can only narrow mode 0700.
    if (::mkdir(reached.c_str(), 0700) == 0) continue;
    const int failure = errno;
    // Another process may have made the folder between the look and the making.
    if (failure == EEXIST && IsFolder(reached)) continue;
    // EEXIST with something other than a folder there means a file or similar blocks the path.
    if (failure == EEXIST) return reached.string() + " is not a folder";
    return reached.string() + ": cannot make the folder: " + std::strerror(failure);
  }
  return {};
}

// The saves folder is taken as the parent of slot 1's path. Only the slot and settings file names
// are passed on, and the removed names are joined back onto their folders.
std::vector<fs::path> SweepStaleTemporaries(const fs::path& gameFolder) {
  std::vector<std::string> slots;
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) slots.push_back(SlotPath(gameFolder, slot).filename().string());
  const fs::path settings = SettingsPath(gameFolder);
  const std::vector<std::string> settingsName{settings.filename().string()};
  std::vector<fs::path> removed;
  const fs::path savesFolder = SlotPath(gameFolder, 1).parent_path();
  for (const std::string& name : RemoveStaleTemporaries(savesFolder, slots)) removed.push_back(savesFolder / name);
  for (const std::string& name : RemoveStaleTemporaries(gameFolder, settingsName)) removed.push_back(gameFolder / name);
  return removed;
}

}  // namespace turvel
