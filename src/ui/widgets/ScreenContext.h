// What every screen is handed: the game, the switches, the sound, the message
// screen, the directory of the other screens and the folder the game keeps its files in.
#pragma once

#include <filesystem>

#include "data/GameState.h"
#include "data/MessageCodes.h"
#include "data/Translatable.h"
#include "shell/Switches.h"

namespace turvel {

class MessagePresenter;
class ScreenDirectory;
class SoundInterface;

/// Created once by the main menu (or a test) and lent to every screen it opens.
struct ScreenContext {
  GameState& Game;                  ///< the game in progress
  Switches& GameSwitches;           ///< animation, sound effects, music and the sound device
  SoundInterface& Sound;            ///< effects and music
  std::filesystem::path Folder;     ///< the working folder: Saves/ and Turvel.ini live below it
  MessagePresenter* MessageScreen = nullptr;  ///< the message screen, set once it is created
  ScreenDirectory* Screens = nullptr;  ///< how a screen opens another; none: nothing opens

  /// Shows the message screen for `code` and returns when it is closed;
  /// kMessageNone (the action was carried out) and kMessageNothingDone show nothing.
  void ShowMessage(MessageCode code) const;
  /// The same with the reason on the message's second line.
  void ShowMessage(MessageCode code, const TextPattern& reason) const;
};

}  // namespace turvel
