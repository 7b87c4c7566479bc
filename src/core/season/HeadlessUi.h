// The season engine's screens without windows, for the command-line tool and
// the tests: each screen runs its game logic, the user's match keeps its quick
// score (as the live window does with animation off), and every message shown
// is recorded.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "season/GameUi.h"
#include "season/LeagueRound.h"

namespace turvel {

/// A message the message screen showed.
struct ShownMessage {
  int Code;                          ///< the MessageCode
  std::array<std::string, 3> Lines;  ///< its three lines as shown
};

class HeadlessUi : public GameUi {
 public:
  explicit HeadlessUi(GameState& state) : state_(state) {}

  void PlaySound(std::string_view name) override;
  void ShowMessage(MessageCode messageCode) override;
  void ShowCupRound() override;
  void ShowRoundResults() override;
  /// Shows, activates, then follows the link "Начать новый сезон" when it is
  /// offered and `StartsNewSeason` is set, else presses the close button.
  void ShowSeasonEnd() override;
  /// Returns the quick score at minute 90, as the window does without animation.
  LiveMatchResult PlayUserMatch(const UserMatch& match) override;

  bool StartsNewSeason = true;         ///< what the season-end screen does when it may start the next season
  std::vector<ShownMessage> Messages;  ///< every message shown, in order
  std::vector<UserMatch> UserMatches;  ///< every match handed to the live window, in order
  RoundMatches LastRound{};            ///< the matches of the last league round played

 protected:
  GameState& state_;  ///< the game the screens work on
};

}  // namespace turvel
