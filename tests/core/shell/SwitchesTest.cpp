/*
 * Tests the switch rules as plain functions on a Switches value. ApplySoundDevice records whether
 * a sound device exists and, without one, turns sound and music off. CanTurnSwitch says whether a
 * click can change a switch, and TurnSwitch carries the click out. Each case copies its before
 * value, makes the call and compares all four flags at once through Flags, so a change to a switch
 * that wasn't clicked shows in the failure text.
 */
#include "shell/Switches.h"

#include <gtest/gtest.h>

#include <string>

namespace turvel {
namespace {

/// The four flags, readable in a failure: "animation 1 sound 0 music 0 device 1".
std::string Flags(const Switches& s) {
  // to_string writes each flag as a digit, so one string comparison covers all four flags and the
  // failure message shows which one differs.
  return "animation " + std::to_string(s.AnimationOn) + " sound " + std::to_string(s.SoundOn) + " music " +
         std::to_string(s.MusicOn) + " device " + std::to_string(s.SoundDevicePresent);
}

TEST(ApplySoundDevice, RecordsTheDeviceAndSilencesSoundWithoutOne) {
  struct Case {
    const char* what;
    Switches before;
    bool device;
    Switches after;
  };
  const Case cases[] = {
      {"without a device both sound switches go off, the animation stays",
       {.AnimationOn = 1, .SoundOn = 1, .MusicOn = 1, .SoundDevicePresent = 1}, false,
       {.AnimationOn = 1, .SoundOn = 0, .MusicOn = 0, .SoundDevicePresent = 0}},
      {"with a device the switches keep their values",
       {.AnimationOn = 0, .SoundOn = 1, .MusicOn = 0, .SoundDevicePresent = 0}, true,
       {.AnimationOn = 0, .SoundOn = 1, .MusicOn = 0, .SoundDevicePresent = 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case data stays const and the call works on a copy.
    Switches s = c.before;
    ApplySoundDevice(s, c.device);
    EXPECT_EQ(Flags(s), Flags(c.after));
  }
}

// Animation always flips. Sound and music flip only with a device present; without one
// CanTurnSwitch is false, yet TurnSwitch still turns a switch that is on to off, never off to on.
TEST(TurnSwitch, FlipsTheClickedSwitchOnlyAndSoundNeedsADevice) {
  constexpr Switches kNoDevice{};
  // Designated initializers leave every unnamed flag at its default, which is off, as kNoDevice
  // built from {} shows.
  constexpr Switches kDevice{.SoundDevicePresent = 1};
  struct Case {
    const char* what;
    Switches before;
    SwitchKind kind;
    bool canTurn;
    Switches after;
  };
  const Case cases[] = {
      {"animation on, with a device", kDevice, SwitchKind::Animation, true,
       {.AnimationOn = 1, .SoundDevicePresent = 1}},
      {"animation on, without a device", kNoDevice, SwitchKind::Animation, true, {.AnimationOn = 1}},
      {"animation off again", {.AnimationOn = 1, .SoundOn = 1, .MusicOn = 1, .SoundDevicePresent = 1},
       SwitchKind::Animation, true, {.AnimationOn = 0, .SoundOn = 1, .MusicOn = 1, .SoundDevicePresent = 1}},
      {"sound effects on", kDevice, SwitchKind::Sound, true, {.SoundOn = 1, .SoundDevicePresent = 1}},
      {"sound effects off again", {.SoundOn = 1, .SoundDevicePresent = 1}, SwitchKind::Sound, true, kDevice},
      {"sound effects stay off without a device", kNoDevice, SwitchKind::Sound, false, kNoDevice},
      {"music on", kDevice, SwitchKind::Music, true, {.MusicOn = 1, .SoundDevicePresent = 1}},
      {"music off again", {.MusicOn = 1, .SoundDevicePresent = 1}, SwitchKind::Music, true, kDevice},
      {"music stays off without a device", kNoDevice, SwitchKind::Music, false, kNoDevice},
      // Switches read from a settings file before the missing device was
      // recorded: a click turns them off, never on.
      {"sound effects left on without a device go off", {.SoundOn = 1, .MusicOn = 1}, SwitchKind::Sound, false,
       {.MusicOn = 1}},
      {"music left on without a device goes off", {.SoundOn = 1, .MusicOn = 1}, SwitchKind::Music, false,
       {.SoundOn = 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Switches s = c.before;
    // CanTurnSwitch is checked on the value from before the click, since TurnSwitch then changes
    // s.
    EXPECT_EQ(CanTurnSwitch(s, c.kind), c.canTurn);
    TurnSwitch(s, c.kind);
    EXPECT_EQ(Flags(s), Flags(c.after));
  }
}

}  // namespace
}  // namespace turvel
