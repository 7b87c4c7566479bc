// The game's command line.
#include <gtest/gtest.h>

#include <vector>

#include "shell/GameOptions.h"

namespace turvel {
namespace {

TEST(GameOptions, ReadsWhatTheGameUnderstands) {
  struct Case {
    const char* what;
    std::vector<std::string_view> arguments;
    bool help, version;
    std::optional<std::filesystem::path> folder;
    std::string error;
  } cases[] = {
      {"nothing", {}, false, false, std::nullopt, ""},
      {"--help", {"--help"}, true, false, std::nullopt, ""},
      {"-h", {"-h"}, true, false, std::nullopt, ""},
      {"--version", {"--version"}, false, true, std::nullopt, ""},
      {"--folder DIR", {"--folder", "run"}, false, false, std::filesystem::path("run"), ""},
      {"--folder=DIR", {"--folder=/srv/turvel"}, false, false, std::filesystem::path("/srv/turvel"), ""},
      {"--folder then --help", {"--folder", "x", "--help"}, true, false, std::filesystem::path("x"), ""},
      {"--folder without a folder", {"--folder"}, false, false, std::nullopt, "--folder needs a folder"},
      {"--folder= empty", {"--folder="}, false, false, std::nullopt, "--folder needs a folder"},
      {"--folder twice", {"--folder", "a", "--folder=b"}, false, false, std::filesystem::path("a"),
       "--folder given twice"},
      {"unknown option", {"--fullscreen"}, false, false, std::nullopt, "unknown argument \"--fullscreen\""},
      {"a stray word", {"save.sav"}, false, false, std::nullopt, "unknown argument \"save.sav\""},
      {"parsing stops at the first error", {"--bad", "--help"}, false, false, std::nullopt,
       "unknown argument \"--bad\""},
  };
  for (const Case& c : cases) {
    const GameOptions options = ParseGameOptions(c.arguments);
    EXPECT_EQ(options.Help, c.help) << c.what;
    EXPECT_EQ(options.Version, c.version) << c.what;
    EXPECT_EQ(options.Folder, c.folder) << c.what;
    EXPECT_EQ(options.Error, c.error) << c.what;
  }
}

}  // namespace
}  // namespace turvel
