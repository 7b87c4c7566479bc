// The language of the game's screens: Russian, or English when the system's
// locale asks for it or the command line says so.
#pragma once

#include <functional>

namespace turvel {

/// The languages the game speaks. Russian is its own; English is a translation.
enum class Language { kRussian, kEnglish };

/// Reads an environment variable by its name: its value, or null when unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;

/// The language the locale asks for. The first of LANGUAGE, LC_ALL,
/// LC_MESSAGES and LANG that is set and not empty decides; LANGUAGE is a
/// colon-separated list whose first entry naming English or Russian counts.
/// English when that names the language "en" (the part of a locale name
/// before any of `_`, `.`, `@`, `-`, as in en_GB.UTF-8); Russian in every
/// other case, an unset, "C" or "POSIX" locale included.
Language LanguageOfLocale(const EnvironmentLookup& lookup);

}  // namespace turvel
