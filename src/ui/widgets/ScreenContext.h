// What every screen is handed: the game, the switches, the sound, the folder
// the game keeps its files in, and the directory of the other screens.
#pragma once

#include <filesystem>

#include "data/GameState.h"
#include "data/MessageCodes.h"
#include "data/Translatable.h"
#include "shell/Switches.h"

namespace turvel {

class ScreenDirectory;
class SoundInterface;

/// Made once with the screen directory (or by a test) and lent to every screen.
struct ScreenContext {
  GameState& Game;                  ///< the game in progress
  Switches& GameSwitches;           ///< animation, sound effects, music and the sound device
  SoundInterface& Sound;            ///< effects and music
  std::filesystem::path Folder;     ///< the working folder: Saves/ and Turvel.ini live below it
  ScreenDirectory& Screens;         ///< how a screen opens another, the message screen included

  /// Shows the message screen for `code` and returns when it is closed;
  /// kMessageNone (the action was carried out) and kMessageNothingDone show nothing.
  void ShowMessage(MessageCode code) const { ShowMessage(code, {}); }
  /// The same with the reason on the message's second line.
  void ShowMessage(MessageCode code, const TextPattern& reason) const;
};

}  // namespace turvel
