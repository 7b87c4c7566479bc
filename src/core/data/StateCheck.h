// The check a game state read from outside passes before the game runs on
// it, and the bounds play keeps every checked value within, so that a game
// the check accepts stays one it accepts however long it is played.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "data/GameState.h"

namespace turvel {

// Bounds far beyond what a real game reaches, which play never crosses:
// `KeepStateInBounds` holds the values at them.
constexpr std::int32_t kCashLimit = 1'000'000'000;  ///< cash lies within -limit..limit
constexpr std::int32_t kMoneyLimit = 10'000'000;    ///< prices, seats and finance cells lie within 0..limit
constexpr std::int32_t kSkillLimit = 9999;          ///< skills lie within 0..limit

/// The first fault of an image that the game could not run on (an index out
/// of range, a player twice in the squads, a broken permutation, a value
/// beyond its bound, ...), or nothing for a sound image.
std::optional<std::string> FindStateImageFault(std::span<const std::uint8_t, kStateImageSize> image);
/// True when `FindStateImageFault` finds nothing.
bool ValidateStateImage(std::span<const std::uint8_t, kStateImageSize> image);

/// Holds the bounded values that play moves (cash, seats, finance cells,
/// skills, prices) at the bounds the check makes; a real game never comes
/// near them, so this changes nothing in one.
void KeepStateInBounds(GameState& state);

}  // namespace turvel
