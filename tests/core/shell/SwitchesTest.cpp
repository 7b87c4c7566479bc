#include "shell/Switches.h"

#include <gtest/gtest.h>

namespace turvel {
namespace {

TEST(ApplySoundDevice, WithoutDeviceBothSoundSwitchesGoOffAndAnimationStays) {
  Switches s{.AnimationOn = 1, .SoundOn = 1, .MusicOn = 1, .SoundDevicePresent = 1};
  ApplySoundDevice(s, false);
  EXPECT_EQ(s.SoundDevicePresent, 0);
  EXPECT_EQ(s.SoundOn, 0);
  EXPECT_EQ(s.MusicOn, 0);
  EXPECT_EQ(s.AnimationOn, 1);
}

TEST(ApplySoundDevice, WithDeviceTheSwitchesKeepTheirValues) {
  Switches s{.AnimationOn = 0, .SoundOn = 1, .MusicOn = 0, .SoundDevicePresent = 0};
  ApplySoundDevice(s, true);
  EXPECT_EQ(s.SoundDevicePresent, 1);
  EXPECT_EQ(s.SoundOn, 1);
  EXPECT_EQ(s.MusicOn, 0);
}

}  // namespace
}  // namespace turvel
