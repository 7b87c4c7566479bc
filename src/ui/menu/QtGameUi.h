// The season engine's screens in the game window.
#pragma once

#include "season/GameUi.h"

namespace turvel {

struct ScreenContext;

/// Plays a week for the main menu's next-round button: messages, the cup
/// round, the round results, the season end and the user's match each open
/// their screen modally through the screen directory.
class QtGameUi : public GameUi {
 public:
  explicit QtGameUi(ScreenContext& context) : context_(context) {}

  void PlaySound(std::string_view name) override;
  void ShowMessage(MessageCode messageCode) override;
  void ShowCupRound() override;
  void ShowRoundResults() override;
  void ShowSeasonEnd() override;
  /// The live match window; afterwards the round screen stops its tune.
  LiveMatchResult PlayUserMatch(const UserMatch& match) override;

 private:
  ScreenContext& context_;  ///< the game, sound and screen directory
};

}  // namespace turvel
