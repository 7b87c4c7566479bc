// The world new games start in, chosen from the Worlds/ folder.
#include "shell/WorldChoice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "TempDir.h"

namespace turvel {
namespace {

// OfferedWorldFiles lists the entries of the Worlds folder that are neither folders nor hidden
// files, sorted so that "A.txt" comes before "b.tsv" and the non-Latin name comes last. A missing
// Worlds folder gives an empty list.
TEST(WorldChoice, OffersTheFilesOfTheWorldsFolderByNameButNoFolderAndNoHiddenFile) {
  TempDir base;
  EXPECT_EQ(OfferedWorldFiles(base.Path()), std::vector<std::string>{});  // no Worlds/ folder
  const auto worlds = WorldsFolder(base.Path());
  std::filesystem::create_directories(worlds / "folder");
  for (const char* name : {"Лига.txt", "b.tsv", "A.txt", ".hidden"}) std::ofstream(worlds / name) << "x";
  // A pipe is not a regular file but is still offered.
  ASSERT_EQ(mkfifo((worlds / "pipe").c_str(), 0600), 0);  // offered; reading it refuses it without waiting
  EXPECT_EQ(OfferedWorldFiles(base.Path()), (std::vector<std::string>{"A.txt", "b.tsv", "pipe", "Лига.txt"}));
}

// NextWorldChoice steps through the offered names, with "" standing for the built-in world before
// the first name and after the last. A current name that is no longer offered moves to the first
// offered name after it, or back to "" when none follows.
TEST(WorldChoice, TheChoiceCyclesFromTheBuiltInWorldThroughTheFilesAndBack) {
  const std::vector<std::string> offered{"A.txt", "b.tsv", "c.txt"};
  struct Case {
    const char* current;
    const char* next;
  } cases[] = {
      {"", "A.txt"}, {"A.txt", "b.tsv"}, {"b.tsv", "c.txt"}, {"c.txt", ""},
      {"a gone one.txt", "b.tsv"},  // no longer offered: the next by name
      {"z gone.txt", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NextWorldChoice(offered, c.current), c.next) << c.current;
  EXPECT_EQ(NextWorldChoice({}, ""), "");
}

// ChooseNewGameWorld loads the chosen file into the world new games start in, which NewGameWorld
// reads back. Bad content, a pipe or a missing file returns faults and clears that world to
// nullptr, meaning the built-in world. Choosing "" clears it with no faults.
TEST(WorldChoice, AWorldThatCannotBeReadLeavesNewGamesInTheBuiltInWorld) {
  TempDir base;
  const auto worlds = WorldsFolder(base.Path());
  std::filesystem::create_directories(worlds);
  std::ofstream(worlds / "good.txt") << WorldText(BuiltInWorld(NameLetters::kLatin));
  std::ofstream(worlds / "bad.txt") << "kind\tname\n";
  ASSERT_EQ(mkfifo((worlds / "pipe").c_str(), 0600), 0);

  EXPECT_TRUE(ChooseNewGameWorld(base.Path(), "good.txt").Faults.empty());
  ASSERT_NE(NewGameWorld(), nullptr);
  EXPECT_EQ(NewGameWorld()->Clubs, BuiltInWorld(NameLetters::kLatin).Clubs);
  for (const char* broken : {"bad.txt", "pipe", "missing.txt"}) {
    // Setting a world before each broken choice ensures that the nullptr checked next comes from
    // that failed choice, not from the one before.
    SetNewGameWorld(std::make_shared<World>(BuiltInWorld(NameLetters::kLatin)));
    EXPECT_FALSE(ChooseNewGameWorld(base.Path(), broken).Faults.empty()) << broken;
    EXPECT_EQ(NewGameWorld(), nullptr) << broken;
  }
  SetNewGameWorld(std::make_shared<World>(BuiltInWorld(NameLetters::kLatin)));
  EXPECT_TRUE(ChooseNewGameWorld(base.Path(), "").Faults.empty());
  EXPECT_EQ(NewGameWorld(), nullptr);
}

}  // namespace
}  // namespace turvel
