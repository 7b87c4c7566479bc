// The screens' language: the English translation installed, replaced and missing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <string>

#include "TempDir.h"
#include "shell/GameOptions.h"
#include "text/Translation.h"

namespace turvel {
namespace {

/// The help text as the application shows it now (UTF-8, so that a failure prints it readably).
std::string ShownUsage() { return QCoreApplication::translate(kGameUsageContext, kGameUsage).toStdString(); }

/// Every test leaves the application speaking Russian, as the others expect.
class Translation : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(InstallTranslation(Language::kRussian).toStdString(), ""); }

  TempDir scratch_;
  QString scratchFolder_ = QString::fromStdString(scratch_.Path().string());
};

TEST_F(Translation, EnglishIsInstalledAndRussianTakesItsPlaceAgain) {
  ASSERT_EQ(InstallTranslation(Language::kEnglish).toStdString(), "");
  EXPECT_TRUE(ShownUsage().starts_with("Usage: turvel [OPTION]...\n")) << ShownUsage();
  EXPECT_NE(ShownUsage().find("--lang LANG"), std::string::npos) << ShownUsage();
  // Installed twice, the English is still there once and goes with one Russian.
  ASSERT_EQ(InstallTranslation(Language::kEnglish).toStdString(), "");
  ASSERT_EQ(InstallTranslation(Language::kRussian).toStdString(), "");
  EXPECT_EQ(ShownUsage(), kGameUsage);
}

TEST_F(Translation, TheFirstFolderHoldingTheFileCounts) {
  const QStringList folders{scratchFolder_ + QStringLiteral("/none"), TranslationFolders().constLast()};
  ASSERT_EQ(InstallTranslation(Language::kEnglish, folders).toStdString(), "");
  EXPECT_TRUE(ShownUsage().starts_with("Usage:")) << ShownUsage();
}

TEST_F(Translation, WithoutAUsableFileTheTextsStayRussianAndTheFaultIsNamed) {
  ASSERT_EQ(InstallTranslation(Language::kEnglish).toStdString(), "");
  EXPECT_EQ(InstallTranslation(Language::kEnglish, {scratchFolder_}).toStdString(),
            "no turvel_en.qm in " + scratch_.Path().string());
  EXPECT_EQ(ShownUsage(), kGameUsage);

  QFile broken(scratchFolder_ + QStringLiteral("/turvel_en.qm"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a translation");
  broken.close();
  EXPECT_EQ(InstallTranslation(Language::kEnglish, {scratchFolder_}).toStdString(),
            (broken.fileName() + QStringLiteral(" is not a translation file")).toStdString());
  EXPECT_EQ(ShownUsage(), kGameUsage);
}

}  // namespace
}  // namespace turvel
