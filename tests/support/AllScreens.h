// Every screen of the game over one game, as the main menu makes them, with
// a sound that records and switches at their defaults.
#pragma once

#include <filesystem>

#include "FakeSound.h"
#include "menu/ScreenSet.h"
#include "shell/Switches.h"

namespace turvel {

struct AllScreens {
  /// The screens show `game`; its files go below `folder`.
  explicit AllScreens(GameState& game, std::filesystem::path folder = {})
      : screens(game, switches, sound, std::move(folder), nullptr) {}

  FakeSound sound;    ///< what the screens asked to play
  Switches switches;  ///< animation, sound and music switches
  ScreenSet screens;  ///< every screen, and the directory they open each other through
};

}  // namespace turvel
