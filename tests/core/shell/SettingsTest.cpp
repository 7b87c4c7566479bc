// The settings file: reading with its fall-backs and writing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <set>

#include "ChildProcess.h"
#include "KillPoints.h"
#include "TempDir.h"
#include "data/SafeFile.h"
#include "shell/Settings.h"

namespace turvel {
namespace {

// Binary mode with truncation, so the test sets every byte, CR LF ends included, and nothing of an
// earlier file is left behind.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// Reads the whole file as bytes. A path that can't be opened yields an empty string, which the
// link cases rely on when no victim.txt exists.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file that starts with the "[Turvel]" line is read section by section, and a switch with no
// section stays off. A file that breaks the strict format in any way gives the same defaults as a
// missing file: animation off, sound and music on. That covers a foreign signature, a lower-case
// value, a blank line, a section without a value, an unknown section and a trailing blank.
TEST(Settings, ReadingFilesGoodAndBad) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file
    bool animation, sound, music;
  } cases[] = {
      {"all on", "[Turvel]\r\n[Animation]\r\nYes\r\n[Sound]\r\nYes\r\n[Music]\r\nYes\r\n", true, true, true},
      {"all off", "[Turvel]\r\n[Animation]\r\nNo\r\n[Sound]\r\nNo\r\n[Music]\r\nNo\r\n", false, false, false},
      {"only the signature: all at 0", "[Turvel]\r\n", false, false, false},
      {"sections in any order, the last counts",
       "[Turvel]\r\n[Music]\r\nNo\r\n[Animation]\r\nYes\r\n[Music]\r\nYes\r\n", true, false, true},
      {"LF line ends", "[Turvel]\n[Sound]\nYes\n", false, true, false},
      {"no line end at the close", "[Turvel]\r\n[Animation]\r\nYes", true, false, false},
      {"missing file: defaults", nullptr, false, true, true},
      {"empty file", "", false, true, true},
      {"foreign signature", "[Other]\r\n[Animation]\r\nYes\r\n", false, true, true},
      {"lower-case value", "[Turvel]\r\n[Animation]\r\nyes\r\n", false, true, true},
      {"a blank line", "[Turvel]\r\n[Animation]\r\nYes\r\n\r\n[Sound]\r\nNo\r\n", false, true, true},
      {"a section without its value", "[Turvel]\r\n[Animation]\r\n", false, true, true},
      {"an unknown section", "[Turvel]\r\n[Volume]\r\nYes\r\n", false, true, true},
      {"trailing blank in a value", "[Turvel]\r\n[Music]\r\nNo \r\n", false, true, true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const auto file = SettingsPath(dir.Path());
    if (c.text != nullptr) WriteFile(file, c.text);
    // The second argument says whether a sound device is present; SoundDevicePresent comes from
    // it, not from the file.
    const Switches read = ReadSettings(file, true);
    EXPECT_EQ(read.AnimationOn, c.animation) << c.what;
    EXPECT_EQ(read.SoundOn, c.sound) << c.what;
    EXPECT_EQ(read.MusicOn, c.music) << c.what;
    EXPECT_TRUE(read.SoundDevicePresent) << c.what;

    // Without a sound device both sound switches are off, whatever the file says.
    const Switches silent = ReadSettings(file, false);
    EXPECT_EQ(silent.AnimationOn, c.animation) << c.what;
    EXPECT_FALSE(silent.SoundOn) << c.what;
    EXPECT_FALSE(silent.MusicOn) << c.what;
    EXPECT_FALSE(silent.SoundDevicePresent) << c.what;
  }
}

// The initializer follows the Switches field order: animation, sound, music, device. Only the
// first three are written as sections; the device flag is not stored.
TEST(Settings, WritingAndReadingBack) {
  TempDir dir;
  const auto file = SettingsPath(dir.Path());
  ASSERT_TRUE(WriteSettings(file, {true, false, true, true}));
  // The sections are always written in the order animation, sound, music, each line ending in CR
  // LF.
  EXPECT_EQ(ReadFile(file), "[Turvel]\r\n[Animation]\r\nYes\r\n[Sound]\r\nNo\r\n[Music]\r\nYes\r\n");
  const Switches back = ReadSettings(file, true);
  EXPECT_TRUE(back.AnimationOn);
  EXPECT_FALSE(back.SoundOn);
  EXPECT_TRUE(back.MusicOn);

  // Without a device the switches read as off and so are written as "No".
  ASSERT_TRUE(WriteSettings(file, ReadSettings(file, false)));
  EXPECT_EQ(ReadFile(file), "[Turvel]\r\n[Animation]\r\nYes\r\n[Sound]\r\nNo\r\n[Music]\r\nNo\r\n");
}

// The language and world sections come after the switches, and a file without them reads as
// nothing chosen and an empty world name. An unknown or missing language value, or a world name
// that is empty, starts with a dot or points into another folder, makes the whole file count as
// damaged. Then Kept stays empty and the switches take the defaults.
TEST(Settings, TheLanguageAndTheWorldAreKeptAfterTheSwitches) {
  struct Case {
    const char* what;
    const char* text;
    std::optional<Language> language;
    const char* world;
    bool animation;  // true in every valid case; false when the file read as damaged
  } cases[] = {
      {"a file of the first versions: nothing chosen", "[Turvel]\r\n[Animation]\r\nYes\r\n", std::nullopt, "", true},
      {"English and a world", "[Turvel]\r\n[Animation]\r\nYes\r\n[Language]\r\nen\r\n[World]\r\nМоя лига.txt\r\n",
       Language::kEnglish, "Моя лига.txt", true},
      {"Russian, before the switches", "[Turvel]\r\n[Language]\r\nru\r\n[Animation]\r\nYes\r\n", Language::kRussian,
       "", true},
      {"an unknown language: damaged", "[Turvel]\r\n[Animation]\r\nYes\r\n[Language]\r\nde\r\n", std::nullopt, "",
       false},
      {"a language without its value: damaged", "[Turvel]\r\n[Animation]\r\nYes\r\n[Language]\r\n", std::nullopt, "",
       false},
      {"a world in another folder: damaged", "[Turvel]\r\n[Animation]\r\nYes\r\n[World]\r\n../x.txt\r\n",
       std::nullopt, "", false},
      {"a hidden world file: damaged", "[Turvel]\r\n[Animation]\r\nYes\r\n[World]\r\n.x\r\n", std::nullopt, "",
       false},
      {"an empty world name: damaged", "[Turvel]\r\n[Animation]\r\nYes\r\n[World]\r\n\r\n", std::nullopt, "", false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const auto file = SettingsPath(dir.Path());
    WriteFile(file, c.text);
    // ReadSettingsFile returns the kept preferences together with the switches, where ReadSettings
    // returns only the switches.
    const SettingsFile read = ReadSettingsFile(file, true);
    EXPECT_EQ(read.Kept.ScreenLanguage, c.language) << c.what;
    EXPECT_EQ(read.Kept.WorldName, c.world) << c.what;
    EXPECT_EQ(read.GameSwitches.AnimationOn, c.animation) << c.what;
    // Sound on only as the damaged file's default: the valid files leave it at 0.
    EXPECT_EQ(read.GameSwitches.SoundOn, !c.animation) << c.what;
  }

  // Written after the seven lines the first versions wrote, and read back.
  TempDir dir;
  const auto file = SettingsPath(dir.Path());
  // A world name outside ASCII checks that its bytes are written and read back unchanged.
  const Preferences kept{Language::kEnglish, "Моя лига.txt"};
  ASSERT_TRUE(WriteSettings(file, {true, false, true, true}, kept));
  EXPECT_EQ(ReadFile(file),
            "[Turvel]\r\n[Animation]\r\nYes\r\n[Sound]\r\nNo\r\n[Music]\r\nYes\r\n"
            "[Language]\r\nen\r\n[World]\r\nМоя лига.txt\r\n");
  const SettingsFile back = ReadSettingsFile(file, true);
  EXPECT_EQ(back.Kept.ScreenLanguage, Language::kEnglish);
  EXPECT_EQ(back.Kept.WorldName, "Моя лига.txt");
  EXPECT_TRUE(back.GameSwitches.MusicOn);
  // An empty world name writes no World section at all, so the file ends with the language.
  ASSERT_TRUE(WriteSettings(file, {true, false, true, true}, {Language::kRussian, ""}));
  EXPECT_EQ(ReadFile(file), "[Turvel]\r\n[Animation]\r\nYes\r\n[Sound]\r\nNo\r\n[Music]\r\nYes\r\n[Language]\r\nru\r\n");
}

TEST(Settings, AFileThatCannotBeWrittenIsReported) {
  TempDir dir;
  std::filesystem::create_directory(SettingsPath(dir.Path()));  // a folder where the file should be
  EXPECT_FALSE(WriteSettings(SettingsPath(dir.Path()), {true, true, true, true}));
  // A path inside a folder that doesn't exist fails too; {} writes all switches off.
  EXPECT_FALSE(WriteSettings(dir.Path() / "missing" / "Turvel.ini", {}));
  // Reading such a path falls back to the defaults.
  const Switches read = ReadSettings(SettingsPath(dir.Path()), true);
  EXPECT_FALSE(read.AnimationOn);
  EXPECT_TRUE(read.SoundOn);
  EXPECT_TRUE(read.MusicOn);
}

/// A valid settings file of exactly `size` bytes (at least 180): "[Music]"
/// set to "No" again and again (sections of 13 and, with an LF end, 12
/// bytes), then "[Sound]" set to "Yes". It reads as animation off, sound on,
/// music off.
std::string FileOfSize(std::size_t size) {
  const std::string signature = "[Turvel]\r\n", last = "[Sound]\r\nYes\r\n";
  // These are the bytes left for the "[Music]" sections once the 10-byte signature and the 14-byte
  // last section are taken away. For a size of 4096 that leaves 4072.
  const std::size_t filler = size - signature.size() - last.size();
  std::size_t shorter = 0;  // sections of 12 bytes
  while ((filler - 12 * shorter) % 13 != 0) ++shorter;
  std::string text = signature;
  // The 12-byte form ends its value with a bare LF, so both line ends appear. Every section turns
  // music off again.
  for (std::size_t i = 0; i < shorter; ++i) text += "[Music]\r\nNo\n";
  for (std::size_t i = 0; i < (filler - 12 * shorter) / 13; ++i) text += "[Music]\r\nNo\r\n";
  return text + last;
}

// Each read runs in a child whose exit code packs the switches as animation × 4 + sound × 2 +
// music. The defaults (off, on, on) give 3, and the valid FileOfSize content gives 2. So a
// 4096-byte file is read, while one byte more, a pipe, an endless device or a 200 MB file must
// fall back to the defaults without blocking or filling memory.
TEST(Settings, SpecialAndOversizedFilesGiveTheDefaults) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& file)> make;
    int expected;  // animation * 4 + sound * 2 + music
  } cases[] = {
      {"a named pipe", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, 3},
      {"a link to /dev/zero", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }, 3},
      {"a 200 MB line",
       [](const std::filesystem::path& file) {
         WriteFile(file, "[Turvel]");
         // Grows the file to 200 MiB (200 shifted left by 20) with zero bytes after the signature,
         // so no line end ever comes.
         std::filesystem::resize_file(file, 200u << 20);
       },
       3},
      {"4096 bytes: still read", [](const std::filesystem::path& file) { WriteFile(file, FileOfSize(4096)); }, 2},
      {"4097 bytes: too long", [](const std::filesystem::path& file) { WriteFile(file, FileOfSize(4097)); }, 3},
  };
  // Confirms FileOfSize hits the exact size, so the 4097 case really is one byte over.
  ASSERT_EQ(FileOfSize(4097).size(), 4097u);
  for (const Case& c : cases) {
    TempDir dir;
    const auto file = SettingsPath(dir.Path());
    c.make(file);
    // In a child process with little memory to spare, so that a read that
    // waits or fills memory fails the check.
    const ChildOutcome read = RunInChild([&] {
      const Switches switches = ReadSettings(file, true);
      return switches.AnimationOn * 4 + switches.SoundOn * 2 + switches.MusicOn;
    });
    // InTime false would mean the read blocked or ran too long.
    EXPECT_TRUE(read.InTime) << c.what;
    EXPECT_EQ(read.ExitCode, c.expected) << c.what;
  }
}

// Opening a named pipe for writing blocks until a reader appears, so the write runs in a child. It
// must return false promptly and leave the pipe where it was, not replace it.
TEST(Settings, WritingNeverWaitsOnANamedPipe) {
  TempDir dir;
  const auto file = SettingsPath(dir.Path());
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  const ChildOutcome written = RunInChild([&] { return WriteSettings(file, {true, true, true, true}) ? 1 : 0; });
  EXPECT_TRUE(written.InTime);
  EXPECT_EQ(written.ExitCode, 0);
  EXPECT_TRUE(std::filesystem::is_fifo(file));
}

constexpr const char* kAllOn = "[Turvel]\r\n[Animation]\r\nYes\r\n[Sound]\r\nYes\r\n[Music]\r\nYes\r\n";
constexpr const char* kAllOff = "[Turvel]\r\n[Animation]\r\nNo\r\n[Sound]\r\nNo\r\n[Music]\r\nNo\r\n";
// The start of the single stderr line printed when a write is refused; the reason follows it.
constexpr const char* kNotKept = "turvel: the switches hold for this session only: ";

/// The names in a folder, sorted.
std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The settings path may be a symbolic link (dangling, or pointing at another valid settings file)
// or a file without write permission. In each case WriteSettings must return false and print one
// line that starts with kNotKept and ends with the reason. It must also change nothing: not the
// link, not its target, not the file, and no name may be added to or left in the folder.
TEST(Settings, ALinkOrAWriteProtectedFileIsNeverWrittenAndStderrSaysWhy) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder, const fs::path& file)> plant;
    const char* reason;  // the end of the line on stderr
  } cases[] = {
      {"a link to another file",
       [](const fs::path& folder, const fs::path& file) {
         WriteFile(folder / "victim.txt", "victim");
         fs::create_symlink(folder / "victim.txt", file);
       },
       "Turvel.ini is a symbolic link\n"},
      {"a link to a missing file",
       [](const fs::path& folder, const fs::path& file) { fs::create_symlink(folder / "victim.txt", file); },
       "Turvel.ini is a symbolic link\n"},
      {"a link to another settings file",
       [](const fs::path& folder, const fs::path& file) {
         WriteFile(folder / "victim.txt", kAllOff);
         // A relative target resolves against the link's own folder, so this points at the
         // victim.txt beside it.
         fs::create_symlink("victim.txt", file);
       },
       "Turvel.ini is a symbolic link\n"},
      {"a write-protected file",
       [](const fs::path&, const fs::path& file) {
         WriteFile(file, kAllOff);
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
       },
       "Turvel.ini is write-protected\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const auto file = SettingsPath(dir.Path());
    c.plant(dir.Path(), file);
    // symlink_status looks at the link itself, so a link replaced by a regular file shows up as a
    // changed type.
    const auto typeBefore = fs::symlink_status(file).type();
    // Where no victim.txt exists this reads as empty, and it must still read as empty afterwards.
    const std::string victimBefore = ReadFile(dir.Path() / "victim.txt");
    const std::string fileBefore = ReadFile(file);
    const std::set<std::string> namesBefore = Names(dir.Path());

    testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteSettings(file, {1, 1, 1, 1})) << c.what;
    const std::string said = testing::internal::GetCapturedStderr();

    // rfind starting at position 0 can only match at the start, so this checks that the line
    // begins with kNotKept.
    EXPECT_EQ(said.rfind(kNotKept, 0), 0u) << c.what << ": " << said;
    EXPECT_TRUE(said.ends_with(c.reason)) << c.what << ": " << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
    EXPECT_EQ(fs::symlink_status(file).type(), typeBefore) << c.what;
    EXPECT_EQ(ReadFile(dir.Path() / "victim.txt"), victimBefore) << c.what;
    EXPECT_EQ(ReadFile(file), fileBefore) << c.what;
    EXPECT_EQ(Names(dir.Path()), namesBefore) << c.what << ": nothing made, nothing left";
  }
}

// Replacing the file must keep its owner-only read and write permissions and leave no other file
// beside it, so Turvel.ini is the only name left.
TEST(Settings, ReplacingAFileKeepsItsPermissions) {
  TempDir dir;
  const auto file = SettingsPath(dir.Path());
  WriteFile(file, kAllOff);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_TRUE(WriteSettings(file, {1, 1, 1, 1}));
  EXPECT_EQ(ReadFile(file), kAllOn);
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"Turvel.ini"});
}

// Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. After
// IgnoreFileSizeSignal the child must exit normally with WriteSettings false, and the 20-byte
// limit, smaller than the content, must leave the old all-off file whole and no partial file
// behind.
TEST(Settings, AFileSizeLimitKeepsTheOldFileWhole) {
  TempDir dir;
  const auto file = SettingsPath(dir.Path());
  WriteFile(file, kAllOff);
  const ChildOutcome written = RunInChild([&] {
    IgnoreFileSizeSignal();  // as the game does at start
    const rlimit limit{20, 20};  // fewer bytes than the settings take
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return WriteSettings(file, {1, 1, 1, 1}) ? 1 : 0;
  });
  EXPECT_TRUE(written.InTime);
  EXPECT_EQ(written.Signal, 0);
  EXPECT_EQ(written.ExitCode, 0);
  EXPECT_EQ(ReadFile(file), kAllOff);
  EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"Turvel.ini"});
}

TEST(Settings, AKilledWriteLeavesTheOldFileOrTheNewOneWhole) {
  TempDir dir;
  const auto file = SettingsPath(dir.Path());
  std::set<std::string> stepsReached;
  // The first lambda resets the folder to a single all-off file before each run, and the second
  // writes all on. The third checks each killed run: the file reads all on once the rename step
  // has been made, and all off before it.
  const std::size_t kills = KillAtEveryStop(
      [&] {
        for (const std::string& name : Names(dir.Path())) std::filesystem::remove(dir.Path() / name);
        WriteFile(file, kAllOff);
      },
      [&] { WriteSettings(file, {1, 1, 1, 1}); },
      [&](const TracedRun& run) {
        const std::string step = StepReached(run);
        stepsReached.insert(step);
        EXPECT_EQ(ReadFile(file), RenameMade(step) ? kAllOn : kAllOff)
            << "killed at stop " << run.Stops.size() << ", " << step;
      });
  // With no kills, no run was ever stopped, so the checks above would prove nothing.
  ASSERT_GT(kills, 0u) << "this machine does not let a test trace its child processes";
  // Every write step must have been reached by at least one run, so that no step escapes a kill.
  EXPECT_EQ(stepsReached, std::set<std::string>(kWriteSteps.begin(), kWriteSteps.end()));
}

}  // namespace
}  // namespace turvel
