// A new game: the first round of season 2001 for the club in UserTeam.
#pragma once

#include "data/GameState.h"

namespace turvel {

/// The TeamSlot a game starts with unless the player chooses another club:
/// at program start, "Новая игра", bankruptcy, firing and the end of the last season.
constexpr int kDefaultUserTeam = 20;

/// Number of skill values a player of club c draws from: 68 - 0.95 c,
/// rounded half to even. Skills of club c lie in 11..N(c)+10.
int SkillRange(int clubId);

/// Sets up the whole state for the club in `state.UserTeam`, which the caller
/// sets first. Every field but `SavedAt` and the tail of `SaveName` is written;
/// the game's world becomes the one new games start in (`StartNewGameWorld`).
void NewGame(GameState& state);

/// A new game for the club of slot `kDefaultUserTeam`.
void StartDefaultNewGame(GameState& state);

}  // namespace turvel
