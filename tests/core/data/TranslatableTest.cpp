// The composed texts: the arguments go into their places in one pass, and the
// Russian rendering is the pattern with the arguments' Russian texts.
#include <gtest/gtest.h>

#include "data/Translatable.h"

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

}  // namespace
}  // namespace turvel
