// The season engine's screens in the game window.
#pragma once

#include "season/GameUi.h"

class QWidget;

namespace turvel {

class TfmGamePlay;
class TfmKubokPlay;
class TfmResultsSeason;
struct MatchState;
struct ScreenContext;

/// The windows a week opens besides the message screen, owned by the main menu.
struct SeasonScreens {
  TfmGamePlay& RoundResults;      ///< the round-results screen
  TfmKubokPlay& CupRound;         ///< the cup round screen
  TfmResultsSeason& SeasonEnd;    ///< the season-end screen
};

/// Plays a week for the main menu's next-round button: messages, the cup
/// round, the round results and the season end each open their screen
/// modally, and the user's match is shown in the live match window.
class QtGameUi : public GameUi {
 public:
  /// `match` is the program's one live-match state; the match window opens over `parent`.
  QtGameUi(ScreenContext& context, const SeasonScreens& screens, MatchState& match, QWidget* parent);

  void PlaySound(std::string_view name) override;
  void ShowMessage(MessageCode messageCode) override;
  void ShowCupRound() override;
  void ShowRoundResults() override;
  void ShowSeasonEnd() override;
  /// The live match window; afterwards the round screen stops its tune.
  LiveMatchResult PlayUserMatch(const UserMatch& match) override;

 private:
  ScreenContext& context_;  ///< the game, sound, switches and message screen
  SeasonScreens screens_;   ///< the screens the week opens
  MatchState& match_;       ///< the live match
  QWidget* parent_;         ///< the window the match window opens over
};

}  // namespace turvel
