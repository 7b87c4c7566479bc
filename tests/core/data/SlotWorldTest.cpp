// A saved game keeps its world beside its slot, and loading the slot brings
// those names back, whatever became of the world file it was started with.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "StateFixtures.h"
#include "TempDir.h"
#include "data/LeagueData.h"
#include "data/MessageCodes.h"
#include "data/SaveSlots.h"
#include "data/SlotWorld.h"
#include "data/World.h"

namespace turvel {
namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

/// A world file of its own in the test's folder, read as the game reads one.
class SlotWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string text = WorldText(BuiltInWorld(NameLetters::kCyrillic));
    text.replace(text.find("club\tУраган\tТверь"), std::string("club\tУраган\tТверь").size(), "club\tЯстреб\tŁódź");
    WriteFile(worldFile_, text);
    const WorldReading reading = ReadWorldFile(worldFile_);
    ASSERT_TRUE(reading.Faults.empty()) << FaultsText(worldFile_, reading);
    own_ = reading.Names;
  }
  void TearDown() override {
    SetCurrentWorld(nullptr);
    SetNewGameWorld(nullptr);
  }

  TempDir dir_;
  fs::path worldFile_ = dir_.Path() / "my.world";  // the file the game was started with
  std::shared_ptr<const World> own_;                // its world
};

TEST_F(SlotWorldTest, ASavedWorldComesBackWithItsSlotWhenItsFileHasChangedOrGone) {
  auto game = NewGameState(20);
  SetCurrentWorld(own_);
  ASSERT_EQ(SaveGame(*game, dir_.Path(), 2, "В своём мире", "01.01.2026  10:00:00"), kMessageNone);
  EXPECT_TRUE(fs::is_regular_file(SlotWorldPath(dir_.Path(), 2)));
  const std::string savedImage = FileText(SlotPath(dir_.Path(), 2));

  for (const char* change : {"changed", "gone"}) {
    SCOPED_TRACE(change);
    if (std::string(change) == "gone") {
      fs::remove(worldFile_);
    } else {
      WriteFile(worldFile_, "garbage");
    }
    SetCurrentWorld(nullptr);
    auto loaded = ZeroState();
    std::string faults;
    ASSERT_EQ(LoadGame(*loaded, dir_.Path(), 2, &faults), kMessageNone);
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(ClubNames(20), "Ястреб (Łódź)");
    ASSERT_NE(CurrentWorldFile(), nullptr);
    EXPECT_EQ(CurrentWorldFile()->Players, own_->Players);
  }

  // The image is the one a game in the built-in world saves: a world changes no byte of it.
  SetCurrentWorld(nullptr);
  ASSERT_EQ(SaveGame(*game, dir_.Path(), 3, "В своём мире", "01.01.2026  10:00:00"), kMessageNone);
  EXPECT_EQ(FileText(SlotPath(dir_.Path(), 3)), savedImage);
  EXPECT_FALSE(fs::exists(SlotWorldPath(dir_.Path(), 3)));
}

TEST_F(SlotWorldTest, ABuiltInSaveRemovesAStaleWorldAndLoadsBuiltIn) {
  auto game = NewGameState(5);
  SetCurrentWorld(own_);
  ASSERT_EQ(SaveGame(*game, dir_.Path(), 1, "a"), kMessageNone);
  SetCurrentWorld(nullptr);
  ASSERT_EQ(SaveGame(*game, dir_.Path(), 1, "b"), kMessageNone);
  EXPECT_FALSE(fs::exists(SlotWorldPath(dir_.Path(), 1)));

  SetCurrentWorld(own_);
  ASSERT_EQ(LoadGame(*game, dir_.Path(), 1), kMessageNone);
  EXPECT_EQ(CurrentWorldFile(), nullptr);
  EXPECT_EQ(ClubNames(20), "Ураган (Тверь)");
}

TEST_F(SlotWorldTest, AnUnreadableSavedWorldLoadsTheGameInTheBuiltInWorldAndSaysWhy) {
  auto game = NewGameState(20);
  const fs::path world = SlotWorldPath(dir_.Path(), 4);
  const struct {
    const char* what;
    std::function<void()> spoil;  // what becomes of the world beside the slot
    const char* says;             // a part of the faults
  } kCases[] = {
      {"bad UTF-8", [&] { WriteFile(world, FileText(world).replace(200, 1, "\xFF")); }, "not UTF-8"},
      {"a club too many", [&] { WriteFile(world, FileText(world) + "club\tЛишний\tГород\n"); }, "club 33 is one too many"},
      {"a folder", [&] { fs::create_directory(world); }, "cannot be read"},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(world.c_str(), 0600), 0); }, "cannot be read"},
      {"a dangling link", [&] { fs::create_symlink(dir_.Path() / "nowhere", world); }, "cannot be read"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    SetCurrentWorld(own_);
    ASSERT_EQ(SaveGame(*game, dir_.Path(), 4, "x", "01.01.2026  10:00:00"), kMessageNone);
    if (std::string(c.what) != "bad UTF-8" && std::string(c.what) != "a club too many") fs::remove(world);
    c.spoil();
    auto loaded = ZeroState();
    std::string faults;
    EXPECT_EQ(LoadGame(*loaded, dir_.Path(), 4, &faults), kMessageWorldUnreadable);
    // Nothing of the saved game is lost: it is loaded, in the built-in world.
    EXPECT_EQ(loaded->UserTeam, game->UserTeam);
    EXPECT_EQ(loaded->Cash, game->Cash);
    EXPECT_EQ(CurrentWorldFile(), nullptr);
    EXPECT_EQ(ClubNames(20), "Ураган (Тверь)");
    EXPECT_NE(faults.find(world.string()), std::string::npos) << faults;
    EXPECT_NE(faults.find(c.says), std::string::npos) << faults;
    fs::remove(world);
  }
}

TEST_F(SlotWorldTest, ASaveThatFailsLeavesTheSlotsOldWorld) {
  auto game = NewGameState(20);
  SetCurrentWorld(own_);
  ASSERT_EQ(SaveGame(*game, dir_.Path(), 6, "old", "01.01.2026  10:00:00"), kMessageNone);
  const std::string oldWorld = FileText(SlotWorldPath(dir_.Path(), 6));
  const std::string oldImage = FileText(SlotPath(dir_.Path(), 6));
  // The slot cannot be replaced: its file may not be written.
  fs::permissions(SlotPath(dir_.Path(), 6), fs::perms::owner_read, fs::perm_options::replace);

  SetCurrentWorld(nullptr);
  EXPECT_EQ(SaveGame(*game, dir_.Path(), 6, "new", "02.01.2026  10:00:00"), kMessageSaveFailed);
  EXPECT_EQ(FileText(SlotWorldPath(dir_.Path(), 6)), oldWorld);
  auto other = std::make_shared<World>(*own_);
  other->Clubs[0] = "Другой (Город)";
  SetCurrentWorld(other);
  EXPECT_EQ(SaveGame(*game, dir_.Path(), 6, "new", "02.01.2026  10:00:00"), kMessageSaveFailed);
  EXPECT_EQ(FileText(SlotWorldPath(dir_.Path(), 6)), oldWorld);
  EXPECT_EQ(FileText(SlotPath(dir_.Path(), 6)), oldImage);
}

}  // namespace
}  // namespace turvel
