// The headings and captions of the round-results and cup round screens.
#include "season/RoundScreenTexts.h"

#include <gtest/gtest.h>

#include <utility>

namespace turvel {
namespace {

TEST(RoundScreenTexts, HeadingLinkAndCupCaption) {
  EXPECT_EQ(RoundResultsHeading(1), "Игры 1 тура:");
  EXPECT_EQ(RoundResultsHeading(30), "Игры 30 тура:");
  EXPECT_EQ(LeagueSwitchCaption(1), "Перейти к результатам игр в Первой лиге");
  EXPECT_EQ(LeagueSwitchCaption(2), "Перейти к результатам игр в Высшей лиге");
  const std::pair<int, const char*> stages[] = {{16, "Кубок России: 1/16 финала"}, {8, "Кубок России: 1/8 финала"},
                                                {4, "Кубок России: 1/4 финала"},   {2, "Кубок России: 1/2 финала"},
                                                {1, "Кубок России: финал"}};
  for (const auto& [code, caption] : stages) EXPECT_EQ(CupRoundCaption(code), caption);
}

}  // namespace
}  // namespace turvel
