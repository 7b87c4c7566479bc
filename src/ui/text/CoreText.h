// The core's texts as Qt's, for every ui library: the core speaks UTF-8 and
// marks the texts a player reads; the screens translate them here.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "data/Translatable.h"
#include "text/Translation.h"

namespace turvel {

/// A core text (UTF-8) as Qt's.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QString ToQString(const std::string& text) { return ToQString(std::string_view(text)); }
inline QString ToQString(const char* text) { return ToQString(std::string_view(text)); }

/// A core text marked in `context`, in the language of the installed
/// translator; the Russian text itself without one, or for a text without a
/// translation (an empty text stays empty).
inline QString Translated(const char* context, std::string_view text) {
  if (text.empty()) return {};
  return QCoreApplication::translate(context, std::string(text).c_str());
}

/// A composed core text: its pattern (for a text about a count, the form the
/// screen's language gives the count) and its marked arguments translated,
/// the arguments then put in by the core's own rule.
inline QString Translated(const TextPattern& text) {
  std::vector<std::string> arguments;
  arguments.reserve(text.Arguments.size());
  for (const TextArgument& argument : text.Arguments) {
    arguments.push_back(argument.Context != nullptr ? Translated(argument.Context, argument.Text).toStdString()
                                                    : argument.Text);
  }
  const std::string_view pattern =
      PatternFor(text, ScreenLanguage() == Language::kEnglish ? EnglishPluralForm : RussianPluralForm);
  return ToQString(Substituted(Translated(text.Context, pattern).toStdString(), arguments));
}

}  // namespace turvel
