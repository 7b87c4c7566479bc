// Save slots: six files "Saves/<n>.sav", each one byte image of the game
// state, and the check a loaded image passes before it replaces the game.
#pragma once

#include <array>
#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/GameState.h"
#include "data/MessageCodes.h"
#include "data/SafeFile.h"
#include "data/StateCheck.h"
#include "data/Translatable.h"

namespace turvel {

constexpr int kSaveSlotCount = 6;          ///< slots 1..6
constexpr std::size_t kSavedAtLength = 30;  ///< characters kept of the save time text

/// The file of slot n (1..6): `base`/Saves/<n>.sav.
std::filesystem::path SlotPath(const std::filesystem::path& base, int slot);

/// Reads and checks a save file: it must be a regular file, its first 33,280
/// bytes (a longer file's rest is never read) must be there and form a sound
/// image. Nothing on success, else a one-line description of the fault,
/// which `fault` (when given) gets too, with what went wrong.
std::optional<std::string> ReadStateImageFile(const std::filesystem::path& file, StateImage& image,
                                              FileFault* fault = nullptr);

/// The save time as "dd.mm.yyyy  hh:mm:ss" (date, two blanks, time), at most 30 characters.
std::string SavedAtText(const std::tm& localTime);
/// `SavedAtText` of the present local time.
std::string SavedAtNow();

/// Saves into slot n: the title (cut to 28 characters) goes into `SaveName`
/// of the game first; the file image alone carries `savedAt`, and holds every
/// bounded value within its bound (`KeepStateInBounds`). The "Saves" folder is
/// made when missing; the slot is replaced through `ReplaceFile`, so a failed
/// save leaves the old file whole and nothing outside the slot is written.
/// A slot file without write permission, or one that is not a regular file,
/// is left alone. The game's world goes beside the slot (`WriteSlotWorld`)
/// before the slot is replaced. kMessageNone, or kMessageSaveFailed on any
/// failure, whose cause `fault` (when given) gets.
MessageCode SaveGame(GameState& state, const std::filesystem::path& base, int slot, std::string_view title,
                     std::string_view savedAt, FileFault* fault = nullptr);
/// `SaveGame` stamped with the present time.
MessageCode SaveGame(GameState& state, const std::filesystem::path& base, int slot, std::string_view title,
                     FileFault* fault = nullptr);

/// Loads slot n over the game when the file holds a sound image: kMessageNone,
/// or kMessageLoadFailed with the game untouched, whose cause `fault` (when
/// given) gets. The world kept beside the slot becomes the game's world
/// (`LoadSlotWorld`); when it cannot be read the game is loaded all the same,
/// in the built-in world, `worldFaults` (when given) gets every fault, a line
/// each, and the answer is kMessageWorldUnreadable.
MessageCode LoadGame(GameState& state, const std::filesystem::path& base, int slot, FileFault* fault = nullptr,
                     std::string* worldFaults = nullptr);

/// Why a save or load failed, in the player's words (context "SaveSlots"),
/// never the system's own: a line for the message screen.
TextPattern FileFaultText(const FileFault& fault);

/// What the save screen lists for a slot whose file can be read.
struct SlotListing {
  std::string SaveName;  ///< the title of the saved game
  std::string SavedAt;   ///< when it was saved
};
/// Slots 1..6 (index 0..5); a missing or unreadable file, or anything but a
/// regular file, lists nothing.
std::array<std::optional<SlotListing>, kSaveSlotCount> ListSaveSlots(const std::filesystem::path& base);

/// True when the game stands where every new game starts: the first round of
/// its first season. Once a week has been played only a new game (after
/// bankruptcy, firing or the last season's end) brings it back there.
bool AtNewGameStart(const GameState& state);

/// True when the game has played weeks that no save slot holds, which a new
/// game would lose: it is past the start of a new game, and no
/// slot's image is this game as it stands (the save time aside, and with the
/// values a save keeps within their bounds as the save keeps them).
bool HasUnsavedWeeks(const GameState& state, const std::filesystem::path& base);

/// The direction the save screen is opened in (`SaveLoadMode`).
enum class SaveLoadMode { Save = 1, Load = 2 };
/// "Сохранение игры" or "Загрузка игры" (context "SaveSlots").
constexpr std::string_view SaveLoadHeading(SaveLoadMode mode) {
  return mode == SaveLoadMode::Save ? Translatable("SaveSlots", "Сохранение игры")
                                    : Translatable("SaveSlots", "Загрузка игры");
}

/// Whether the options screen offers "Сохранить игру": on rounds 1, 10, 20, 30 and 31 only.
bool CanSaveOnRound(int currentRound);

}  // namespace turvel
