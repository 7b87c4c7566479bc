// The game's command line: `turvel [--folder DIR] [--help] [--version]`.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace turvel {

/// What the command line asks of the game.
struct GameOptions {
  bool Help = false;                           ///< print the usage text and end
  bool Version = false;                        ///< print the version and end
  std::optional<std::filesystem::path> Folder;  ///< where saves and settings go, when named
  std::string Error;                           ///< what was wrong with the command line; empty when nothing
};

/// Reads the arguments after the program's name. Accepts `--help` / `-h`,
/// `--version`, `--folder DIR` and `--folder=DIR`; anything else, a second
/// folder or an empty one is an error.
GameOptions ParseGameOptions(std::span<const std::string_view> arguments);

/// The text `turvel --help` prints.
extern const std::string_view kGameUsage;

}  // namespace turvel
