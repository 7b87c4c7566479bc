// The world a saved game is played in, kept beside its slot: "Saves/<n>.world"
// holds the world file of a game in a world of its own, so that loading the
// slot shows its names even when the file it was started with has changed or
// gone. A game in the built-in world has none.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/World.h"

namespace turvel {

/// The world file of slot n (1..6): `base`/Saves/<n>.world.
std::filesystem::path SlotWorldPath(const std::filesystem::path& base, int slot);

/// What stood at a slot's world file before a save, so that a save that
/// fails after writing it can put it back.
struct SlotWorldBefore {
  std::optional<std::vector<std::uint8_t>> Bytes;  ///< the old world file; nothing when there was none
};

/// Notes the slot's present world file (a world file is small: kWorldFileLimit at most).
SlotWorldBefore NoteSlotWorld(const std::filesystem::path& base, int slot);

/// Writes the game's world beside slot n through `ReplaceFile`, or, for a game
/// in the built-in world, removes a world file left there by an earlier save.
/// Nothing on success, else a one-line reason.
std::optional<std::string> WriteSlotWorld(const std::filesystem::path& base, int slot);

/// Puts back what `NoteSlotWorld` found, after a save that failed later on.
void RestoreSlotWorld(const std::filesystem::path& base, int slot, const SlotWorldBefore& before);

/// Makes the world kept beside slot n the game's world: the built-in one
/// when there is none. One that cannot be read leaves the game in the
/// built-in world and is answered with its faults.
WorldReading LoadSlotWorld(const std::filesystem::path& base, int slot);

}  // namespace turvel
