// Where the game keeps its files: the XDG data folder, the build's marker,
// the folder named on the command line, and making the folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "TempDir.h"
#include "shell/GameFolder.h"

namespace turvel {
namespace {

namespace fs = std::filesystem;

TEST(GameFolder, PlayerDataFolderFollowsTheXdgRules) {
  struct Case {
    const char* what;
    const char* xdgDataHome;  // nullptr: unset
    const char* home;         // nullptr: unset
    std::optional<fs::path> expected;
  } cases[] = {
      {"XDG_DATA_HOME set", "/data/player", "/home/player", fs::path("/data/player/turvel")},
      {"XDG_DATA_HOME unset", nullptr, "/home/player", fs::path("/home/player/.local/share/turvel")},
      {"XDG_DATA_HOME empty", "", "/home/player", fs::path("/home/player/.local/share/turvel")},
      {"XDG_DATA_HOME relative is ignored", "data/player", "/home/player",
       fs::path("/home/player/.local/share/turvel")},
      {"XDG_DATA_HOME dot-relative is ignored", "./share", "/home/player",
       fs::path("/home/player/.local/share/turvel")},
      {"XDG_DATA_HOME set, no home", "/data/player", nullptr, fs::path("/data/player/turvel")},
      {"neither", nullptr, nullptr, std::nullopt},
      {"relative home", nullptr, "home/player", std::nullopt},
      {"both relative", "share", "home", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayerDataFolder(c.xdgDataHome, c.home), c.expected) << c.what;
  }
}

TEST(GameFolder, ChoiceNamedThenMarkerThenDataFolder) {
  TempDir built;
  TempDir installed;
  std::ofstream(built.Path() / kWorkingFolderMarker) << "marker\n";
  const fs::path working = "/somewhere/the/desktop/chose";
  const fs::path data = "/home/player/.local/share/turvel";
  const fs::path named = "/games/turvel";

  EXPECT_EQ(ChooseGameFolder(named, built.Path(), working, data), named);
  EXPECT_EQ(ChooseGameFolder(named, installed.Path(), working, data), named);
  EXPECT_EQ(ChooseGameFolder(std::nullopt, built.Path(), working, data), working);
  EXPECT_EQ(ChooseGameFolder(std::nullopt, installed.Path(), working, data), data);
  EXPECT_EQ(ChooseGameFolder(std::nullopt, installed.Path(), working, std::nullopt), std::nullopt);
  // The build's copy keeps to the working folder even without a home.
  EXPECT_EQ(ChooseGameFolder(std::nullopt, built.Path(), working, std::nullopt), working);
}

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

TEST(GameFolder, MakesMissingFoldersPrivateAndLeavesOthersAlone) {
  TempDir dir;
  ::chmod(dir.Path().c_str(), 0755);
  const fs::path folder = dir.Path() / ".local" / "share" / "turvel";
  EXPECT_EQ(MakePrivateFolder(folder), "");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(ModeOf(dir.Path() / ".local"), 0700u);
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(ModeOf(dir.Path()), 0755u) << "a folder that was there keeps its mode";

  // A second start finds it there; what is inside stays.
  std::ofstream(folder / "Turvel.ini") << "[Turvel]\r\n";
  ::chmod(folder.c_str(), 0750);
  EXPECT_EQ(MakePrivateFolder(folder), "");
  EXPECT_EQ(ModeOf(folder), 0750u);
  EXPECT_TRUE(fs::exists(folder / "Turvel.ini"));
}

TEST(GameFolder, FollowsALinkToAFolder) {
  TempDir dir;
  fs::create_directory(dir.Path() / "elsewhere");
  fs::create_directory_symlink(dir.Path() / "elsewhere", dir.Path() / "share");
  EXPECT_EQ(MakePrivateFolder(dir.Path() / "share" / "turvel"), "");
  EXPECT_TRUE(fs::is_directory(dir.Path() / "elsewhere" / "turvel"));
}

TEST(GameFolder, SaysWhatStandsInTheWay) {
  TempDir dir;
  std::ofstream(dir.Path() / "file") << "not a folder\n";
  fs::create_symlink(dir.Path() / "nowhere", dir.Path() / "dangling");
  struct Case {
    const char* what;
    fs::path folder;
    std::string expected;
  } cases[] = {
      {"a file at the folder's name", dir.Path() / "file", (dir.Path() / "file").string() + " is not a folder"},
      {"a file above the folder", dir.Path() / "file" / "turvel", (dir.Path() / "file").string() + " is not a folder"},
      {"a link to nothing", dir.Path() / "dangling" / "turvel",
       (dir.Path() / "dangling").string() + " is not a folder"},
      {"no folder at all", fs::path(), "no folder named"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MakePrivateFolder(c.folder), c.expected) << c.what;
  }
  EXPECT_TRUE(fs::is_regular_file(dir.Path() / "file"));
  EXPECT_FALSE(fs::exists(dir.Path() / "nowhere"));
}

}  // namespace
}  // namespace turvel
