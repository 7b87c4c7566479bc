// The game's command line: `turvel [--folder DIR] [--lang ru|en] [--world FILE] [--help] [--version]`.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/Language.h"

namespace turvel {

/// What the command line asks of the game.
struct GameOptions {
  bool Help = false;                            ///< print the usage text and end
  bool Version = false;                         ///< print the version and end
  std::optional<std::filesystem::path> Folder;  ///< where saves and settings go, when named
  std::optional<Language> ScreenLanguage;       ///< the screens' language, when named: the locale's otherwise
  std::optional<std::filesystem::path> WorldFile;  ///< the world file new games start in, when named
  std::string Error;                            ///< what was wrong with the command line; empty when nothing
};

/// Reads the arguments after the program's name. Accepts `--help` / `-h`,
/// `--version`, `--folder DIR`, `--folder=DIR`, `--lang ru|en`,
/// `--lang=ru|en`, `--world FILE` and `--world=FILE`; anything else, a second
/// folder, language or world, an empty folder or world or another language is an error.
GameOptions ParseGameOptions(std::span<const std::string_view> arguments);

/// The language the game's screens speak: the command line's when it names
/// one (it speaks for this start only), else the one chosen in the options
/// screen (`kept`, from the settings file), else the locale's (LanguageOfLocale).
Language ChosenLanguage(const GameOptions& options, std::optional<Language> kept, const EnvironmentLookup& lookup);

/// The context kGameUsage is translated in.
constexpr const char* kGameUsageContext = "GameOptions";

/// The text `turvel --help` prints, in Russian, the game's own language: the
/// program shows its translation in kGameUsageContext.
extern const char* const kGameUsage;

}  // namespace turvel
