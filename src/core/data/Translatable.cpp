#include "data/Translatable.h"

namespace turvel {

std::string Substituted(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
    const auto number = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
    if (marker && number < arguments.size()) {
      text += arguments[number];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string Rendered(const TextPattern& text) {
  std::vector<std::string> arguments;
  arguments.reserve(text.Arguments.size());
  for (const TextArgument& argument : text.Arguments) arguments.push_back(argument.Text);
  return Substituted(text.Pattern, arguments);
}

}  // namespace turvel
