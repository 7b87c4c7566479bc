/*
 * Lists the world files offered in the game's Worlds folder, steps the options screen's choice
 * through them, and hands the chosen file's names to new games. NextWorldChoice uses upper_bound,
 * so it needs the sorted list that OfferedWorldFiles returns.
 */
#include "shell/WorldChoice.h"

#include <algorithm>

#include "shell/Settings.h"

namespace turvel {

std::filesystem::path WorldsFolder(const std::filesystem::path& base) { return base / "Worlds"; }

std::vector<std::string> OfferedWorldFiles(const std::filesystem::path& base) {
  std::vector<std::string> names;
  std::error_code error;
  // An error opening or advancing the iterator ends the loop and keeps the names gathered so far,
  // so a missing folder gives an empty list.
  for (std::filesystem::directory_iterator entry(WorldsFolder(base), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code kind;
    // The is_directory check reports its errors through the code, so an entry whose kind cannot be
    // read counts as no folder.
    if (IsWorldFileName(name) && !entry->is_directory(kind)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string NextWorldChoice(const std::vector<std::string>& offered, const std::string& current) {
  // With offered {"A", "C"}: "" gives "A", "A" gives "C", "C" runs off the end and gives "" (the
  // built-in world), and a removed "B" goes on to "C".
  const auto next = current.empty() ? offered.begin() : std::upper_bound(offered.begin(), offered.end(), current);
  return next == offered.end() ? std::string() : *next;
}

WorldReading ChooseNewGameWorld(const std::filesystem::path& base, const std::string& name) {
  if (name.empty()) {
    SetNewGameWorld(nullptr);
    return {};
  }
  // The folder is rebuilt from `base` here, so the choice need only hold the file name.
  WorldReading reading = ReadWorldFile(WorldsFolder(base) / name);
  SetNewGameWorld(reading.Names);
  return reading;
}

}  // namespace turvel
