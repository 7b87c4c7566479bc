// The season engine's screens in the game window: messages on the message screen.
#pragma once

#include "season/HeadlessUi.h"

namespace turvel {

class SoundInterface;
class TfmError;

/// Plays a week for the main menu's next-round button. The message screen is
/// shown for every message; the round, cup and season-end screens are not
/// built yet, so their game logic runs as it does without windows, and the
/// user's match keeps its quick score as with animation off.
class QtGameUi : public HeadlessUi {
 public:
  QtGameUi(GameState& state, SoundInterface& sound, TfmError& messageScreen);

  void PlaySound(std::string_view name) override;
  void ShowMessage(int messageCode) override;

 private:
  SoundInterface& sound_;   ///< effects and music
  TfmError& messageScreen_; ///< the message screen
};

}  // namespace turvel
