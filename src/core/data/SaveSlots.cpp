/*
 * Saves, loads and lists the game's save slots, each a fixed-size state image at
 * base/Saves/<slot>.sav with a slot world file beside it. SaveGame stamps the live state with its
 * title, then works on a copy: it adds the time, holds values at their bounds, turns the copy into
 * an image, writes the world and then replaces the slot file. Loading checks the image before it
 * touches the state, then loads the world. Failures come back as message codes, and the optional
 * FileFault gets the details, which FileFaultText turns into a line for the player.
 */
#include "data/SaveSlots.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "data/Cp1251.h"
#include "data/MessageCodes.h"
#include "data/SafeFile.h"
#include "data/SlotWorld.h"

namespace turvel {
namespace {

namespace fs = std::filesystem;

// The round just past the season's last one, the final round CanSaveOnRound allows.
constexpr int kLastRound = kRoundsPerSeason + 1;

/// Reads the first 33,280 bytes of a slot file; nothing, or why they are not there.
std::optional<std::string> ReadSlotImage(const fs::path& file, StateImage& image, FileFault* fault = nullptr) {
  FileStart start;
  if (auto refusal = ReadFileStart(file, kStateImageSize, start, fault)) return refusal;
  // ReadFileStart never yields more than kStateImageSize bytes, so a longer file is read by its
  // first image's worth and only a shorter one is refused, as kShort with Errno 0.
  if (start.Bytes.size() != kStateImageSize) {
    std::string detail = file.string() + ": shorter than " + std::to_string(kStateImageSize) + " bytes";
    if (fault != nullptr) *fault = {FileProblem::kShort, 0, detail};
    return detail;
  }
  std::copy(start.Bytes.begin(), start.Bytes.end(), image.begin());
  return std::nullopt;
}

}  // namespace

fs::path SlotPath(const fs::path& base, int slot) { return base / "Saves" / (std::to_string(slot) + ".sav"); }

std::optional<std::string> ReadStateImageFile(const fs::path& file, StateImage& image, FileFault* fault) {
  // Unlike ReadSlotImage alone, which the listing and HasUnsavedWeeks use, loading also runs the
  // content check, so a listed slot can still fail to load as kDamaged.
  if (auto refusal = ReadSlotImage(file, image, fault)) return refusal;
  if (auto damage = FindStateImageFault(image)) {
    std::string detail = file.string() + ": damaged save image: " + *damage;
    if (fault != nullptr) *fault = {FileProblem::kDamaged, 0, detail};
    return detail;
  }
  return std::nullopt;
}

std::string SavedAtText(const std::tm& localTime) {
  char text[64];
  // strftime returns 0 when the text does not fit the 64 bytes, which gives an empty stamp; the
  // result is then cut to kSavedAtLength.
  const std::size_t length = std::strftime(text, sizeof text, "%d.%m.%Y  %H:%M:%S", &localTime);
  return Utf8Left(std::string_view(text, length), kSavedAtLength);
}

std::string SavedAtNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return SavedAtText(local);
}

MessageCode SaveGame(GameState& state, const fs::path& base, int slot, std::string_view title,
                     std::string_view savedAt, FileFault* fault) {
  // The title goes into the live state, so the game keeps its save name; SavedAt and the
  // bound-clamping reach only the copy, and play goes on with the unclamped values.
  WriteText(state.SaveName, title);

  auto copy = std::make_unique<GameState>(state);
  WriteText(copy->SavedAt, Utf8Left(savedAt, kSavedAtLength));
  // A sale or a purchase since the week's end may have moved a value past its
  // bound; the file holds it at the bound so that the save loads again.
  KeepStateInBounds(*copy);
  auto image = std::make_unique<StateImage>();
  CopyStateToImage(*copy, *image);

  const fs::path file = SlotPath(base, slot);
  std::error_code error;
  // With an error_code this does not throw, and a folder that already exists is no error.
  fs::create_directories(file.parent_path(), error);
  if (error) {
    if (fault != nullptr) {
      // Something that is no folder already stands where the folder should be.
      const FileProblem problem =
          error == std::errc::file_exists ? FileProblem::kNotAFolder : ProblemOfErrno(error.value());
      *fault = {problem, error.value(), file.parent_path().string() + ": cannot make the folder: " + error.message()};
    }
    return kMessageSaveFailed;
  }
  // The world goes first, so that a slot is never replaced without its world;
  // a slot that then fails gets its old world back.
  const SlotWorldBefore worldBefore = NoteSlotWorld(base, slot);
  // A failed world write returns before the slot file is touched, so the old slot stays with its
  // old world.
  if (WriteSlotWorld(base, slot, fault)) return kMessageSaveFailed;
  if (ReplaceFile(file, *image, fault)) {
    // Puts back the world that NoteSlotWorld recorded.
    RestoreSlotWorld(base, slot, worldBefore);
    return kMessageSaveFailed;
  }
  return kMessageNone;
}

MessageCode SaveGame(GameState& state, const fs::path& base, int slot, std::string_view title, FileFault* fault) {
  return SaveGame(state, base, slot, title, SavedAtNow(), fault);
}

MessageCode LoadGame(GameState& state, const fs::path& base, int slot, FileFault* fault, std::string* worldFaults) {
  auto image = std::make_unique<StateImage>();
  // On a failed read the state is left untouched: the copy into it comes only after the image
  // passes its check.
  if (ReadStateImageFile(SlotPath(base, slot), *image, fault)) return kMessageLoadFailed;
  CopyImageToState(*image, state);
  const WorldReading world = LoadSlotWorld(base, slot);
  // A world that cannot be read still leaves the loaded state in place; the caller gets
  // kMessageWorldUnreadable, and `fault` is not filled.
  if (world.Faults.empty()) return kMessageNone;
  if (worldFaults != nullptr) *worldFaults = FaultsText(SlotWorldPath(base, slot), world);
  return kMessageWorldUnreadable;
}

std::array<std::optional<SlotListing>, kSaveSlotCount> ListSaveSlots(const fs::path& base) {
  std::array<std::optional<SlotListing>, kSaveSlotCount> listing;
  auto image = std::make_unique<StateImage>();
  auto state = std::make_unique<GameState>();
  // Slot n goes to index n-1; a missing or short file leaves that entry empty. The two buffers are
  // reused for every slot.
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
    if (ReadSlotImage(SlotPath(base, slot), *image)) continue;
    CopyImageToState(*image, *state);
    listing[static_cast<std::size_t>(slot - 1)] = SlotListing{ReadText(state->SaveName), ReadText(state->SavedAt)};
  }
  return listing;
}

TextPattern FileFaultText(const FileFault& fault) {
  auto text = [](std::string_view marked) { return PlainText("SaveSlots", marked); };
  switch (fault.Problem) {
    case FileProblem::kNoSpace: return text(Translatable("SaveSlots", "На диске нет места."));
    case FileProblem::kReadOnlyDisk: return text(Translatable("SaveSlots", "Диск открыт только для чтения."));
    case FileProblem::kNoPermission: return text(Translatable("SaveSlots", "Нет прав на доступ к файлу."));
    case FileProblem::kWriteProtected: return text(Translatable("SaveSlots", "Файл игры защищён от записи."));
    case FileProblem::kLink: return text(Translatable("SaveSlots", "На месте файла игры ссылка."));
    case FileProblem::kFolder: return text(Translatable("SaveSlots", "На месте файла игры папка."));
    case FileProblem::kNotRegular: return text(Translatable("SaveSlots", "На месте файла игры не файл."));
    case FileProblem::kMissing: return text(Translatable("SaveSlots", "Файла игры нет."));
    case FileProblem::kNotAFolder: return text(Translatable("SaveSlots", "Saves — не папка."));
    case FileProblem::kTooLarge: return text(Translatable("SaveSlots", "Файл больше, чем позволено."));
    case FileProblem::kShort: return text(Translatable("SaveSlots", "Файл игры обрезан."));
    case FileProblem::kDamaged: return text(Translatable("SaveSlots", "Файл игры повреждён."));
    case FileProblem::kOther: break;
  }
  // kOther, and any other value, gives the system's error number as %1.
  return {"SaveSlots", Translatable("SaveSlots", "Ошибка системы номер %1."), {{std::to_string(fault.Errno)}}};
}

bool AtNewGameStart(const GameState& state) {
  return state.SeasonYear == kFirstSeasonYear && state.CurrentRound <= 1;
}

bool HasUnsavedWeeks(const GameState& state, const fs::path& base) {
  // A game at its very start has nothing to lose.
  if (AtNewGameStart(state)) return false;
  auto slotImage = std::make_unique<StateImage>();
  auto asSaved = std::make_unique<GameState>();
  auto gameImage = std::make_unique<StateImage>();
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
    if (ReadSlotImage(SlotPath(base, slot), *slotImage)) continue;
    CopyImageToState(*slotImage, *asSaved);
    // The game as a save into this slot would have written it.
    const auto savedAt = asSaved->SavedAt;
    *asSaved = state;
    asSaved->SavedAt = savedAt;
    KeepStateInBounds(*asSaved);
    CopyStateToImage(*asSaved, *gameImage);
    // One matching slot is enough. The result is true when no slot matches, and also when no slot
    // can be read.
    if (*gameImage == *slotImage) return false;
  }
  return true;
}

bool CanSaveOnRound(int currentRound) {
  // Saving is allowed only on rounds 1, 10, 20 and 30, and on the round past the season's end.
  return currentRound == 1 || currentRound == 10 || currentRound == 20 || currentRound == 30 ||
         currentRound == kLastRound;
}

}  // namespace turvel
