// Where the game keeps its files: the XDG data folder, the build's marker,
// the folder named on the command line, and making the folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <vector>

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

// What a killed save or settings write leaves goes at start: regular files of
// exactly the writer's shape; a link or folder of that shape, a temporary of
// a file the game does not write there, and every other file stay.
TEST(GameFolder, SweepsItsOwnStaleTemporariesOnly) {
  TempDir dir;
  const fs::path game = dir.Path();
  const fs::path saves = game / "Saves";
  fs::create_directories(saves);
  auto plant = [](const fs::path& file) { std::ofstream(file) << "x"; };
  plant(saves / "~1.sav.aB3xY9.tmp");
  plant(saves / "~6.sav.000000.tmp");
  plant(game / "~Turvel.ini.Qq0Zz1.tmp");
  const std::vector<std::string> kept = {
      "~1.sav.aB3xY.tmp",    // five letters
      "~1.sav.aB3xY9.tmpx",  // another end
      "~1.sav.aB-xY9.tmp",   // a sign that is no letter
      "~7.sav.aB3xY9.tmp",   // no slot of the game
      "~Turvel.ini.Qq0Zz1.tmp",  // the settings' temporary belongs beside the settings, not in Saves
      "1.sav",
      "notes.txt",
  };
  for (const std::string& name : kept) plant(saves / name);
  plant(game / "outside.txt");
  fs::create_symlink(game / "outside.txt", saves / "~2.sav.Link00.tmp");
  fs::create_directory(saves / "~3.sav.Folder.tmp");
  ASSERT_EQ(::mkfifo((saves / "~4.sav.Pipe00.tmp").c_str(), 0600), 0);

  std::vector<fs::path> removed = SweepStaleTemporaries(game);
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<fs::path>{saves / "~1.sav.aB3xY9.tmp", saves / "~6.sav.000000.tmp",
                                            game / "~Turvel.ini.Qq0Zz1.tmp"}));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(saves / name)) << name;
  EXPECT_TRUE(fs::is_symlink(saves / "~2.sav.Link00.tmp"));
  EXPECT_TRUE(fs::exists(game / "outside.txt"));
  EXPECT_TRUE(fs::is_directory(saves / "~3.sav.Folder.tmp"));
  EXPECT_TRUE(fs::is_fifo(saves / "~4.sav.Pipe00.tmp"));
  EXPECT_FALSE(fs::exists(saves / "~1.sav.aB3xY9.tmp"));

  // Without a Saves folder there is nothing to sweep there.
  TempDir empty;
  EXPECT_TRUE(SweepStaleTemporaries(empty.Path()).empty());
}

}  // namespace
}  // namespace turvel
