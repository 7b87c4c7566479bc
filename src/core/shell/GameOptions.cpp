/*
 * Turns the command line into GameOptions and picks the screens' language. ParseGameOptions reads
 * the arguments left to right and stops at the first error. Each option's space form and "=" form
 * share one take lambda, which rejects a repeat. ChosenLanguage ranks the command line above the
 * settings file's choice, and that above the locale. kGameUsage is the help text, marked for
 * translation under kGameUsageContext.
 */
#include "shell/GameOptions.h"

#include "data/Translatable.h"

namespace turvel {

// Compilation fails if kGameUsageContext and the context literal given to Translatable below ever
// drift apart, so the translation is always looked up where it was marked.
static_assert(std::string_view(kGameUsageContext) == "GameOptions", "kGameUsage is marked in another context");
const char* const kGameUsage = Translatable("GameOptions", R"(Использование: turvel [ПАРАМЕТР]...
Футбольный менеджер для одного игрока: выберите клуб одной из двух лиг
и ведите его в чемпионате и кубке с 2001 по 2011 год. Экраны игры на русском
языке или на английском, если его просит локаль.

Параметры:
  --folder ПАПКА  хранить сохранения (Saves/1.sav .. Saves/6.sav) и настройки
                  (Turvel.ini) в ПАПКЕ; если её нет, она создаётся
  --lang ЯЗЫК     язык экранов, какой бы ни была локаль: ru (русский)
                  или en (английский)
  --world ФАЙЛ    начинать новые игры в мире из ФАЙЛА: свои названия
                  клубов и имена игроков (см. turvel(6)); мир, который не
                  удалось прочитать, заменяется встроенным
  -h, --help      показать эту справку и выйти
  --version       показать версию и выйти

Без --lang язык выбирает первая заданная из переменных LANGUAGE, LC_ALL,
LC_MESSAGES и LANG: английский, если она называет en (например,
en_GB.UTF-8), и русский во всех остальных случаях.
Без --folder игра хранит сохранения и настройки в $XDG_DATA_HOME/turvel,
а если XDG_DATA_HOME не задана или не абсолютный путь, то в
~/.local/share/turvel; эта папка создаётся при первом запуске. Игра,
запущенная из папки сборки, хранит их в папке, из которой её запустили.
С одной папкой одновременно работает только одна копия игры; вторая
сразу завершается.
)");

GameOptions ParseGameOptions(std::span<const std::string_view> arguments) {
  constexpr std::string_view kFolderIs = "--folder=";
  constexpr std::string_view kLanguageIs = "--lang=";
  constexpr std::string_view kWorldIs = "--world=";
  GameOptions options;
  // The repeat is checked before emptiness, so "--folder=a --folder=" reports "given twice".
  auto takeFolder = [&options](std::string_view folder) {
    if (options.Folder) {
      options.Error = "--folder given twice";
    } else if (folder.empty()) {
      options.Error = "--folder needs a folder";
    } else {
      options.Folder = std::filesystem::path(folder);
    }
  };
  auto takeWorld = [&options](std::string_view world) {
    if (options.WorldFile) {
      options.Error = "--world given twice";
    } else if (world.empty()) {
      options.Error = "--world needs a world file";
    } else {
      options.WorldFile = std::filesystem::path(world);
    }
  };
  // Only the exact codes are taken: "EN" or "en_GB" is an error.
  auto takeLanguage = [&options](std::string_view language) {
    if (options.ScreenLanguage) {
      options.Error = "--lang given twice";
    } else if (language == "ru") {
      options.ScreenLanguage = Language::kRussian;
    } else if (language == "en") {
      options.ScreenLanguage = Language::kEnglish;
    } else {
      options.Error = "--lang needs ru or en";
    }
  };
  // Stops at the first error, so Error holds only that one. Flags read before it stay set: "-h
  // --bogus" gives Help true along with the error.
  for (std::size_t i = 0; i < arguments.size() && options.Error.empty(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.Help = true;
    } else if (argument == "--version") {
      options.Version = true;
    } else if (argument == "--folder") {
      // The next argument is taken as the value whatever it is, so "--folder --help" names a
      // folder called "--help".
      if (i + 1 == arguments.size()) {
        options.Error = "--folder needs a folder";
      } else {
        takeFolder(arguments[++i]);
      }
    } else if (argument.starts_with(kFolderIs)) {
      takeFolder(argument.substr(kFolderIs.size()));
    } else if (argument == "--world") {
      if (i + 1 == arguments.size()) {
        options.Error = "--world needs a world file";
      } else {
        takeWorld(arguments[++i]);
      }
    } else if (argument.starts_with(kWorldIs)) {
      takeWorld(argument.substr(kWorldIs.size()));
    } else if (argument == "--lang") {
      if (i + 1 == arguments.size()) {
        options.Error = "--lang needs ru or en";
      } else {
        takeLanguage(arguments[++i]);
      }
    } else if (argument.starts_with(kLanguageIs)) {
      takeLanguage(argument.substr(kLanguageIs.size()));
    } else {
      // Any positional argument also lands here.
      options.Error = "unknown argument \"" + std::string(argument) + "\"";
    }
  }
  return options;
}

// A language named on the command line wins. Otherwise the saved choice applies, and the locale is
// read only when neither exists.
Language ChosenLanguage(const GameOptions& options, std::optional<Language> kept, const EnvironmentLookup& lookup) {
  if (options.ScreenLanguage) return *options.ScreenLanguage;
  return kept ? *kept : LanguageOfLocale(lookup);
}

}  // namespace turvel
