#include "data/SaveSlots.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "data/Cp1251.h"
#include "data/MessageCodes.h"
#include "data/SafeFile.h"

namespace turvel {
namespace {

namespace fs = std::filesystem;

constexpr int kLastRound = kRoundsPerSeason + 1;

/// Reads the first 33,280 bytes of a slot file; nothing, or why they are not there.
std::optional<std::string> ReadSlotImage(const fs::path& file, StateImage& image) {
  FileStart start;
  if (auto refusal = ReadFileStart(file, kStateImageSize, start)) return refusal;
  if (start.Bytes.size() != kStateImageSize) {
    return file.string() + ": shorter than " + std::to_string(kStateImageSize) + " bytes";
  }
  std::copy(start.Bytes.begin(), start.Bytes.end(), image.begin());
  return std::nullopt;
}

}  // namespace

fs::path SlotPath(const fs::path& base, int slot) { return base / "Saves" / (std::to_string(slot) + ".sav"); }

std::optional<std::string> ReadStateImageFile(const fs::path& file, StateImage& image) {
  if (auto refusal = ReadSlotImage(file, image)) return refusal;
  if (auto fault = FindStateImageFault(image)) return file.string() + ": damaged save image: " + *fault;
  return std::nullopt;
}

std::string SavedAtText(const std::tm& localTime) {
  char text[64];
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
                     std::string_view savedAt) {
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
  fs::create_directories(file.parent_path(), error);
  if (error) return kMessageSaveFailed;
  return ReplaceFile(file, *image) ? kMessageSaveFailed : kMessageNone;
}

MessageCode SaveGame(GameState& state, const fs::path& base, int slot, std::string_view title) {
  return SaveGame(state, base, slot, title, SavedAtNow());
}

MessageCode LoadGame(GameState& state, const fs::path& base, int slot) {
  auto image = std::make_unique<StateImage>();
  if (ReadStateImageFile(SlotPath(base, slot), *image)) return kMessageLoadFailed;
  CopyImageToState(*image, state);
  return kMessageNone;
}

std::array<std::optional<SlotListing>, kSaveSlotCount> ListSaveSlots(const fs::path& base) {
  std::array<std::optional<SlotListing>, kSaveSlotCount> listing;
  auto image = std::make_unique<StateImage>();
  auto state = std::make_unique<GameState>();
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
    if (ReadSlotImage(SlotPath(base, slot), *image)) continue;
    CopyImageToState(*image, *state);
    listing[static_cast<std::size_t>(slot - 1)] = SlotListing{ReadText(state->SaveName), ReadText(state->SavedAt)};
  }
  return listing;
}

bool HasUnsavedWeeks(const GameState& state, const fs::path& base) {
  if (state.SeasonYear == kFirstSeasonYear && state.CurrentRound <= 1) return false;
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
    if (*gameImage == *slotImage) return false;
  }
  return true;
}

bool CanSaveOnRound(int currentRound) {
  return currentRound == 1 || currentRound == 10 || currentRound == 20 || currentRound == 30 ||
         currentRound == kLastRound;
}

}  // namespace turvel
