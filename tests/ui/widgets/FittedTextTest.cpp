// Texts painted into a fixed width shrink until they fit, and no further.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "widgets/FittedText.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

TEST(FontToFit, ShrinksALongHeadingUntilItFitsAndLeavesAShortOneAlone) {
  const QFont bold = BoldFont(QApplication::font(), 17);
  const QString longest = QStringLiteral("Статистика выступлений команды Звезда Востока (Хабаровск)");
  const QFont fitted = FontToFit(bold, longest, 593);
  EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(longest), 593);
  EXPECT_LE(fitted.pixelSize(), 17);
  EXPECT_TRUE(fitted.bold());
  EXPECT_EQ(FontToFit(bold, QStringLiteral("2-1"), 593).pixelSize(), 17);
  // A text that cannot fit stops at the smallest size.
  EXPECT_EQ(FontToFit(bold, longest, 10).pixelSize(), 6);
}

}  // namespace
}  // namespace turvel
