// The core's texts that a player reads, marked for Qt's translation tools, and
// the composed texts (a pattern with arguments) that a screen translates whole.
// The core stays free of Qt and keeps producing the Russian texts; lupdate
// reads the mark as QT_TRANSLATE_NOOP (cmake/Translations.cmake tells it so),
// so the text and its context reach translations/turvel_en.ts.
#pragma once

#include <cstdint>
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

/// The word form a language gives a count.
enum class PluralForm { kOne, kFew, kMany };

/// Russian: one for 1, 21, 101 (n mod 10 = 1 but n mod 100 not 11); few for
/// 2..4, 22..24 (n mod 10 in 2..4 but n mod 100 not in 12..14); many for the
/// rest (0, 5..20, 25..30, 111..114). A negative count takes its size's form.
PluralForm RussianPluralForm(std::int64_t n);
/// English: one for 1 (and -1), the other form, kMany, for every other count.
PluralForm EnglishPluralForm(std::int64_t n);

/// The three Russian forms of a text about a count, each a marked pattern
/// whose %1 is the count. Their translations are the forms of the other
/// language: English takes One's for one and Many's for the other counts.
struct CountForms {
  std::string_view One;   ///< "пропустит %1 игру."
  std::string_view Few;   ///< "пропустит %1 игры."
  std::string_view Many;  ///< "пропустит %1 игр."
};

/// A composed text: a marked pattern whose %1..%9 take the arguments in order.
struct TextPattern {
  const char* Context = "";             ///< the context the pattern is marked in
  std::string_view Pattern;             ///< the Russian pattern; empty for an empty text
  std::vector<TextArgument> Arguments;  ///< what %1, %2... stand for
  CountForms Forms{};                   ///< for a text about a count: its forms, the Russian one in Pattern
  std::int64_t Count = 0;               ///< for a text about a count: the count, which picks the form
};

/// A text about `count`: Pattern holds the Russian form for it, %1 the count,
/// and a screen speaking another language picks that language's form.
TextPattern CountText(const char* context, const CountForms& forms, std::int64_t count);

/// The pattern a text about a count takes in a language whose forms follow
/// `rule`: the form `rule` picks; for any other text its Pattern.
std::string_view PatternFor(const TextPattern& text, PluralForm (*rule)(std::int64_t));

/// A pattern without arguments: a marked text where a composed one may stand.
inline TextPattern PlainText(const char* context, std::string_view text) { return {context, text, {}}; }

/// The pattern with each %1..%9 replaced by its argument, in one pass, so an
/// argument's own "%" is kept; a number without an argument is left as it is.
std::string Substituted(std::string_view pattern, const std::vector<std::string>& arguments);

/// The Russian text of a composed text.
std::string Rendered(const TextPattern& text);

}  // namespace turvel
