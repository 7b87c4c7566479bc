// The end of a season: what the season-end screen shows and announces, and the
// start of the next season with promotion, relegation and the renumbering of slots.
#pragma once

#include <array>

#include "data/GameState.h"
#include "season/GameUi.h"
#include "season/NewGame.h"

namespace turvel {

/// What the season-end screen shows.
struct SeasonEndView {
  bool NewSeasonOffered;          ///< the link "Начать новый сезон" is shown
  bool LastSeason;                ///< the 2011 season ended: closing the screen starts a new game
  std::array<int, 5> Leaders;     ///< slots at positions 1, 2, 3 (top league) and 17, 18 (first league)
  std::array<int, 3> Outsiders;   ///< slots at positions 15, 16 (top league) and 32 (first league)
  int CupWinner;                  ///< slot of the winner of the final
};

/// Runs when the screen is shown.
SeasonEndView ShowSeasonEnd(const GameState& state);
/// Runs when the screen first becomes active: the champion, fired and game-over messages.
void ActivateSeasonEnd(GameState& state, GameUi& ui);
/// The close button: a user whose club finished last in the first league is
/// fired and a new game starts with slot 20.
void CloseSeasonEndByButton(GameState& state);
/// Runs whenever the screen closes: after the last season a new game starts with slot 20.
void SeasonEndClosed(GameState& state, const SeasonEndView& view);

/// The link "Начать новый сезон": records the season in the club histories,
/// promotes and relegates, renumbers the slots, pays the season bonus, ages the
/// players and resets the tables, statistics and cup for the next season.
void StartNewSeason(GameState& state);

}  // namespace turvel
