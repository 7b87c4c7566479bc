// The screens' language the locale asks for.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/Language.h"

namespace turvel {
namespace {

/// An environment of the given variables alone.
EnvironmentLookup EnvironmentOf(const std::map<std::string, std::string>& variables) {
  // The lambda captures the map by value, so the c_str pointers it hands out stay valid for as
  // long as the returned lookup lives, not only while the caller's map does.
  return [variables](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
}

// English comes only from a locale naming "en" alone or followed by "_", "-" or "@"; "eng_US", C,
// POSIX and other languages all give Russian. LANGUAGE is looked at first, then LC_ALL,
// LC_MESSAGES and LANG, and empty values are skipped. Only LANGUAGE is read as a colon list: its
// first en or ru entry decides, and a list holding neither decides Russian without going on to
// LANG.
TEST(Language, TheLocaleAsksForEnglishOrGetsRussian) {
  constexpr Language en = Language::kEnglish;
  constexpr Language ru = Language::kRussian;
  const struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    Language expected;
  } cases[] = {
      {"nothing set", {}, ru},
      {"LANG=en_US.UTF-8", {{"LANG", "en_US.UTF-8"}}, en},
      {"LANG=en", {{"LANG", "en"}}, en},
      {"LANG=en@euro", {{"LANG", "en@euro"}}, en},
      {"LANG=en-GB", {{"LANG", "en-GB"}}, en},
      {"LANG=ru_RU.UTF-8", {{"LANG", "ru_RU.UTF-8"}}, ru},
      {"LANG=de_DE.UTF-8", {{"LANG", "de_DE.UTF-8"}}, ru},
      {"LANG=C", {{"LANG", "C"}}, ru},
      {"LANG=POSIX", {{"LANG", "POSIX"}}, ru},
      {"LANG=C.UTF-8", {{"LANG", "C.UTF-8"}}, ru},
      {"a name that only starts with en", {{"LANG", "eng_US"}}, ru},
      {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, en},
      {"LC_ALL over LC_MESSAGES", {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, ru},
      {"LC_ALL=C over LANG", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, ru},
      {"LANGUAGE over LC_ALL", {{"LANGUAGE", "en_US"}, {"LC_ALL", "ru_RU.UTF-8"}}, en},
      {"an empty variable counts as unset", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, en},
      {"LANGUAGE: the first of en and ru counts", {{"LANGUAGE", "de:ru:en"}}, ru},
      {"LANGUAGE: English after another", {{"LANGUAGE", "fr_FR:en_GB:ru"}, {"LANG", "ru_RU.UTF-8"}}, en},
      {"LANGUAGE: empty entries skipped", {{"LANGUAGE", "::en"}}, en},
      {"LANGUAGE of neither decides Russian", {{"LANGUAGE", "de:fr"}, {"LANG", "en_US.UTF-8"}}, ru},
      {"only LANGUAGE is a list", {{"LANG", "de:en"}}, ru},
  };
  // c.what names the environment of any case that fails.
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(EnvironmentOf(c.environment)), c.expected) << c.what;
}

}  // namespace
}  // namespace turvel
