#include "shell/GameOptions.h"

namespace turvel {

const std::string_view kGameUsage = R"(Usage: turvel [OPTION]...
A football club manager for one player: pick a club of two leagues and a cup
and lead it from 2001 to 2011. The game's screens are in Russian.

Options:
  --folder DIR  keep the saves (Saves/1.sav .. Saves/6.sav) and the settings
                (Turvel.ini) in DIR, made when missing
  -h, --help    show this text and end
  --version     show the version and end

Without --folder the game keeps them in $XDG_DATA_HOME/turvel, or in
~/.local/share/turvel when XDG_DATA_HOME is unset or not an absolute path;
that folder is made on the first start. A game run from its build folder
keeps them in the folder it is started from.
Only one copy of the game runs at a time; a second one ends at once.
)";

GameOptions ParseGameOptions(std::span<const std::string_view> arguments) {
  constexpr std::string_view kFolderIs = "--folder=";
  GameOptions options;
  auto takeFolder = [&options](std::string_view folder) {
    if (options.Folder) {
      options.Error = "--folder given twice";
    } else if (folder.empty()) {
      options.Error = "--folder needs a folder";
    } else {
      options.Folder = std::filesystem::path(folder);
    }
  };
  for (std::size_t i = 0; i < arguments.size() && options.Error.empty(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.Help = true;
    } else if (argument == "--version") {
      options.Version = true;
    } else if (argument == "--folder") {
      if (i + 1 == arguments.size()) {
        options.Error = "--folder needs a folder";
      } else {
        takeFolder(arguments[++i]);
      }
    } else if (argument.starts_with(kFolderIs)) {
      takeFolder(argument.substr(kFolderIs.size()));
    } else {
      options.Error = "unknown argument \"" + std::string(argument) + "\"";
    }
  }
  return options;
}

}  // namespace turvel
