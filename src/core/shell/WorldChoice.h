// The world new games start in, as chosen in the options screen: the
// built-in one or a world file of the Worlds/ folder in the game's folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/World.h"

namespace turvel {

/// The folder of world files below the game's folder.
std::filesystem::path WorldsFolder(const std::filesystem::path& base);

/// The world files offered in `base`/Worlds, sorted by name: every entry that
/// IsWorldFileName accepts and that is no folder. None when the folder is missing.
std::vector<std::string> OfferedWorldFiles(const std::filesystem::path& base);

/// The choice after `current` in the cycle built-in, offered[0], offered[1], ...,
/// built-in: "" stands for the built-in world. A name no longer offered goes
/// on with the first file whose name sorts after it.
std::string NextWorldChoice(const std::vector<std::string>& offered, const std::string& current);

/// Makes new games start in the chosen world ("" the built-in one). A file
/// that cannot be read leaves them in the built-in world; the reading's
/// faults say why.
WorldReading ChooseNewGameWorld(const std::filesystem::path& base, const std::string& name);

}  // namespace turvel
