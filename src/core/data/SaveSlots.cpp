#include "data/SaveSlots.h"

#include <unistd.h>

#include <bitset>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#include "data/Cp1251.h"
#include "data/MessageCodes.h"

namespace turvel {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kCashLimit = 1'000'000'000;  ///< cash beyond this (either sign) is not from a real game
constexpr std::int32_t kMoneyLimit = 10'000'000;    ///< prices, seats and finance cells of a real game stay below
constexpr std::int32_t kSkillLimit = 9999;          ///< skills drift above 99 only slowly
constexpr int kLastRound = kRoundsPerSeason + 1;

/// First and last tie of each cup stage, and the league round after which it is drawn
/// (0: drawn with the season).
struct CupStageTies {
  int First, Last, DrawnAfterRound;
};
constexpr std::array<CupStageTies, 5> kCupStages = {{{1, 16, 0}, {17, 24, 6}, {25, 28, 11}, {29, 30, 16}, {31, 31, 21}}};

bool InRange(long long value, long long low, long long high) { return value >= low && value <= high; }

/// The first fault of a state read from outside, or an empty text.
std::string FaultOf(const GameState& s) {
  auto at = [](const char* field, int index) { return std::string(field) + "[" + std::to_string(index) + "]"; };

  if (!InRange(s.CurrentRound, 1, kLastRound)) return "CurrentRound out of range";
  if (!InRange(s.SeasonYear, kFirstSeasonYear, kLastSeasonYear)) return "SeasonYear out of range";
  if (!InRange(s.UserTeam, 1, kClubCount)) return "UserTeam out of range";
  if (s.SellScreenUsed > 1) return "SellScreenUsed is not 0 or 1";
  if (s.HomeClubChosen > 1) return "HomeClubChosen is not 0 or 1";
  if (s.SavedAt.Length > s.SavedAt.Capacity()) return "SavedAt too long";
  if (s.SaveName.Length > s.SaveName.Capacity()) return "SaveName too long";
  if (!InRange(s.Cash, -kCashLimit, kCashLimit)) return "Cash out of range";
  if (!InRange(s.PitchQuality, 0, 99)) return "PitchQuality out of range";
  if (!InRange(s.StadiumSeats, 0, kMoneyLimit)) return "StadiumSeats out of range";
  for (int g = 0; g < kFinanceCategoryCount; ++g) {
    const FinanceLine& line = s.Finance[static_cast<std::size_t>(g)];
    if (!InRange(line.Income, 0, kMoneyLimit) || !InRange(line.Expense, 0, kMoneyLimit)) return at("Finance", g);
  }

  std::bitset<kClubCount + 1> clubSeen;
  for (int slot = 1; slot <= kClubCount; ++slot) {
    const SlotEntry& entry = s.Slots[slot];
    if (entry.SlotKey != slot) return at("Slots.SlotKey", slot);
    if (!InRange(entry.ClubId, 1, kClubCount) || clubSeen[entry.ClubId]) return at("Slots.ClubId", slot);
    clubSeen[entry.ClubId] = true;
    if (s.Tactic[slot] > kTacticFortress) return at("Tactic", slot);
  }

  std::bitset<kClubCount + 1> standingSeen;
  for (int i = 1; i <= kClubCount; ++i) {
    const int slot = s.StandingOrder[i];
    if (!InRange(slot, 1, kClubCount) || standingSeen[static_cast<std::size_t>(slot)] ||
        LeagueOfSlot(slot) != LeagueOfSlot(i)) {
      return at("StandingOrder", i);
    }
    standingSeen[static_cast<std::size_t>(slot)] = true;
  }

  std::bitset<kPlayerCount + 1> playerSeen;
  for (int club = 1; club <= kClubCount; ++club) {
    for (int place = 1; place <= kSquadSize; ++place) {
      const int p = s.Squads[club][place];
      if (p == 0) continue;
      if (!InRange(p, 1, kPlayerCount) || playerSeen[static_cast<std::size_t>(p)]) return at("Squads", club);
      playerSeen[static_cast<std::size_t>(p)] = true;
    }
  }
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (s.TrainingFocus[p] > 4) return at("TrainingFocus", p);
    for (int k = 0; k < kSkillCount; ++k) {
      if (!InRange(s.Skill(p, k), 0, kSkillLimit)) return at("Skills", p);
    }
  }

  for (int k = 1; k <= kTransferOffers; ++k) {
    const TransferOffer& offer = s.TransferList[k];
    if (offer.Slot == 0) continue;
    if (!InRange(offer.Slot, 1, kClubCount) || offer.Slot == s.UserTeam || !InRange(offer.Place, 12, 17) ||
        s.Squads[s.Slots[offer.Slot].ClubId][offer.Place] == 0 || !InRange(offer.Price, 0, kMoneyLimit)) {
      return at("TransferList", k);
    }
  }

  for (const CupStageTies& stage : kCupStages) {
    std::bitset<kClubCount + 1> inStage;
    for (int t = stage.First; t <= stage.Last; ++t) {
      const CupTie& tie = s.CupTies[t];
      if (tie.TeamA == 0 && tie.TeamB == 0 && s.CurrentRound <= stage.DrawnAfterRound) continue;
      if (!InRange(tie.TeamA, 1, kClubCount) || !InRange(tie.TeamB, 1, kClubCount) || inStage[tie.TeamA] ||
          inStage[tie.TeamB] || tie.TeamA == tie.TeamB) {
        return at("CupTies", t);
      }
      inStage[tie.TeamA] = inStage[tie.TeamB] = true;
    }
  }

  for (int club = 1; club <= kClubCount; ++club) {
    for (int season = 1; season <= kSeasonCount; ++season) {
      for (std::uint8_t place : s.PositionHistory[club][season]) {
        if (place > kLeagueSize) return at("PositionHistory", club);
      }
      const SeasonRecord& record = s.SeasonHistory[club][season];
      const bool knownStage = record.CupStage == 1 || record.CupStage == 2 || record.CupStage == 4 ||
                              record.CupStage == 8 || record.CupStage == 16;
      if (!InRange(record.FinalPosition, 1, kClubCount) || !knownStage || record.CupWon > 1) {
        return at("SeasonHistory", club);
      }
    }
  }
  for (int league = 1; league <= 2; ++league) {
    for (int h = 1; h <= kLeagueSize; ++h) {
      for (int a = 1; a <= kLeagueSize; ++a) {
        if (s.LeagueResults[league][h][a].Played > 1) return at("LeagueResults", league);
      }
    }
  }
  return {};
}

/// Writes the whole image to `file` and forces it to disk; false on any failure.
bool WriteImageFile(const fs::path& file, const StateImage& image) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return false;
  bool ok = std::fwrite(image.data(), 1, image.size(), out) == image.size();
  ok = std::fflush(out) == 0 && ok;
  ok = ::fsync(::fileno(out)) == 0 && ok;
  return std::fclose(out) == 0 && ok;
}

/// Whether an existing slot file may be replaced: a regular file whose owner
/// may write it. A missing file may always be made.
bool SlotReplaceable(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(file, error);
  if (status.type() == fs::file_type::not_found) return true;
  if (error || status.type() != fs::file_type::regular) return false;
  return (status.permissions() & fs::perms::owner_write) != fs::perms::none;
}

}  // namespace

fs::path SlotPath(const fs::path& base, int slot) { return base / "Saves" / (std::to_string(slot) + ".sav"); }

std::optional<std::string> FindStateImageFault(std::span<const std::uint8_t, kStateImageSize> image) {
  auto state = std::make_unique<GameState>();
  CopyImageToState(image, *state);
  std::string fault = FaultOf(*state);
  if (fault.empty()) return std::nullopt;
  return fault;
}

bool ValidateStateImage(std::span<const std::uint8_t, kStateImageSize> image) {
  return !FindStateImageFault(image).has_value();
}

std::optional<std::string> ReadStateImageFile(const fs::path& file, StateImage& image) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot open " + file.string();
  in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
  if (in.gcount() != static_cast<std::streamsize>(image.size())) {
    return file.string() + ": shorter than " + std::to_string(kStateImageSize) + " bytes";
  }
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
  auto image = std::make_unique<StateImage>();
  CopyStateToImage(*copy, *image);

  const fs::path file = SlotPath(base, slot);
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error || !SlotReplaceable(file)) return kMessageSaveFailed;

  const fs::path temporary = file.parent_path() / ("~" + std::to_string(slot) + ".tmp");
  if (!WriteImageFile(temporary, *image)) {
    fs::remove(temporary, error);
    return kMessageSaveFailed;
  }
  fs::rename(temporary, file, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return kMessageSaveFailed;
  }
  return kMessageNone;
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
  auto state = std::make_unique<GameState>();
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
    std::ifstream in(SlotPath(base, slot), std::ios::binary);
    if (!in) continue;
    in.read(reinterpret_cast<char*>(state.get()), static_cast<std::streamsize>(kStateImageSize));
    if (in.gcount() != static_cast<std::streamsize>(kStateImageSize)) continue;
    listing[static_cast<std::size_t>(slot - 1)] = SlotListing{ReadText(state->SaveName), ReadText(state->SavedAt)};
  }
  return listing;
}

bool CanSaveOnRound(int currentRound) {
  return currentRound == 1 || currentRound == 10 || currentRound == 20 || currentRound == 30 ||
         currentRound == kLastRound;
}

}  // namespace turvel
