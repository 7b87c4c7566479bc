// The season engine's screens in the game window.
#pragma once

#include "season/HeadlessUi.h"

namespace turvel {

class SoundInterface;
class TfmError;
class TfmGamePlay;
class TfmKubokPlay;
class TfmResultsSeason;

/// The windows a week opens, owned by the main menu.
struct SeasonScreens {
  TfmError& Message;              ///< the message screen
  TfmGamePlay& RoundResults;      ///< the round-results screen
  TfmKubokPlay& CupRound;         ///< the cup round screen
  TfmResultsSeason& SeasonEnd;    ///< the season-end screen
};

/// Plays a week for the main menu's next-round button: messages, the cup
/// round, the round results and the season end each open their screen
/// modally. The user's match keeps its quick score, as with animation off,
/// until the live match window is wired in.
class QtGameUi : public HeadlessUi {
 public:
  QtGameUi(GameState& state, SoundInterface& sound, const SeasonScreens& screens);

  void PlaySound(std::string_view name) override;
  void ShowMessage(int messageCode) override;
  void ShowCupRound() override;
  void ShowRoundResults() override;
  void ShowSeasonEnd() override;

 private:
  SoundInterface& sound_;   ///< effects and music
  SeasonScreens screens_;   ///< the screens the week opens
};

}  // namespace turvel
