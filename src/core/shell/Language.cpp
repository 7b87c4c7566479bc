#include "shell/Language.h"

#include <string_view>

namespace turvel {
namespace {

/// The language part of a locale name: "en" of "en_GB.UTF-8", "C" of "C.UTF-8".
std::string_view LanguagePart(std::string_view locale) { return locale.substr(0, locale.find_first_of("_.@-")); }

}  // namespace

Language LanguageOfLocale(const EnvironmentLookup& lookup) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(name);
    if (value == nullptr || *value == '\0') continue;
    // LANGUAGE lists locale names between colons; the others hold one.
    const bool isList = std::string_view(name) == "LANGUAGE";
    std::string_view rest = value;
    while (!rest.empty()) {
      const std::size_t end = isList ? rest.find(':') : std::string_view::npos;
      const std::string_view language = LanguagePart(rest.substr(0, end));
      if (language == "en") return Language::kEnglish;
      if (language == "ru") return Language::kRussian;
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return Language::kRussian;
  }
  return Language::kRussian;
}

}  // namespace turvel
