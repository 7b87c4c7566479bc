#include "shell/Switches.h"

namespace turvel {

Switches& GameSwitches() {
  static Switches switches;
  return switches;
}

void ApplySoundDevice(Switches& switches, bool devicePresent) {
  switches.SoundDevicePresent = devicePresent ? 1 : 0;
  if (!devicePresent) {
    switches.SoundOn = 0;
    switches.MusicOn = 0;
  }
}

}  // namespace turvel
