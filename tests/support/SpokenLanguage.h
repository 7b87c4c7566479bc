// The screens in English for a test's while: the build's English translation
// installed as the game installs it, and Russian again at the end.
#pragma once

#include <gtest/gtest.h>

#include "text/Translation.h"

namespace turvel {

/// Installs the English translation while it lives; screens made meanwhile speak English.
class EnglishScreens {
 public:
  EnglishScreens() {
    const QString fault = InstallTranslation(Language::kEnglish);
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
  }
  ~EnglishScreens() { InstallTranslation(Language::kRussian); }
  EnglishScreens(const EnglishScreens&) = delete;
  EnglishScreens& operator=(const EnglishScreens&) = delete;
};

}  // namespace turvel
