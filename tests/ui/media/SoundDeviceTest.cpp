/*
 * Runs sound-device detection, the real GameSound and sound-font lookup against the actual
 * machine, where no audio output is reachable. ApplySoundDevice must then clear
 * SoundDevicePresent, SoundOn and MusicOn. A real GameSound built with those switches forced on
 * must still return from every call, with no music playing. FindSoundFont must return the first
 * usable candidate in the list, and must find a system General MIDI font when no list is given.
 */
#include "media/SoundDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "media/GameSound.h"
#include "shell/Switches.h"

namespace turvel {
namespace {

// The ui tests run with no reachable sound server (see tests/CMakeLists.txt).
TEST(SoundDevice, WithoutAnAudioOutputBothSoundSwitchesReadAsOff) {
  Switches switches{.AnimationOn = 1, .SoundOn = 1, .MusicOn = 1, .SoundDevicePresent = 1};
  ApplySoundDevice(switches, DetectSoundDevice());
  EXPECT_EQ(switches.SoundDevicePresent, 0);
  EXPECT_EQ(switches.SoundOn, 0);
  EXPECT_EQ(switches.MusicOn, 0);
}

TEST(SoundDevice, RealSoundWithoutAnAudioOutputNeitherCrashesNorHangs) {
  // Switches forced on, as if a device had been there at start and gone since.
  Switches switches{.AnimationOn = 0, .SoundOn = 1, .MusicOn = 1, .SoundDevicePresent = 1};
  // The switches are forced on, so the switch checks pass and the calls reach the real outputs.
  auto sound = GameSound::CreateReal(switches);
  sound->PlaySound("Click");
  sound->PlayMusic("MANIM");
  EXPECT_FALSE(sound->IsMusicPlaying());
  sound->PlayMusic("MWIN");
  sound->StopMusic();
  EXPECT_FALSE(sound->IsMusicPlaying());
}

TEST(SoundFont, TheFirstExistingCandidateIsTakenAndNoneGivesEmpty) {
  const auto dir = std::filesystem::temp_directory_path() / "turvel-soundfont-test";
  std::filesystem::create_directories(dir);
  const auto present = dir / "present.sf2";
  std::ofstream(present) << "RIFF";
  // The directory exists and comes before present.sf2, yet it is passed over, so existence alone
  // does not make a candidate usable.
  EXPECT_EQ(FindSoundFont({dir / "missing.sf2", dir, present}), present.string());
  // When no candidate qualifies, the result is an empty string rather than an error.
  EXPECT_EQ(FindSoundFont({dir / "missing.sf2"}), "");
  std::filesystem::remove_all(dir);
}

TEST(SoundFont, TheSystemGeneralMidiSoundFontIsFound) {
  // Depends on the build machine; the failure message names the package that supplies the font.
  const std::string found = FindSoundFont();
  ASSERT_FALSE(found.empty()) << "install timgm6mb-soundfont";
  EXPECT_TRUE(found.ends_with(".sf2"));
}

}  // namespace
}  // namespace turvel
