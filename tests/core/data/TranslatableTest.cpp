// The composed texts: the arguments go into their places in one pass, and the
// Russian rendering is the pattern with the arguments' Russian texts.
#include <gtest/gtest.h>

#include "data/Translatable.h"

#include <cstdint>

namespace turvel {
namespace {

TEST(Substituted, PutsEachArgumentInItsPlaceOnce) {
  struct Case {
    const char* pattern;
    std::vector<std::string> arguments;
    const char* text;
  };
  const Case cases[] = {
      {"Игры %1 тура:", {"5"}, "Игры 5 тура:"},
      {"%2 %1, %3", {"29", "March", "2001"}, "March 29, 2001"},    // a translation reorders
      {"%1 %1", {"а"}, "а а"},                                      // a number used twice
      {"%1 и %2", {"%2", "б"}, "%2 и б"},                           // an argument's own "%2" stays
      {"Владение мячем (%)", {}, "Владение мячем (%)"},             // a "%" that is no number
      {"100%", {"x"}, "100%"},                                      // "%" at the end
      {"%0 %1 %3", {"а", "б"}, "%0 а %3"},                          // no argument for %0 or %3
      {"", {"а"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Substituted(c.pattern, c.arguments), c.text) << c.pattern;
}

TEST(Rendered, TakesTheRussianOfEveryArgument) {
  const TextPattern date{"LeagueRound", "%1 %2 %3 года", {{"29"}, {"марта", "LeagueRound"}, {"2001"}}};
  EXPECT_EQ(Rendered(date), "29 марта 2001 года");
  EXPECT_EQ(Rendered(PlainText("Messages", "Нет денег!")), "Нет денег!");
  EXPECT_EQ(Rendered(TextPattern{}), "");
}

// One plural rule for every count the game writes: Russian one / few / many by
// the last two digits, English one / other.
TEST(PluralForm, RussianByTheLastTwoDigitsEnglishOneOrOther) {
  constexpr PluralForm kOne = PluralForm::kOne, kFew = PluralForm::kFew, kMany = PluralForm::kMany;
  struct Case {
    std::int64_t n;
    PluralForm russian, english;
  };
  const Case cases[] = {
      {0, kMany, kMany},   {1, kOne, kOne},      {2, kFew, kMany},    {4, kFew, kMany},   {5, kMany, kMany},
      {10, kMany, kMany},  {11, kMany, kMany},   {12, kMany, kMany},  {14, kMany, kMany}, {20, kMany, kMany},
      {21, kOne, kMany},   {22, kFew, kMany},    {24, kFew, kMany},   {25, kMany, kMany}, {101, kOne, kMany},
      {111, kMany, kMany}, {112, kMany, kMany},  {114, kMany, kMany}, {121, kOne, kMany}, {122, kFew, kMany},
      {-1, kOne, kOne},    {-22, kFew, kMany},   {INT64_MIN, kMany, kMany},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RussianPluralForm(c.n), c.russian) << c.n;
    EXPECT_EQ(EnglishPluralForm(c.n), c.english) << c.n;
  }
}

TEST(CountText, TheCountPicksTheFormInEachLanguage) {
  const CountForms games{"пропустит %1 игру.", "пропустит %1 игры.", "пропустит %1 игр."};
  struct Case {
    int n;
    const char* russian;
    const char* englishPattern;  // the Russian form whose translation English shows
  };
  const Case cases[] = {
      {1, "пропустит 1 игру.", "пропустит %1 игру."},    {2, "пропустит 2 игры.", "пропустит %1 игр."},
      {5, "пропустит 5 игр.", "пропустит %1 игр."},      {11, "пропустит 11 игр.", "пропустит %1 игр."},
      {21, "пропустит 21 игру.", "пропустит %1 игр."},   {22, "пропустит 22 игры.", "пропустит %1 игр."},
      {112, "пропустит 112 игр.", "пропустит %1 игр."},  {121, "пропустит 121 игру.", "пропустит %1 игр."},
  };
  for (const Case& c : cases) {
    const TextPattern text = CountText("Messages", games, c.n);
    EXPECT_EQ(Rendered(text), c.russian) << c.n;
    EXPECT_EQ(PatternFor(text, EnglishPluralForm), c.englishPattern) << c.n;
    EXPECT_EQ(PatternFor(text, RussianPluralForm), text.Pattern) << c.n;
  }
  const TextPattern plain = PlainText("Messages", "Нет денег!");
  EXPECT_EQ(PatternFor(plain, EnglishPluralForm), "Нет денег!");
}

}  // namespace
}  // namespace turvel
