/*
 * Builds and renders composed texts. CountText stores the Russian plural form of a count pattern,
 * chosen by PatternFor. Rendered gathers the arguments' Russian texts and fills the pattern's
 * %1..%9 markers through Substituted, in a single left-to-right pass.
 */
#include "data/Translatable.h"

namespace turvel {

std::string Substituted(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A marker is '%' followed by a digit 1..9; "%0" and a '%' at the very end are copied as they
    // stand.
    const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
    const auto number = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
    // A marker with no argument is copied unchanged. With one argument "x", "%1 of %2" gives "x of
    // %2": the '%' is copied here and the '2' on the next pass.
    if (marker && number < arguments.size()) {
      text += arguments[number];
      // Skips the digit so the inserted argument is never scanned for markers.
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

PluralForm RussianPluralForm(std::int64_t n) {
  // The size of the count, reduced so that its negation cannot overflow.
  const std::int64_t lastHundred = n < 0 ? -(n % 100) : n % 100;
  // Example: n = -112 gives lastHundred 12 and lastDigit 2, which the 12..14 exception sends to
  // kMany; n = 21 gives 21 and 1, so kOne.
  const std::int64_t lastDigit = lastHundred % 10;
  if (lastDigit == 1 && lastHundred != 11) return PluralForm::kOne;
  if (lastDigit >= 2 && lastDigit <= 4 && (lastHundred < 12 || lastHundred > 14)) return PluralForm::kFew;
  return PluralForm::kMany;
}

PluralForm EnglishPluralForm(std::int64_t n) { return n == 1 || n == -1 ? PluralForm::kOne : PluralForm::kMany; }

TextPattern CountText(const char* context, const CountForms& forms, std::int64_t count) {
  TextPattern text{context, {}, {{std::to_string(count)}}, forms, count};
  // Pattern is set to the Russian form at once, so Rendered gives Russian, while Forms and Count
  // stay in the text for a screen that picks another language's form.
  text.Pattern = PatternFor(text, RussianPluralForm);
  return text;
}

std::string_view PatternFor(const TextPattern& text, PluralForm (*rule)(std::int64_t)) {
  // An empty One marks a text that is not about a count, so its own Pattern is kept.
  if (text.Forms.One.empty()) return text.Pattern;
  switch (rule(text.Count)) {
    case PluralForm::kOne: return text.Forms.One;
    case PluralForm::kFew: return text.Forms.Few;
    case PluralForm::kMany: break;
  }
  return text.Forms.Many;
}

std::string Rendered(const TextPattern& text) {
  std::vector<std::string> arguments;
  arguments.reserve(text.Arguments.size());
  for (const TextArgument& argument : text.Arguments) arguments.push_back(argument.Text);
  return Substituted(text.Pattern, arguments);
}

}  // namespace turvel
