// The screens' language: the English translation installed, replaced and missing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "TempDir.h"
#include "shell/GameOptions.h"
#include "text/Translation.h"

namespace turvel {
namespace {

/// The help text as the application shows it now.
QString ShownUsage() { return QCoreApplication::translate(kGameUsageContext, kGameUsage); }

/// Every test leaves the application speaking Russian, as the others expect.
class Translation : public testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(InstallTranslation(Language::kRussian).isEmpty()); }

  TempDir scratch_;
  QString scratchFolder_ = QString::fromStdString(scratch_.Path().string());
};

TEST_F(Translation, EnglishIsInstalledAndRussianTakesItsPlaceAgain) {
  ASSERT_EQ(InstallTranslation(Language::kEnglish), QString());
  EXPECT_TRUE(ShownUsage().startsWith(QStringLiteral("Usage: turvel [OPTION]...\n"))) << ShownUsage().toStdString();
  EXPECT_TRUE(ShownUsage().contains(QStringLiteral("--lang LANG"))) << ShownUsage().toStdString();
  // Installed twice, the English is still there once and goes with one Russian.
  ASSERT_EQ(InstallTranslation(Language::kEnglish), QString());
  ASSERT_EQ(InstallTranslation(Language::kRussian), QString());
  EXPECT_EQ(ShownUsage(), QString::fromUtf8(kGameUsage));
}

TEST_F(Translation, TheFirstFolderHoldingTheFileCounts) {
  const QStringList folders{scratchFolder_ + QStringLiteral("/none"), TranslationFolders().constLast()};
  ASSERT_EQ(InstallTranslation(Language::kEnglish, folders), QString());
  EXPECT_TRUE(ShownUsage().startsWith(QStringLiteral("Usage:")));
}

TEST_F(Translation, WithoutAUsableFileTheTextsStayRussianAndTheFaultIsNamed) {
  ASSERT_EQ(InstallTranslation(Language::kEnglish), QString());
  const QString missing = InstallTranslation(Language::kEnglish, {scratchFolder_});
  EXPECT_EQ(missing, QStringLiteral("no turvel_en.qm in ") + scratchFolder_);
  EXPECT_EQ(ShownUsage(), QString::fromUtf8(kGameUsage));

  QFile broken(scratchFolder_ + QStringLiteral("/turvel_en.qm"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a translation");
  broken.close();
  EXPECT_EQ(InstallTranslation(Language::kEnglish, {scratchFolder_}),
            broken.fileName() + QStringLiteral(" is not a translation file"));
  EXPECT_EQ(ShownUsage(), QString::fromUtf8(kGameUsage));
}

}  // namespace
}  // namespace turvel
