/*
 * Checks GameSound against recording fakes for its wave and MIDI outputs, so each test can see
 * which wave indices and which tune bytes reached an output and how often music was stopped. The
 * fixture gives GameSound ownership of both fakes but keeps raw pointers to them for the checks.
 * Tests change the fixture's switches after GameSound is built and expect the new values to take
 * effect on the next call. The file also checks the fixed kWaveList table, the built-in wave
 * resource behind each entry, and TuneData's five tunes.
 */
#include "media/GameSound.h"

#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "media/Tunes.h"
#include "media/WaveList.h"

namespace turvel {
namespace {

// Records each index instead of playing it, so a test can compare the exact sequence of requests.
struct RecordingWaves : WaveOutput {
  void PlayWave(int index) override { Played.push_back(index); }
  std::vector<int> Played;  ///< indices in the order requested
};

struct RecordingMidi : MidiOutput {
  // Always succeeds and marks itself playing, so IsPlaying stays true until the next Stop.
  bool Start(const QByteArray& tune) override {
    Started.push_back(tune);
    Playing = true;
    return true;
  }
  void Stop() override {
    ++Stops;
    Playing = false;
  }
  bool IsPlaying() override { return Playing; }
  std::vector<QByteArray> Started;  ///< tunes in the order started
  // Counts Stop calls; the tests use it to see that PlayMusic stops before it starts, and that a
  // refused tune does not stop anything.
  int Stops = 0;
  bool Playing = false;
};

class GameSoundTest : public testing::Test {
 protected:
  // Declared before sound, so it is initialised before GameSound receives it. All three sound
  // switches are on, so a test only needs to clear the one it is checking.
  Switches switches{.AnimationOn = 0, .SoundOn = 1, .MusicOn = 1, .SoundDevicePresent = 1};
  // Raw pointers stay usable for the checks because sound, which owns both fakes, lives as long as
  // the fixture.
  RecordingWaves* waves = new RecordingWaves;
  RecordingMidi* midi = new RecordingMidi;
  GameSound sound{switches, std::unique_ptr<WaveOutput>(waves), std::unique_ptr<MidiOutput>(midi)};
};

// Entry 0 is an empty slot. Requested names are matched exactly and by case, so "click" is an item
// name and not a request.
TEST(WaveList, HoldsThirteenItemsInTheGameOrder) {
  const std::vector<std::pair<std::string_view, std::string_view>> expected{
      {"", ""},       {"click", "Click"}, {"inverse", "Inverse"}, {"load", "Load"}, {"save", "Save"},
      {"goal", "Goal"}, {"w0", "0"},      {"w1", "1"},             {"w2", "2"},       {"w3", "3"},
      {"w4", "4"},    {"w5", "5"},        {"w6", "6"}};
  ASSERT_EQ(kWaveList.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(kWaveList[i].ItemName, expected[i].first) << i;
    EXPECT_EQ(kWaveList[i].Requested, expected[i].second) << i;
  }
}

TEST(WaveList, EveryItemHasItsBuiltInWaveFile) {
  // Starts at 1 because entry 0 has no wave.
  for (int i = 1; i < static_cast<int>(kWaveList.size()); ++i) {
    QFile wave(WaveResource(i));
    ASSERT_TRUE(wave.open(QIODevice::ReadOnly)) << WaveResource(i).toStdString();
    const QByteArray data = wave.readAll();
    // A WAV file starts with "RIFF" and has "WAVE" at bytes 8 to 11.
    EXPECT_TRUE(data.startsWith("RIFF") && data.mid(8, 4) == "WAVE") << i;
    EXPECT_GE(data.size(), 3600) << i;
    EXPECT_LE(data.size(), 33000) << i;
  }
}

TEST_F(GameSoundTest, EachRequestedNamePlaysItsItemAndOtherNamesPlayNothing) {
  // Requested names map to wave indices: for example, "0" plays index 6 and "6" plays index 12.
  // "7" lies past the last wave, and item names such as "click" or "w0" are not requested names,
  // so none of these play anything.
  const std::vector<std::pair<std::string_view, int>> cases{
      {"Click", 1}, {"Inverse", 2}, {"Load", 3}, {"Save", 4}, {"Goal", 5}, {"0", 6},
      {"6", 12},    {"click", -1},  {"7", -1},   {"8", -1},   {"", -1},    {"w0", -1}};
  for (const auto& [name, index] : cases) {
    // Cleared for each case so that each check sees only the request just made.
    waves->Played.clear();
    sound.PlaySound(name);
    if (index < 0) {
      EXPECT_TRUE(waves->Played.empty()) << name;
    } else {
      EXPECT_EQ(waves->Played, std::vector<int>{index}) << name;
    }
  }
}

// Either switch alone blocks the effect, so neither call may reach the output.
TEST_F(GameSoundTest, EffectsNeedBothSoundOnAndADevice) {
  switches.SoundOn = 0;
  sound.PlaySound("Click");
  switches.SoundOn = 1;
  switches.SoundDevicePresent = 0;
  sound.PlaySound("Click");
  EXPECT_TRUE(waves->Played.empty());
}

// Only the effects switch is cleared; music does not depend on it.
TEST_F(GameSoundTest, MusicStillPlaysWithEffectsOff) {
  switches.SoundOn = 0;
  sound.PlayMusic("MANIM");
  EXPECT_EQ(midi->Started, std::vector<QByteArray>{TuneData("MANIM")});
  EXPECT_TRUE(sound.IsMusicPlaying());
}

TEST_F(GameSoundTest, MusicOffRefusesTheNextTuneButLetsTheCurrentOneEnd) {
  sound.PlayMusic("MSHOW");
  switches.MusicOn = 0;
  sound.PlayMusic("MWIN");
  EXPECT_EQ(midi->Started.size(), 1u);
  // With MusicOn cleared, the MWIN request neither starts a tune nor stops the current one.
  EXPECT_EQ(midi->Stops, 1);  // only the stop before MSHOW
  EXPECT_TRUE(sound.IsMusicPlaying());
}

TEST_F(GameSoundTest, ANewTuneStopsTheOldOneFirst) {
  sound.PlayMusic("MSHOW");
  sound.PlayMusic("MWIN");
  // One stop before each start.
  EXPECT_EQ(midi->Stops, 2);
  EXPECT_EQ(midi->Started.back(), TuneData("MWIN"));
}

TEST_F(GameSoundTest, AnUnknownTuneStopsTheMusicAndPlaysNothing) {
  sound.PlayMusic("MANIM");
  // MPLAY has no tune data, so the stop still happens but nothing starts. The fake then reports
  // that nothing is playing.
  sound.PlayMusic("MPLAY");
  EXPECT_EQ(midi->Started.size(), 1u);
  EXPECT_FALSE(sound.IsMusicPlaying());
}

TEST_F(GameSoundTest, StopMusicStopsEvenWithMusicSwitchedOff) {
  sound.PlayMusic("MANIM");
  switches.MusicOn = 0;
  // StopMusic ignores MusicOn.
  sound.StopMusic();
  EXPECT_FALSE(sound.IsMusicPlaying());
}

TEST(Tunes, TheFiveTunesAreStandardMidiFilesAndOtherNamesHaveNone) {
  for (const char* name : {"MANIM", "MSHOW", "MWIN", "MGOVER", "MABOUT2"}) {
    const QByteArray tune = TuneData(name);
    // A standard MIDI file begins with an "MThd" header and holds at least one "MTrk" chunk.
    EXPECT_TRUE(tune.startsWith("MThd")) << name;
    EXPECT_TRUE(tune.contains("MTrk")) << name;
    EXPECT_LT(tune.size(), 90004) << name;
  }
  // Names are matched exactly: a lower-case name, an empty name or a path-like name yields empty
  // data.
  for (const char* name : {"MPLAY", "manim", "", "../pictures/cup"}) {
    EXPECT_TRUE(TuneData(name).isEmpty()) << name;
  }
}

}  // namespace
}  // namespace turvel
