// The context a screen test lends its screens: the game under test, a sound
// that records its requests, switches at their defaults and a message screen,
// as the main menu lends them in the game.
#pragma once

#include <filesystem>

#include "FakeSound.h"
#include "season/uError.h"
#include "shell/Switches.h"
#include "widgets/ScreenContext.h"

namespace turvel {

struct TestContext {
  /// Screens over `game`; the game's files go below `folder`.
  explicit TestContext(GameState& game, std::filesystem::path folder = {})
      : context{game, switches, sound, std::move(folder)}, message(context) {
    context.MessageScreen = &message;
  }

  FakeSound sound;        ///< what the screens asked to play
  Switches switches;      ///< animation, sound and music switches
  ScreenContext context;  ///< lent to the screens under test
  TfmError message;       ///< the message screen the context shows
};

}  // namespace turvel
