// The core's texts that a player reads, marked for Qt's translation tools, and
// the composed texts (a pattern with arguments) that a screen translates whole.
// The core stays free of Qt and keeps producing the Russian texts; lupdate
// reads the mark as QT_TRANSLATE_NOOP (cmake/Translations.cmake tells it so),
// so the text and its context reach translations/turvel_en.ts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace turvel {

/// `text` itself, marked for translation in `context`, the name of the core
/// module that makes it: the screen shows `QCoreApplication::translate(context,
/// text)`. Both arguments are always written as literals.
constexpr const char* Translatable(const char* /*context*/, const char* text) { return text; }

/// One argument of a composed text.
struct TextArgument {
  std::string Text;               ///< the Russian text
  const char* Context = nullptr;  ///< set when Text is itself a marked word (a month, a diagnosis), in this context
};

/// A composed text: a marked pattern whose %1..%9 take the arguments in order.
struct TextPattern {
  const char* Context = "";             ///< the context the pattern is marked in
  std::string_view Pattern;             ///< the Russian pattern; empty for an empty text
  std::vector<TextArgument> Arguments;  ///< what %1, %2... stand for
};

/// A pattern without arguments: a marked text where a composed one may stand.
inline TextPattern PlainText(const char* context, std::string_view text) { return {context, text, {}}; }

/// The pattern with each %1..%9 replaced by its argument, in one pass, so an
/// argument's own "%" is kept; a number without an argument is left as it is.
std::string Substituted(std::string_view pattern, const std::vector<std::string>& arguments);

/// The Russian text of a composed text.
std::string Rendered(const TextPattern& text);

}  // namespace turvel
