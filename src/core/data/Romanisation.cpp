#include "data/Romanisation.h"

#include <array>
#include <cctype>
#include <vector>

namespace turvel {
namespace {

constexpr char32_t kSmallA = U'а';       // first small letter of the alphabet's run а..я
constexpr char32_t kCapitalA = U'А';     // first capital of the run А..Я
constexpr char32_t kSmallYo = U'ё';      // outside the run
constexpr char32_t kCapitalYo = U'Ё';
constexpr std::size_t kAlphabetRun = 32;  // а..я without ё

/// The Latin letters of а..я in order; е is decided by its neighbour.
constexpr std::array<std::string_view, kAlphabetRun> kLatin = {
    "a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m",  "n", "o",  "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "yu", "ya"};

/// The code points of a UTF-8 text; a malformed byte stands for itself.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      points.push_back(lead);
      ++i;
      continue;
    }
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

/// The small letter of a Russian letter, or 0 for anything else.
char32_t SmallLetter(char32_t point) {
  if (point >= kSmallA && point < kSmallA + kAlphabetRun) return point;
  if (point >= kCapitalA && point < kCapitalA + kAlphabetRun) return point - kCapitalA + kSmallA;
  if (point == kSmallYo || point == kCapitalYo) return kSmallYo;
  return 0;
}

bool IsCapital(char32_t point) {
  return (point >= kCapitalA && point < kCapitalA + kAlphabetRun) || point == kCapitalYo ||
         (point < 0x80 && std::isupper(static_cast<int>(point)));
}

bool IsLetter(char32_t point) { return SmallLetter(point) != 0 || (point < 0x80 && std::isalpha(static_cast<int>(point))); }

/// Whether е after `before` is written "ye": at a word's start and after a vowel, й, ь or ъ.
bool YeAfter(char32_t before) {
  if (!IsLetter(before)) return true;
  static constexpr std::u32string_view kAfter = U"аеёиоуыэюяйьъ";
  return kAfter.find(SmallLetter(before)) != std::u32string_view::npos;
}

}  // namespace

std::string Romanise(std::string_view text) {
  const std::vector<char32_t> points = CodePoints(text);
  std::string out;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const char32_t small = SmallLetter(points[i]);
    if (small == 0) {
      AppendUtf8(out, points[i]);
      continue;
    }
    std::string latin;
    if (small == U'е' || small == kSmallYo) {
      latin = YeAfter(i == 0 ? U' ' : points[i - 1]) ? "ye" : "e";
    } else {
      latin = kLatin[small - kSmallA];
    }
    if (IsCapital(points[i]) && !latin.empty()) {
      const bool wordInCapitals = i + 1 < points.size() && IsCapital(points[i + 1]);
      for (std::size_t k = 0; k < latin.size(); ++k) {
        if (k == 0 || wordInCapitals) latin[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(latin[k])));
      }
    }
    out += latin;
  }
  return out;
}

}  // namespace turvel
