// The modal screens the season engine opens, as the game logic sees them. The
// Qt layer implements this with its windows; HeadlessUi plays without any.
#pragma once

#include <string_view>

#include "data/MessageCodes.h"
#include "season/QuickResult.h"

namespace turvel {

/// The user's match as a round screen hands it to the live match window.
struct UserMatch {
  int HomeSlot;  ///< TeamSlot of the home side (TeamA of a cup tie)
  int AwaySlot;  ///< TeamSlot of the away side (TeamB of a cup tie)
  Score Quick;   ///< the quick result the round screen already computed
  bool Cup;      ///< true for a cup tie: the window plays on until a side leads
};

/// What the live match window hands back when it has closed.
struct LiveMatchResult {
  Score Final;  ///< the window's final score; equals Quick when animation is off
  int Minute;   ///< the match minute reached; 90 when watched to the end or not animated
};

/// The screens the round driver and the round screens open, each modal: the
/// call returns when the screen has closed. Each screen runs the core procedure
/// named below when shown, so the game state changes exactly as in the game.
class GameUi {
 public:
  virtual ~GameUi() = default;

  /// A sound effect ("Click", ...).
  virtual void PlaySound(std::string_view name) = 0;
  /// The message screen for a code; it runs OpenMessage when shown.
  virtual void ShowMessage(MessageCode messageCode) = 0;
  /// The cup round screen; it runs PlayCupRound when shown.
  virtual void ShowCupRound() = 0;
  /// The round-results screen; it runs PlayLeagueRound when shown and
  /// CloseRoundResults when closed.
  virtual void ShowRoundResults() = 0;
  /// The season-end screen: ShowSeasonEnd when shown, ActivateSeasonEnd when
  /// activated, then either the link (StartNewSeason) or the close button
  /// (CloseSeasonEndByButton), and SeasonEndClosed when it closes.
  virtual void ShowSeasonEnd() = 0;
  /// The live match window for the user's league match or cup tie.
  virtual LiveMatchResult PlayUserMatch(const UserMatch& match) = 0;
};

}  // namespace turvel
