// The context a screen test lends its screens: the game under test, a sound
// that records its requests, switches at their defaults, a message screen and
// a directory that records the other screens asked for.
#pragma once

#include <filesystem>

#include "FakeSound.h"
#include "RecordingDirectory.h"
#include "season/uError.h"
#include "shell/Switches.h"
#include "widgets/ScreenContext.h"

namespace turvel {

struct TestContext {
  /// Screens over `game`; the game's files go below `folder`.
  explicit TestContext(GameState& game, std::filesystem::path folder = {})
      : context{game, switches, sound, std::move(folder), screens}, message(context) {
    screens.MessageScreen = &message;
  }

  FakeSound sound;               ///< what the screens asked to play
  Switches switches;             ///< animation, sound and music switches
  RecordingDirectory screens;    ///< what the screens asked to open
  ScreenContext context;         ///< lent to the screens under test
  TfmError message;              ///< the message screen the directory shows
};

}  // namespace turvel
