#include "shell/Switches.h"

#include <gtest/gtest.h>

namespace turvel {
namespace {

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
    Switches s = c.before;
    ApplySoundDevice(s, c.device);
    EXPECT_EQ(s.SoundDevicePresent, c.after.SoundDevicePresent);
    EXPECT_EQ(s.SoundOn, c.after.SoundOn);
    EXPECT_EQ(s.MusicOn, c.after.MusicOn);
    EXPECT_EQ(s.AnimationOn, c.after.AnimationOn);
  }
}

/// The field of a switch, read back.
std::uint8_t ValueOf(const Switches& s, SwitchKind kind) {
  switch (kind) {
    case SwitchKind::Animation:
      return s.AnimationOn;
    case SwitchKind::Sound:
      return s.SoundOn;
    case SwitchKind::Music:
      break;
  }
  return s.MusicOn;
}

TEST(TurnSwitch, FlipsTheClickedSwitchAndSoundNeedsADevice) {
  struct Case {
    SwitchKind kind;
    bool device;
    bool canTurn;
    std::uint8_t afterOneClick;   // from off
    std::uint8_t afterTwoClicks;  // back
  };
  const Case cases[] = {
      {SwitchKind::Animation, true, true, 1, 0},  {SwitchKind::Animation, false, true, 1, 0},
      {SwitchKind::Sound, true, true, 1, 0},      {SwitchKind::Sound, false, false, 0, 0},
      {SwitchKind::Music, true, true, 1, 0},      {SwitchKind::Music, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "switch " << static_cast<int>(c.kind) << " device " << c.device);
    Switches s{.SoundDevicePresent = static_cast<std::uint8_t>(c.device ? 1 : 0)};
    EXPECT_EQ(CanTurnSwitch(s, c.kind), c.canTurn);
    TurnSwitch(s, c.kind);
    EXPECT_EQ(ValueOf(s, c.kind), c.afterOneClick);
    // Only the clicked switch moves.
    for (SwitchKind other : {SwitchKind::Animation, SwitchKind::Sound, SwitchKind::Music}) {
      if (other != c.kind) EXPECT_EQ(ValueOf(s, other), 0);
    }
    TurnSwitch(s, c.kind);
    EXPECT_EQ(ValueOf(s, c.kind), c.afterTwoClicks);
  }
}

TEST(TurnSwitch, ASoundSwitchLeftOnWithoutADeviceGoesOff) {
  // A settings file written on a machine with sound, read where there is none
  // before ApplySoundDevice ran: the click turns it off, never on.
  Switches s{.AnimationOn = 0, .SoundOn = 1, .MusicOn = 1, .SoundDevicePresent = 0};
  TurnSwitch(s, SwitchKind::Sound);
  TurnSwitch(s, SwitchKind::Music);
  EXPECT_EQ(s.SoundOn, 0);
  EXPECT_EQ(s.MusicOn, 0);
}

}  // namespace
}  // namespace turvel
