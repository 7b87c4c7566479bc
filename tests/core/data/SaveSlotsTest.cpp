// Save slots: saving, loading, the listing, and the check of loaded images.
#include <gtest/gtest.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

#include "ChildProcess.h"
#include "KillPoints.h"
#include "StateFixtures.h"
#include "TempDir.h"
#include "data/Cp1251.h"
#include "data/MessageCodes.h"
#include "data/SafeFile.h"
#include "data/SaveSlots.h"
#include "season/Cup.h"

namespace turvel {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ImageOf(const GameState& state) {
  std::vector<std::uint8_t> bytes(kStateImageSize);
  std::memcpy(bytes.data(), &state, kStateImageSize);
  return bytes;
}

bool SameState(const GameState& a, const GameState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

/// The names in the "Saves" folder that are not slot files: what a save left behind.
std::vector<std::string> Leftovers(const fs::path& base) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(base / "Saves", error)) {
    if (!std::regex_match(entry.path().filename().string(), std::regex("[1-6]\\.sav"))) {
      names.push_back(entry.path().filename().string());
    }
  }
  return names;
}

/// A new game whose every byte the game never checks carries a distinct
/// value, so a round trip that dropped or moved any byte would show.
std::unique_ptr<GameState> BusyState() {
  auto state = NewGameState(7, 3);
  auto* bytes = reinterpret_cast<std::uint8_t*>(state.get());
  auto scribble = [&](const void* field, std::size_t size, std::uint8_t seed) {
    const auto offset = static_cast<std::size_t>(static_cast<const std::uint8_t*>(field) - bytes);
    for (std::size_t i = 0; i < size; ++i) bytes[offset + i] = static_cast<std::uint8_t>(seed + i * 7);
  };
  scribble(&state->Padding929, sizeof state->Padding929, 1);
  scribble(&state->Padding20327, 1, 2);
  scribble(&state->Padding33279, 1, 3);
  scribble(&state->Reserved, sizeof state->Reserved, 4);
  scribble(&state->LeagueTable, sizeof state->LeagueTable, 5);
  scribble(&state->PlayerSeasonStats, sizeof state->PlayerSeasonStats, 6);
  scribble(&state->LineStrength, sizeof state->LineStrength, 8);
  scribble(state->SaveName.Chars, sizeof state->SaveName.Chars, 9);
  for (auto& season : state->SeasonHistory) {
    for (auto& record : season) record.Padding[1] = 0xA5;
  }
  state->LeagueResults[2][3][4] = {1, 7, 2};
  state->Cash = 123456;
  state->HomeClubChosen = 1;
  state->SellScreenUsed = 1;
  state->CurrentRound = 6;  // the later cup stages are not drawn yet
  state->PitchQuality = 42;
  state->Finance[kFinanceMisc] = {10000, 31900};
  WriteText(state->SavedAt, "старое время");
  return state;
}

TEST(SaveSlots, SavedAtIsDateTwoBlanksTime) {
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 3;
  when.tm_hour = 4;
  when.tm_min = 5;
  when.tm_sec = 9;
  EXPECT_EQ(SavedAtText(when), "03.12.2026  04:05:09");
  EXPECT_EQ(SavedAtNow().size(), 20u);
}

TEST(SaveSlots, RoundTripKeepsEveryByteAndStampsOnlyTheFile) {
  TempDir dir;
  auto state = BusyState();
  ASSERT_EQ(SaveGame(*state, dir.Path(), 3, "Сезон мечты", "13.12.2026  14:05:09"), kMessageNone);
  EXPECT_TRUE(Leftovers(dir.Path()).empty());

  // In memory only the title changed; the old save time stays.
  EXPECT_EQ(ReadText(state->SaveName), "Сезон мечты");
  EXPECT_EQ(ReadText(state->SavedAt), "старое время");

  // The file is the image of the state with the new time in it, and nothing else.
  auto expected = std::make_unique<GameState>(*state);
  WriteText(expected->SavedAt, "13.12.2026  14:05:09");
  EXPECT_EQ(FileBytes(SlotPath(dir.Path(), 3)), ImageOf(*expected));

  auto loaded = ZeroState();
  ASSERT_EQ(LoadGame(*loaded, dir.Path(), 3), kMessageNone);
  EXPECT_TRUE(SameState(*loaded, *expected));
  EXPECT_EQ(loaded->UserTeam, 7);
  EXPECT_EQ(loaded->HomeClubChosen, 1);
  EXPECT_EQ(ReadText(loaded->SavedAt), "13.12.2026  14:05:09");
}

TEST(SaveSlots, ListingOverwritingAndEmptyTitle) {
  TempDir dir;
  auto state = NewGameState(20);
  EXPECT_EQ(SaveGame(*state, dir.Path(), 1, "Первая", "01.01.2026  10:00:00"), kMessageNone);  // folder made on the way
  EXPECT_EQ(SaveGame(*state, dir.Path(), 6, "", "01.01.2026  10:00:01"), kMessageNone);
  EXPECT_EQ(state->SaveName.Length, 0);
  EXPECT_EQ(SaveGame(*state, dir.Path(), 1, "Вторая попытка", "02.01.2026  11:00:00"), kMessageNone);
  WriteBytes(SlotPath(dir.Path(), 4), std::vector<std::uint8_t>(100, 1));  // unreadable: too short

  const auto listing = ListSaveSlots(dir.Path());
  ASSERT_TRUE(listing[0].has_value());
  EXPECT_EQ(listing[0]->SaveName, "Вторая попытка");
  EXPECT_EQ(listing[0]->SavedAt, "02.01.2026  11:00:00");
  ASSERT_TRUE(listing[5].has_value());
  EXPECT_EQ(listing[5]->SaveName, "");
  for (int n : {1, 2, 3, 4}) EXPECT_FALSE(listing[static_cast<std::size_t>(n)].has_value()) << n + 1;

  // A title is cut to 28 characters.
  SaveGame(*state, dir.Path(), 2, "Очень длинное название сохранённой игры", "x");
  EXPECT_EQ(ReadText(state->SaveName), "Очень длинное название сохра");
}

/// Runs `body` in a child process that has given up root for the user nobody,
/// so that permission bits stop it as they stop a player; the child's failures
/// fail the calling test. False when this machine does not let root go.
bool RunWithoutRoot(const std::function<void()>& body) {
  constexpr uid_t kNobody = 65534;
  constexpr int kCannotDropRoot = 77;
  std::fflush(stdout);
  const pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    return true;
  }
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::_Exit(kCannotDropRoot);
    body();
    std::fflush(stdout);
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropRoot) return false;
  const bool passedWithoutRoot = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  EXPECT_TRUE(passedWithoutRoot) << "the run without root failed (its messages are above)";
  return true;
}

TEST(SaveSlots, FailedSavesGiveElevenAndKeepTheOldFile) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& base)> spoil;
    bool needsNonRoot;  // permission bits of a folder do not stop root
  } cases[] = {
      {"the slot is a folder", [](const fs::path& base) { fs::create_directories(SlotPath(base, 2)); }, false},
      {"the slot file is write-protected",
       [](const fs::path& base) { fs::permissions(SlotPath(base, 2), fs::perms::owner_read | fs::perms::group_read); },
       false},
      {"the folder is write-protected",
       [](const fs::path& base) {
         fs::permissions(base / "Saves", fs::perms::owner_read | fs::perms::owner_exec);
       },
       true},
  };
  auto attempt = [](const Case& c) {
    TempDir dir;
    auto state = NewGameState(20);
    if (std::string(c.what) != "the slot is a folder") {
      ASSERT_EQ(SaveGame(*state, dir.Path(), 2, "Старая", "old"), kMessageNone);
    }
    const auto oldBytes = fs::is_regular_file(SlotPath(dir.Path(), 2)) ? FileBytes(SlotPath(dir.Path(), 2))
                                                                       : std::vector<std::uint8_t>{};
    c.spoil(dir.Path());
    state->Cash = 777;
    auto before = std::make_unique<GameState>(*state);
    EXPECT_EQ(SaveGame(*state, dir.Path(), 2, "Новая", "new"), kMessageSaveFailed) << c.what;
    // The title is taken; nothing else in memory changes.
    EXPECT_EQ(ReadText(state->SaveName), "Новая") << c.what;
    WriteText(before->SaveName, "Новая");
    EXPECT_TRUE(SameState(*state, *before)) << c.what;
    if (!oldBytes.empty()) {
      EXPECT_EQ(FileBytes(SlotPath(dir.Path(), 2)), oldBytes) << c.what;
    }
    EXPECT_TRUE(Leftovers(dir.Path()).empty()) << c.what;
  };
  bool rootKept = false;
  for (const Case& c : cases) {
    if (c.needsNonRoot && ::geteuid() == 0) {
      rootKept = !RunWithoutRoot([&] { attempt(c); }) || rootKept;
    } else {
      attempt(c);
    }
  }
  if (rootKept) GTEST_SKIP() << "root could not be given up here: the write-protected folder was not tried";
}

TEST(SaveSlots, AFailedRenameLeavesNoTemporaryFileAndKeepsWhatStoodAtTheName) {
  const std::vector<std::uint8_t> bytes(kStateImageSize, 0x5A);
  const std::vector<std::uint8_t> old{'o', 'l', 'd'};
  struct Case {
    const char* what;
    std::function<void(const fs::path& saves)> prepare;  // makes the save onto saves/2.sav fail
    bool otherUser;     // the save is written by a user other than the slot file's owner
    const char* says;   // what the refusal names
  } cases[] = {
      // Refused before a temporary file is made: a folder is no file to replace.
      {"a folder stands at the name",
       [&old](const fs::path& saves) {
         fs::create_directories(saves / "2.sav");
         WriteBytes(saves / "2.sav" / "kept", old);
       },
       false, "is not a regular file"},
      // The slot passes every check, and only the rename itself is refused.
      {"another user's slot file in a folder everyone may write, with the sticky bit",
       [&old](const fs::path& saves) {
         fs::permissions(saves.parent_path(), fs::perms::others_exec, fs::perm_options::add);
         fs::create_directories(saves);
         fs::permissions(saves, fs::perms(01777));
         WriteBytes(saves / "2.sav", old);
       },
       true, "cannot rename"},
  };
  auto attempt = [&](const Case& c, const fs::path& base) {
    const fs::path slot = SlotPath(base, 2);
    const std::optional<std::string> refusal = ReplaceFile(slot, bytes);
    ASSERT_TRUE(refusal.has_value()) << c.what;
    EXPECT_NE(refusal->find(c.says), std::string::npos) << c.what << ": " << *refusal;
    EXPECT_TRUE(Leftovers(base).empty()) << c.what;
    EXPECT_EQ(FileBytes(fs::is_directory(slot) ? slot / "kept" : slot), old) << c.what;
  };
  std::string notTried;  // the cases this machine cannot set up
  for (const Case& c : cases) {
    TempDir dir;
    c.prepare(dir.Path() / "Saves");
    if (!c.otherUser) {
      attempt(c, dir.Path());
    } else if (::geteuid() != 0 || !RunWithoutRoot([&] { attempt(c, dir.Path()); })) {
      notTried += c.what;
    }
  }
  if (!notTried.empty()) {
    GTEST_SKIP() << "a file of another user needs root that can be given up; not tried: " << notTried;
  }
}

TEST(SaveSlots, ALinkPlantedAtATemporaryNameIsNeverFollowed) {
  TempDir dir;
  const fs::path outside = dir.Path() / "outside.txt";
  WriteBytes(outside, {'k', 'e', 'e', 'p'});
  fs::create_directories(dir.Path() / "Saves");
  // The names a save used or might use for its temporary file.
  for (const char* name : {"~1.tmp", "~1.sav.tmp", "~1.sav"}) fs::create_symlink(outside, dir.Path() / "Saves" / name);

  auto state = NewGameState(20);
  for (const char* title : {"Первая", "Вторая"}) {
    ASSERT_EQ(SaveGame(*state, dir.Path(), 1, title, "t"), kMessageNone) << title;
    EXPECT_EQ(FileBytes(outside), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'})) << title;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SlotPath(dir.Path(), 1)))) << title;
    auto loaded = ZeroState();
    ASSERT_EQ(LoadGame(*loaded, dir.Path(), 1), kMessageNone) << title;
    EXPECT_EQ(ReadText(loaded->SaveName), title);
  }
  // The planted links are left as they were, and nothing else is.
  std::vector<std::string> left = Leftovers(dir.Path());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"~1.sav", "~1.sav.tmp", "~1.tmp"}));
}

TEST(SaveSlots, OnlyRegularFilesAreReadAsSlots) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& slot)> make;
  } cases[] = {
      {"a named pipe", [](const fs::path& slot) { ASSERT_EQ(::mkfifo(slot.c_str(), 0644), 0); }},
      {"a link to /dev/zero", [](const fs::path& slot) { fs::create_symlink("/dev/zero", slot); }},
      {"a folder", [](const fs::path& slot) { fs::create_directory(slot); }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    auto state = NewGameState(20);
    ASSERT_EQ(SaveGame(*state, dir.Path(), 1, "Настоящая", "t"), kMessageNone);
    c.make(SlotPath(dir.Path(), 2));
    const auto type = fs::symlink_status(SlotPath(dir.Path(), 2)).type();

    // In a child process, so that a read that waits or fills memory fails the check.
    const ChildOutcome listed = RunInChild([&] {
      const auto listing = ListSaveSlots(dir.Path());
      return (listing[0] ? 0 : 1) | (listing[1] ? 2 : 0);
    });
    EXPECT_TRUE(listed.InTime) << c.what;
    EXPECT_EQ(listed.ExitCode, 0) << c.what << ": slot 1 listed, slot 2 empty";
    const ChildOutcome loaded = RunInChild([&] {
      auto game = NewGameState(3);
      const auto before = std::make_unique<GameState>(*game);
      return LoadGame(*game, dir.Path(), 2) == kMessageLoadFailed && SameState(*game, *before) ? 0 : 1;
    });
    EXPECT_TRUE(loaded.InTime) << c.what;
    EXPECT_EQ(loaded.ExitCode, 0) << c.what << ": load refused with 10, the game untouched";
    EXPECT_EQ(fs::symlink_status(SlotPath(dir.Path(), 2)).type(), type) << c.what;
  }
}

TEST(SaveSlots, AFileSizeLimitFailsTheSaveWithElevenAndKeepsTheOldSlot) {
  TempDir dir;
  auto state = NewGameState(20);
  ASSERT_EQ(SaveGame(*state, dir.Path(), 1, "Старая", "old"), kMessageNone);
  const auto oldBytes = FileBytes(SlotPath(dir.Path(), 1));
  // As the game and turvel-sim start: the signal of an exceeded limit is ignored.
  const ChildOutcome saved = RunInChild([&] {
    IgnoreFileSizeSignal();
    const rlimit limit{20 * 1024, 20 * 1024};  // ulimit -f 20
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return SaveGame(*state, dir.Path(), 1, "Новая", "new");
  });
  EXPECT_TRUE(saved.InTime);
  EXPECT_EQ(saved.Signal, 0);
  EXPECT_EQ(saved.ExitCode, kMessageSaveFailed);
  EXPECT_EQ(FileBytes(SlotPath(dir.Path(), 1)), oldBytes);
  EXPECT_TRUE(Leftovers(dir.Path()).empty());
}

/// A small file system of its own mounted on `folder` in a child process,
/// for a full or a read-only disk: the mount is gone when the child ends.
/// False when this machine lets no test mount one.
bool MountSmallDisk(const fs::path& folder, bool readOnly) {
  if (::unshare(CLONE_NEWNS) != 0) return false;
  ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);  // the mount stays in this child
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=40k") != 0) return false;
  fs::create_directories(folder / "Saves");
  if (!readOnly) return true;
  auto state = NewGameState(20);
  if (SaveGame(*state, folder, 1, "Старая", "old") != kMessageNone) return false;
  return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Every refused save and load says why, in the game's own words (never the
// system's English): each planted file, folder or limit gives its reason,
// and the old slot file is kept.
TEST(SaveSlots, EachFailedSaveAndLoadSaysWhy) {
  constexpr int kNotTried = 90;  // a child's exit code: the case cannot be set up here
  struct Case {
    const char* what;
    std::function<bool(const fs::path& base)> plant;  // false: cannot be set up here
    bool load;                                       // a load of slot 1, else a save into it
    FileProblem problem;
    const char* says;
    bool withoutRoot;  // permission bits stop only a user that is not root
  } cases[] = {
      {"a link at Saves/1.sav", [](const fs::path& b) {
         fs::create_directories(b / "Saves");
         WriteBytes(b / "elsewhere.sav", {1});
         fs::create_symlink(b / "elsewhere.sav", SlotPath(b, 1));
         return true;
       }, false, FileProblem::kLink, "На месте файла игры ссылка.", false},
      {"a folder at Saves/1.sav", [](const fs::path& b) { return fs::create_directories(SlotPath(b, 1)); }, false,
       FileProblem::kFolder, "На месте файла игры папка.", false},
      {"a named pipe at Saves/1.sav", [](const fs::path& b) {
         fs::create_directories(b / "Saves");
         return ::mkfifo(SlotPath(b, 1).c_str(), 0600) == 0;
       }, false, FileProblem::kNotRegular, "На месте файла игры не файл.", false},
      {"a write-protected Saves/1.sav", [](const fs::path& b) {
         auto state = NewGameState(20);
         SaveGame(*state, b, 1, "Старая", "old");
         fs::permissions(SlotPath(b, 1), fs::perms::owner_read);
         return true;
       }, false, FileProblem::kWriteProtected, "Файл игры защищён от записи.", false},
      {"a file named Saves", [](const fs::path& b) {
         WriteBytes(b / "Saves", {1});
         return true;
       }, false, FileProblem::kNotAFolder, "Saves — не папка.", false},
      {"a read-only Saves folder", [](const fs::path& b) {
         fs::create_directories(b / "Saves");
         fs::permissions(b / "Saves", fs::perms::owner_read | fs::perms::owner_exec);
         return true;
       }, false, FileProblem::kNoPermission, "Нет прав на доступ к файлу.", true},
      {"a full disk", [](const fs::path& b) {
         if (!MountSmallDisk(b, false)) return false;
         auto state = NewGameState(20);
         return SaveGame(*state, b, 1, "Старая", "old") == kMessageNone;
       }, false, FileProblem::kNoSpace, "На диске нет места.", false},
      {"a disk mounted read-only", [](const fs::path& b) { return MountSmallDisk(b, true); }, false,
       FileProblem::kReadOnlyDisk, "Диск открыт только для чтения.", false},
      {"the file-size limit", [](const fs::path& b) {
         fs::create_directories(b / "Saves");
         IgnoreFileSizeSignal();
         const rlimit limit{20 * 1024, 20 * 1024};
         return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
       }, false, FileProblem::kTooLarge, "Файл больше, чем позволено.", false},
      {"no file to load", [](const fs::path& b) { return fs::create_directories(b / "Saves"); }, true,
       FileProblem::kMissing, "Файла игры нет.", false},
      {"a folder to load", [](const fs::path& b) { return fs::create_directories(SlotPath(b, 1)); }, true,
       FileProblem::kFolder, "На месте файла игры папка.", false},
      {"a named pipe to load", [](const fs::path& b) {
         fs::create_directories(b / "Saves");
         return ::mkfifo(SlotPath(b, 1).c_str(), 0600) == 0;
       }, true, FileProblem::kNotRegular, "На месте файла игры не файл.", false},
      {"a short file to load", [](const fs::path& b) {
         WriteBytes(SlotPath(b, 1), std::vector<std::uint8_t>(100, 1));
         return true;
       }, true, FileProblem::kShort, "Файл игры обрезан.", false},
      {"a damaged file to load", [](const fs::path& b) {
         WriteBytes(SlotPath(b, 1), std::vector<std::uint8_t>(kStateImageSize, 0));
         return true;
       }, true, FileProblem::kDamaged, "Файл игры повреждён.", false},
  };
  std::string notTried;  // the cases this machine cannot set up
  for (const Case& c : cases) {
    // Each case runs in a child of its own: limits, mounts and users stay there.
    auto body = [&]() -> int {
      TempDir dir;
      const fs::path base = dir.Path() / "game";
      fs::create_directories(base);
      if (!c.plant(base)) return kNotTried;
      const bool slotWasFile = fs::is_regular_file(fs::symlink_status(SlotPath(base, 1)));
      const auto oldBytes = slotWasFile ? FileBytes(SlotPath(base, 1)) : std::vector<std::uint8_t>{};
      auto state = NewGameState(20);
      FileFault fault;
      const MessageCode code = c.load ? LoadGame(*state, base, 1, &fault) : SaveGame(*state, base, 1, "Новая", "new", &fault);
      EXPECT_EQ(code, c.load ? kMessageLoadFailed : kMessageSaveFailed) << c.what;
      EXPECT_EQ(fault.Problem, c.problem) << c.what << ": " << fault.Detail;
      EXPECT_EQ(Rendered(FileFaultText(fault)), c.says) << c.what;
      EXPECT_FALSE(fault.Detail.empty()) << c.what;
      if (slotWasFile) {
        EXPECT_EQ(FileBytes(SlotPath(base, 1)), oldBytes) << c.what;
      }
      if (fs::is_directory(base / "Saves")) {
        EXPECT_TRUE(Leftovers(base).empty()) << c.what;
      }
      ::umount2(base.c_str(), MNT_DETACH);  // a disk of its own goes before the folder does
      return testing::Test::HasFailure() ? 1 : 0;
    };
    if (c.withoutRoot && ::geteuid() == 0) {
      if (!RunWithoutRoot([&] { body(); })) notTried += std::string(c.what) + "; ";
      continue;
    }
    const ChildOutcome outcome = RunInChild(body);
    if (outcome.ExitCode == kNotTried) {
      notTried += std::string(c.what) + "; ";
      continue;
    }
    EXPECT_TRUE(outcome.InTime) << c.what;
    EXPECT_EQ(outcome.ExitCode, 0) << c.what << " (its failures are above)";
  }
  if (!notTried.empty()) std::printf("not tried on this machine: %s\n", notTried.c_str());
}

// The game's own words for a failure of the system it has no word for: the error's number.
TEST(SaveSlots, AnUnnamedSystemFailureGivesItsNumber) {
  const FileFault fault{FileProblem::kOther, EIO, "x: cannot write: Input/output error"};
  EXPECT_EQ(Rendered(FileFaultText(fault)), "Ошибка системы номер 5.");
  EXPECT_EQ(ProblemOfErrno(ENOSPC), FileProblem::kNoSpace);
  EXPECT_EQ(ProblemOfErrno(EDQUOT), FileProblem::kNoSpace);
  EXPECT_EQ(ProblemOfErrno(EROFS), FileProblem::kReadOnlyDisk);
  EXPECT_EQ(ProblemOfErrno(EACCES), FileProblem::kNoPermission);
  EXPECT_EQ(ProblemOfErrno(EIO), FileProblem::kOther);
}

/// The text of a file.
std::string FileText(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SaveSlots, ASaveSyncsItsFileThenRenamesItThenSyncsTheFolder) {
  // The system calls of another test of this program that saves into slot 3,
  // traced with the path of every descriptor.
  TempDir dir;
  const fs::path trace = dir.Path() / "trace.txt";
  // The leak check of a sanitizer build cannot run under a tracer.
  const std::string command =
      "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -y -e trace=fsync,fdatasync,rename,renameat,renameat2 -o '" +
      trace.string() + "' '" + fs::read_symlink("/proc/self/exe").string() +
      "' --gtest_filter=SaveSlots.RoundTripKeepsEveryByteAndStampsOnlyTheFile >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the traced run failed; scripts/setup installs strace";

  const std::string calls = FileText(trace);
  std::smatch renamed;
  ASSERT_TRUE(std::regex_search(calls, renamed,
                                std::regex(R"re(rename\w*\(.*"(?:[^"]*/)?(~3[^"/]*\.tmp)".*"(?:[^"]*/)?3\.sav"(, \w+)?\) = 0)re")))
      << calls;
  const std::string before = renamed.prefix().str();
  const std::string after = renamed.suffix().str();
  EXPECT_TRUE(std::regex_search(before, std::regex(R"(f(data)?sync\(\d+<[^>]*/Saves/)" + renamed[1].str() + R"(>\) = 0)")))
      << "the temporary file is synced before the rename:\n" << calls;
  EXPECT_TRUE(std::regex_search(after, std::regex(R"(fsync\(\d+<[^>]*/Saves>\) = 0)")))
      << "the folder is synced after the rename:\n" << calls;
}

TEST(SaveSlots, AKilledSaveLeavesTheOldImageOrTheNewOneWhole) {
  TempDir dir;
  auto state = NewGameState(20);
  ASSERT_EQ(SaveGame(*state, dir.Path(), 1, "Старая", "old"), kMessageNone);
  const auto oldBytes = FileBytes(SlotPath(dir.Path(), 1));
  state->Cash += 5000;
  auto save = [&] { SaveGame(*state, dir.Path(), 1, "Новая", "new"); };
  TempDir unkilled;  // the new image, saved once without a kill
  auto copy = std::make_unique<GameState>(*state);
  ASSERT_EQ(SaveGame(*copy, unkilled.Path(), 1, "Новая", "new"), kMessageNone);
  const auto newBytes = FileBytes(SlotPath(unkilled.Path(), 1));
  ASSERT_NE(newBytes, oldBytes);

  // The save is killed at every system call it makes, once before the call
  // and once after it; each time the slot holds one image whole: the old one
  // until the rename has been made, the new one from then on.
  std::set<std::string> stepsReached;
  const std::size_t kills = KillAtEveryStop(
      [&] {
        WriteBytes(SlotPath(dir.Path(), 1), oldBytes);
        for (const std::string& name : Leftovers(dir.Path())) fs::remove(dir.Path() / "Saves" / name);
      },
      save,
      [&](const TracedRun& run) {
        const std::string step = StepReached(run);
        stepsReached.insert(step);
        EXPECT_EQ(FileBytes(SlotPath(dir.Path(), 1)), RenameMade(step) ? newBytes : oldBytes)
            << "killed at stop " << run.Stops.size() << ", " << step;
      });
  ASSERT_GT(kills, 0u) << "this machine does not let a test trace its child processes";
  EXPECT_EQ(stepsReached, std::set<std::string>(kWriteSteps.begin(), kWriteSteps.end()));
}

TEST(SaveSlots, SavesPathTakenByAFile) {
  TempDir dir;
  WriteBytes(dir.Path() / "Saves", {1, 2, 3});
  auto state = NewGameState(20);
  EXPECT_EQ(SaveGame(*state, dir.Path(), 1, "x", "y"), kMessageSaveFailed);
  EXPECT_EQ(FileBytes(dir.Path() / "Saves"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(SaveSlots, BadFilesGiveTenAndLeaveTheGame) {
  auto good = NewGameState(20, 5);
  const std::vector<std::uint8_t> image = ImageOf(*good);
  auto withByte = [&](std::size_t offset, std::uint8_t value) {
    auto bytes = image;
    bytes[offset] = value;
    return bytes;
  };
  auto withInt = [&](std::size_t offset, std::int32_t value) {
    auto bytes = image;
    std::memcpy(bytes.data() + offset, &value, 4);
    return bytes;
  };
  std::vector<std::uint8_t> garbage(kStateImageSize);
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 131 + 17);
  auto shortImage = image;
  shortImage.pop_back();

  struct Case {
    const char* what;
    std::optional<std::vector<std::uint8_t>> bytes;  // none: no file at all
  } cases[] = {
      {"missing file", std::nullopt},
      {"empty file", std::vector<std::uint8_t>{}},
      {"one byte short", shortImage},
      {"garbage", garbage},
      {"round 0", withByte(928, 0)},
      {"round 32", withByte(928, 32)},
      {"year 2012", withInt(31304, 2012)},
      {"user team 0", withByte(20297, 0)},
      {"user team 33", withByte(20297, 33)},
      {"a club id twice", withByte(864 + 1, 2)},
      {"a slot key not its slot", withByte(864 + 2 * 4, 9)},
      {"player id 577", withInt(1444, 577)},
      {"a negative player id", withInt(1444 + 4, -1)},
      {"a player twice", withInt(1444 + 72, 1)},
      {"tactic 4", withByte(32900 + 5, 4)},
      {"training focus 5", withByte(10, 5)},
      {"standing order across leagues", withByte(31272, 17)},
      {"a cup tie slot 33", withByte(740, 33)},
      {"a cup tie slot 0 in a drawn stage", withByte(740 + 1, 0)},
      {"a transfer offer from slot 40", withInt(608, 40)},
      {"a transfer offer place 18", withInt(608 + 4, 18)},
      {"a negative price", withInt(608 + 8, -5)},
      {"pitch 100", withInt(31308, 100)},
      {"cash near the 32-bit end", withInt(20292, 2147483000)},
      {"save name length 29", withByte(20298, 29)},
      {"saved-at length 31", withByte(577, 31)},
      {"position history 17", withByte(3748 + 5, 17)},
      {"cup stage 3 in the history", withInt(14660 + 8, 3)},
  };
  for (const Case& c : cases) {
    TempDir dir;
    if (c.bytes) WriteBytes(SlotPath(dir.Path(), 5), *c.bytes);
    auto state = NewGameState(3, 9);
    auto before = std::make_unique<GameState>(*state);
    EXPECT_EQ(LoadGame(*state, dir.Path(), 5), kMessageLoadFailed) << c.what;
    EXPECT_TRUE(SameState(*state, *before)) << c.what;
  }

  // A longer file loads from its first 33,280 bytes.
  TempDir dir;
  auto longer = image;
  longer.insert(longer.end(), {9, 9, 9});
  WriteBytes(SlotPath(dir.Path(), 1), longer);
  auto state = ZeroState();
  EXPECT_EQ(LoadGame(*state, dir.Path(), 1), kMessageNone);
  EXPECT_TRUE(SameState(*state, *good));
}

TEST(SaveSlots, LaterCupStagesMayBeEmptyOnlyBeforeTheirDraw) {
  auto state = NewGameState(20, 2);
  struct Case {
    int round;
    bool accepted;
  } cases[] = {{1, true}, {6, true}, {7, false}, {31, false}};
  for (const Case& c : cases) {
    state->CurrentRound = static_cast<std::uint8_t>(c.round);
    EXPECT_EQ(ValidateStateImage(std::span<const std::uint8_t, kStateImageSize>(
                  reinterpret_cast<const std::uint8_t*>(state.get()), kStateImageSize)),
              c.accepted)
        << c.round;
  }
}

TEST(SaveSlots, EachCupStageMayBeEmptyUpToTheRoundItIsDrawnAfter) {
  // A season whose whole cup has been played: every tie is drawn.
  auto played = NewGameState(20, 2);
  for (const CupStage& stage : kCupStages) {
    played->CurrentRound = static_cast<std::uint8_t>(stage.CupDay);
    PlayCupStage(*played);
  }
  auto accepted = [](const GameState& state) {
    return ValidateStateImage(std::span<const std::uint8_t, kStateImageSize>(
        reinterpret_cast<const std::uint8_t*>(&state), kStateImageSize));
  };
  int drawnAfter = 0;  // the 1/16 finals are drawn with the season
  for (const CupStage& stage : kCupStages) {
    SCOPED_TRACE(stage.Code);
    auto state = std::make_unique<GameState>(*played);
    for (int t = stage.FirstTie; t <= stage.LastTie; ++t) state->CupTies[t] = {};
    if (drawnAfter >= 1) {
      state->CurrentRound = static_cast<std::uint8_t>(drawnAfter);
      EXPECT_TRUE(accepted(*state)) << "empty in round " << drawnAfter;
    }
    state->CurrentRound = static_cast<std::uint8_t>(drawnAfter + 1);
    EXPECT_FALSE(accepted(*state)) << "empty in round " << drawnAfter + 1;
    state->CurrentRound = 31;
    EXPECT_FALSE(accepted(*state)) << "empty at the season's end";
    drawnAfter = stage.CupDay;
  }
}

TEST(SaveSlots, Headings) {
  EXPECT_EQ(SaveLoadHeading(SaveLoadMode::Save), "Сохранение игры");
  EXPECT_EQ(SaveLoadHeading(SaveLoadMode::Load), "Загрузка игры");
}

TEST(SaveSlots, SavingIsOfferedOnFiveRoundsOnly) {
  for (int round = 0; round <= 32; ++round) {
    const bool offered = round == 1 || round == 10 || round == 20 || round == 30 || round == 31;
    EXPECT_EQ(CanSaveOnRound(round), offered) << round;
  }
}

// Only the first round of the first season is where a new game stands: the
// main menu shows the default club's picture again when a week ends there.
TEST(SaveSlots, TheStartOfANewGameIsTheFirstRoundOfTheFirstSeason) {
  struct Case {
    const char* name;
    int year;
    int round;
    bool atStart;
  };
  const Case cases[] = {
      {"a new game", kFirstSeasonYear, 1, true},
      {"a week into it", kFirstSeasonYear, 2, false},
      {"its first season over", kFirstSeasonYear, kRoundsPerSeason + 1, false},
      {"the first round of the next season", kFirstSeasonYear + 1, 1, false},
      {"the last season over", kLastSeasonYear, kRoundsPerSeason + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = NewGameState(20);
    state->SeasonYear = c.year;
    state->CurrentRound = static_cast<std::uint8_t>(c.round);
    EXPECT_EQ(AtNewGameStart(*state), c.atStart);
  }
}

TEST(SaveSlots, UnsavedWeeksAreThoseNoSlotHolds) {
  TempDir dir;
  auto state = NewGameState(20);
  EXPECT_FALSE(HasUnsavedWeeks(*state, dir.Path())) << "a game that has played no week loses nothing";
  state->CurrentRound = 2;
  EXPECT_TRUE(HasUnsavedWeeks(*state, dir.Path())) << "a week played and no slot at all";

  ASSERT_EQ(SaveGame(*state, dir.Path(), 3, "Неделя", "01.01.2026  10:00:00"), kMessageNone);
  EXPECT_FALSE(HasUnsavedWeeks(*state, dir.Path())) << "the save holds the game; its time is no difference";
  state->CurrentRound = 3;
  EXPECT_TRUE(HasUnsavedWeeks(*state, dir.Path())) << "a week played since the save";

  ASSERT_EQ(SaveGame(*state, dir.Path(), 5, "Потом", "01.01.2026  10:05:00"), kMessageNone);
  ASSERT_EQ(LoadGame(*state, dir.Path(), 3), kMessageNone);
  EXPECT_FALSE(HasUnsavedWeeks(*state, dir.Path())) << "a loaded game is held by the slot it came from";
  state->Cash += 1;
  EXPECT_TRUE(HasUnsavedWeeks(*state, dir.Path())) << "anything changed since counts";

  auto nextSeason = NewGameState(20);
  nextSeason->SeasonYear = kFirstSeasonYear + 1;
  EXPECT_TRUE(HasUnsavedWeeks(*nextSeason, dir.Path())) << "the first round of a later season has a season behind it";
}

}  // namespace
}  // namespace turvel
