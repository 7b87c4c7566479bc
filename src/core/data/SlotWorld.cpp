/*
 * Keeps each save slot's world file beside the slot in "Saves", and moves it between disk and the
 * game's current world (`CurrentWorldFile`, `SetCurrentWorld`). A save calls `NoteSlotWorld`
 * first, then `WriteSlotWorld`, and calls `RestoreSlotWorld` when a later step fails. A load calls
 * `LoadSlotWorld`.
 */
#include "data/SlotWorld.h"

#include <span>
#include <system_error>

#include "data/SafeFile.h"

namespace turvel {

namespace fs = std::filesystem;

fs::path SlotWorldPath(const fs::path& base, int slot) { return base / "Saves" / (std::to_string(slot) + ".world"); }

SlotWorldBefore NoteSlotWorld(const fs::path& base, int slot) {
  SlotWorldBefore before;
  FileStart start;
  // The old bytes are kept only when `ReadFileStart`'s answer tests false. Otherwise `Bytes` stays
  // empty, so a restore removes the file.
  if (!ReadFileStart(SlotWorldPath(base, slot), kWorldFileLimit, start)) before.Bytes = std::move(start.Bytes);
  return before;
}

std::optional<std::string> WriteSlotWorld(const fs::path& base, int slot) {
  const fs::path file = SlotWorldPath(base, slot);
  const auto world = CurrentWorldFile();
  if (!world) {
    // Only the name goes: a link standing there is removed, never what it points to.
    std::error_code error;
    fs::remove(file, error);
    if (error) return file.string() + ": " + error.message();
    return std::nullopt;
  }
  const std::string text = WorldText(*world);
  return ReplaceFile(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void RestoreSlotWorld(const fs::path& base, int slot, const SlotWorldBefore& before) {
  const fs::path file = SlotWorldPath(base, slot);
  if (before.Bytes) {
    // Restoring is best effort, and its outcome is not reported.
    ReplaceFile(file, *before.Bytes);
  } else {
    std::error_code ignored;
    fs::remove(file, ignored);
  }
}

WorldReading LoadSlotWorld(const fs::path& base, int slot) {
  const fs::path file = SlotWorldPath(base, slot);
  std::error_code error;
  // `symlink_status` counts a dangling link as present, so `ReadWorldFile` reports it instead of
  // the game falling back to the built-in world without a word.
  const bool present = fs::exists(fs::symlink_status(file, error));
  if (!present) {
    // No file means the built-in world and an empty reading.
    SetCurrentWorld(nullptr);
    return {};
  }
  WorldReading reading = ReadWorldFile(file);
  SetCurrentWorld(reading.Names);
  return reading;
}

}  // namespace turvel
