// Texts painted into a fixed width shrink until they fit, and no further; a
// label's name too wide for it ends in "..." and is read whole; a label shows
// a name as written, never as markup.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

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

TEST(SetElidedText, ANameWiderThanItsLabelEndsInAnEllipsisAndIsReadWholeAndAShortOneIsLeftAlone) {
  QWidget screen;
  QLabel* label = AddText(&screen, QString(), Qt::yellow, 20, {10, 10, 200, 26});
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  struct Case {
    QString text;
    bool elided;
  };
  const std::vector<Case> cases{{QString(25, QChar(u'Ш')), true},
                                {QString(25, QChar(u'W')), true},
                                {QString(25, QChar(u'田')), true},
                                {QStringLiteral("Ураган"), false},
                                {QString(25, QChar(u'Щ')), true}};
  for (const Case& c : cases) {
    SetElidedText(label, c.text);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), 200) << c.text.toStdString();
    EXPECT_EQ(WholeText(label), c.text);
    if (c.elided) {
      EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
      EXPECT_EQ(label->accessibleName(), c.text);
    } else {
      EXPECT_EQ(label->text(), c.text);
      EXPECT_TRUE(label->accessibleName().isEmpty()) << "a text shown whole is read from the label itself";
    }
  }
}

TEST(AddText, ShowsANameAsWrittenNeverAsMarkup) {
  QWidget screen;
  const QString marked = QStringLiteral("<b>Ураган</b>");
  QLabel* label = AddText(&screen, marked, Qt::white, 15, {0, 0, 300, 20});
  QLabel* plain = AddText(&screen, QStringLiteral("Ураган"), Qt::white, 15, {0, 0, 300, 20});
  EXPECT_GT(label->sizeHint().width(), plain->sizeHint().width()) << "the tags are shown as letters";
  EXPECT_EQ(label->text(), marked);
}

}  // namespace
}  // namespace turvel
