// The game's command line.
#include <gtest/gtest.h>

#include <vector>

#include "shell/GameOptions.h"

namespace turvel {
namespace {

// Each case runs its whole argument list through ParseGameOptions and checks all five outputs, so
// every case also shows that the fields it doesn't touch stay at their defaults; "--folder then
// --help", for example, expects both Help and Folder "x", so options after a folder are still
// read.
TEST(GameOptions, ReadsWhatTheGameUnderstands) {
  struct Case {
    const char* what;
    std::vector<std::string_view> arguments;
    bool help, version;
    std::optional<std::filesystem::path> folder;
    // Empty when no error is expected, otherwise the exact message, which quotes the first
    // argument that was not understood.
    std::string error;
    // Given a default and placed last, so that only the language cases need to spell it out;
    // aggregate initialisation fills the trailing members from their defaults.
    std::optional<Language> language = std::nullopt;
  } cases[] = {
      {"nothing", {}, false, false, std::nullopt, ""},
      {"--help", {"--help"}, true, false, std::nullopt, ""},
      {"-h", {"-h"}, true, false, std::nullopt, ""},
      {"--version", {"--version"}, false, true, std::nullopt, ""},
      {"--folder DIR", {"--folder", "run"}, false, false, std::filesystem::path("run"), ""},
      {"--folder=DIR", {"--folder=/srv/turvel"}, false, false, std::filesystem::path("/srv/turvel"), ""},
      {"--folder then --help", {"--folder", "x", "--help"}, true, false, std::filesystem::path("x"), ""},
      {"--folder without a folder", {"--folder"}, false, false, std::nullopt, "--folder needs a folder"},
      {"--folder= empty", {"--folder="}, false, false, std::nullopt, "--folder needs a folder"},
      {"--folder twice", {"--folder", "a", "--folder=b"}, false, false, std::filesystem::path("a"),
       "--folder given twice"},
      {"unknown option", {"--fullscreen"}, false, false, std::nullopt, "unknown argument \"--fullscreen\""},
      {"a stray word", {"save.sav"}, false, false, std::nullopt, "unknown argument \"save.sav\""},
      {"parsing stops at the first error", {"--bad", "--help"}, false, false, std::nullopt,
       "unknown argument \"--bad\""},
      {"--lang en", {"--lang", "en"}, false, false, std::nullopt, "", Language::kEnglish},
      {"--lang ru", {"--lang", "ru"}, false, false, std::nullopt, "", Language::kRussian},
      {"--lang=en", {"--lang=en"}, false, false, std::nullopt, "", Language::kEnglish},
      {"--lang=ru with a folder", {"--folder=x", "--lang=ru"}, false, false, std::filesystem::path("x"), "",
       Language::kRussian},
      {"--lang without a language", {"--lang"}, false, false, std::nullopt, "--lang needs ru or en"},
      {"--lang= empty", {"--lang="}, false, false, std::nullopt, "--lang needs ru or en"},
      {"--lang of another language", {"--lang", "de"}, false, false, std::nullopt, "--lang needs ru or en"},
      {"--lang of a locale name", {"--lang=en_US"}, false, false, std::nullopt, "--lang needs ru or en"},
      {"--lang in capitals", {"--lang", "EN"}, false, false, std::nullopt, "--lang needs ru or en"},
      {"--lang twice", {"--lang", "en", "--lang=en"}, false, false, std::nullopt, "--lang given twice",
       Language::kEnglish},
  };
  // One loop covers every case, so each expectation streams c.what to name the failing case.
  for (const Case& c : cases) {
    // On an error the options read before it are kept: "--folder twice" still gives "a", and
    // "--lang twice" still gives English. "--bad --help" leaves Help false, though, so nothing
    // after the first bad argument is read.
    const GameOptions options = ParseGameOptions(c.arguments);
    EXPECT_EQ(options.Help, c.help) << c.what;
    EXPECT_EQ(options.Version, c.version) << c.what;
    EXPECT_EQ(options.Folder, c.folder) << c.what;
    EXPECT_EQ(options.Error, c.error) << c.what;
    EXPECT_EQ(options.ScreenLanguage, c.language) << c.what;
  }
}

// --world takes its file either as the next argument or after "=", and the name may hold a blank.
// A repeat keeps the first value, "a", and reports the second, the same way the folder does.
TEST(GameOptions, ReadsTheWorldFile) {
  const struct {
    std::vector<std::string_view> arguments;
    std::optional<std::filesystem::path> world;  // the world file taken
    std::string error;                           // the error, empty when none
  } kCases[] = {
      {{"--world", "my world.txt"}, "my world.txt", ""},
      {{"--world=w.txt", "--lang", "en"}, "w.txt", ""},
      {{}, std::nullopt, ""},
      {{"--world"}, std::nullopt, "--world needs a world file"},
      {{"--world="}, std::nullopt, "--world needs a world file"},
      {{"--world", "a", "--world=b"}, "a", "--world given twice"},
  };
  for (const auto& c : kCases) {
    const GameOptions options = ParseGameOptions(c.arguments);
    EXPECT_EQ(options.WorldFile, c.world);
    EXPECT_EQ(options.Error, c.error);
  }
}

// The language is settled in three tiers. A --lang on the command line wins, then the language
// chosen before (the optional second argument), then the locale read through the lookup. With none
// of them, as with the unset environment and no choice, the answer is Russian.
TEST(GameOptions, TheCommandLinesLanguageOverridesTheChosenOneWhichOverridesTheLocales) {
  // Only LANG is set, to an English locale; every other name reads as unset by returning nullptr.
  const EnvironmentLookup english = [](const char* name) -> const char* {
    return std::string_view(name) == "LANG" ? "en_US.UTF-8" : nullptr;
  };
  const EnvironmentLookup unset = [](const char*) -> const char* { return nullptr; };
  const std::vector<std::string_view> russian{"--lang", "ru"}, englishAsked{"--lang=en"}, none{};
  const std::optional<Language> notChosen;
  // These four calls pass no earlier choice, so only the command line and the locale compete: ru
  // beats an English locale, and with no --lang the locale decides.
  EXPECT_EQ(ChosenLanguage(ParseGameOptions(russian), notChosen, english), Language::kRussian);
  EXPECT_EQ(ChosenLanguage(ParseGameOptions(englishAsked), notChosen, unset), Language::kEnglish);
  EXPECT_EQ(ChosenLanguage(ParseGameOptions(none), notChosen, english), Language::kEnglish);
  EXPECT_EQ(ChosenLanguage(ParseGameOptions(none), notChosen, unset), Language::kRussian);
  // The options screen's choice beats the locale; the command line beats both.
  EXPECT_EQ(ChosenLanguage(ParseGameOptions(none), Language::kEnglish, unset), Language::kEnglish);
  // The saved Russian choice wins over the English locale, and the next two lines show --lang
  // winning over a saved choice.
  EXPECT_EQ(ChosenLanguage(ParseGameOptions(none), Language::kRussian, english), Language::kRussian);
  EXPECT_EQ(ChosenLanguage(ParseGameOptions(russian), Language::kEnglish, english), Language::kRussian);
  EXPECT_EQ(ChosenLanguage(ParseGameOptions(englishAsked), Language::kRussian, unset), Language::kEnglish);
}

}  // namespace
}  // namespace turvel
