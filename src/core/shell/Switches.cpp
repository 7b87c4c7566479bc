/*
 * Keeps the process-wide switches and their rules. A missing sound device forces sound and music
 * off and stops them from being turned on.
 */
#include "shell/Switches.h"

namespace turvel {
namespace {

/// The field that keeps a switch.
std::uint8_t& SwitchValue(Switches& switches, SwitchKind kind) {
  // Music breaks out to the return after the switch, so every path, including any other enum
  // value, yields MusicOn.
  switch (kind) {
    case SwitchKind::Animation:
      return switches.AnimationOn;
    case SwitchKind::Sound:
      return switches.SoundOn;
    case SwitchKind::Music:
      break;
  }
  return switches.MusicOn;
}

}  // namespace

Switches& GameSwitches() {
  static Switches switches;
  return switches;
}

// A present device only sets the flag; it never turns sound or music back on.
void ApplySoundDevice(Switches& switches, bool devicePresent) {
  switches.SoundDevicePresent = devicePresent ? 1 : 0;
  if (!devicePresent) {
    switches.SoundOn = 0;
    switches.MusicOn = 0;
  }
}

bool CanTurnSwitch(const Switches& switches, SwitchKind kind) {
  return kind == SwitchKind::Animation || switches.SoundDevicePresent != 0;
}

void TurnSwitch(Switches& switches, SwitchKind kind) {
  std::uint8_t& value = SwitchValue(switches, kind);
  // A switch that is on always goes off. One that is off goes on only when allowed, so Sound
  // without a device stays 0.
  value = value != 0 || !CanTurnSwitch(switches, kind) ? 0 : 1;
}

}  // namespace turvel
