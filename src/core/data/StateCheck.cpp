/*
 * Copies a state image into a `GameState` and walks it in a fixed order, returning the name of the
 * first field that breaks a rule. `KeepStateInBounds` clamps the values that play moves to the
 * same limits `FaultOf` checks. A clamped state therefore still passes those checks. The order of
 * the checks decides which fault is named, and it lets later checks index arrays with values that
 * earlier checks have proved in range.
 */
#include "data/StateCheck.h"

#include <algorithm>
#include <bitset>
#include <memory>

namespace turvel {
namespace {

// `CurrentRound` may stand one past the season's last round.
constexpr int kLastRound = kRoundsPerSeason + 1;

/// First and last tie of each cup stage, and the league round after which it is drawn
/// (0: drawn with the season).
struct CupStageTies {
  int First, Last, DrawnAfterRound;
};
// The five stages hold 16, 8, 4, 2 and 1 ties. A stage's ties may be all zero until `CurrentRound`
// passes its draw round. For example, the third stage may be empty at round 11 but must be filled
// at round 12.
constexpr std::array<CupStageTies, 5> kCupStages = {{{1, 16, 0}, {17, 24, 6}, {25, 28, 11}, {29, 30, 16}, {31, 31, 21}}};

// Both ends are inclusive. `long long` lets negative limits such as `-kCashLimit` be compared
// without narrowing.
bool InRange(long long value, long long low, long long high) { return value >= low && value <= high; }

/// The first fault of a state read from outside, or an empty text.
std::string FaultOf(const GameState& s) {
  // Builds fault names such as "Slots.ClubId[3]".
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

  // Each slot must carry its own index as `SlotKey` and a club id that no other slot uses, so the
  // slots map one to one onto the clubs.
  std::bitset<kClubCount + 1> clubSeen;
  for (int slot = 1; slot <= kClubCount; ++slot) {
    const SlotEntry& entry = s.Slots[slot];
    if (entry.SlotKey != slot) return at("Slots.SlotKey", slot);
    if (!InRange(entry.ClubId, 1, kClubCount) || clubSeen[entry.ClubId]) return at("Slots.ClubId", slot);
    clubSeen[entry.ClubId] = true;
    if (s.Tactic[slot] > kTacticFortress) return at("Tactic", slot);
  }

  // `StandingOrder` must be a permutation of the slots in which every position holds a slot of the
  // position's own league.
  std::bitset<kClubCount + 1> standingSeen;
  for (int i = 1; i <= kClubCount; ++i) {
    const int slot = s.StandingOrder[i];
    if (!InRange(slot, 1, kClubCount) || standingSeen[static_cast<std::size_t>(slot)] ||
        LeagueOfSlot(slot) != LeagueOfSlot(i)) {
      return at("StandingOrder", i);
    }
    standingSeen[static_cast<std::size_t>(slot)] = true;
  }

  // Zero marks an empty place. Any other id must be a valid player who stands in only one squad.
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
    if (!IsTrainingFocus(s.TrainingFocus[p])) return at("TrainingFocus", p);
    for (int k = 0; k < kSkillCount; ++k) {
      if (!InRange(s.Skill(p, k), 0, kSkillLimit)) return at("Skills", p);
    }
  }

  for (int k = 1; k <= kTransferOffers; ++k) {
    const TransferOffer& offer = s.TransferList[k];
    if (offer.Slot == 0) continue;
    // `||` stops at the first failed test, so `offer.Slot` is known to be in range before it
    // indexes `Slots`. The slot checks above guarantee that `ClubId` may index `Squads`. An offer
    // must name a computer club's reserve place 12..17 that still holds a player.
    if (!InRange(offer.Slot, 1, kClubCount) || offer.Slot == s.UserTeam || !InRange(offer.Place, 12, 17) ||
        s.Squads[s.Slots[offer.Slot].ClubId][offer.Place] == 0 || !InRange(offer.Price, 0, kMoneyLimit)) {
      return at("TransferList", k);
    }
  }

  for (const CupStageTies& stage : kCupStages) {
    std::bitset<kClubCount + 1> inStage;
    for (int t = stage.First; t <= stage.Last; ++t) {
      const CupTie& tie = s.CupTies[t];
      // An empty tie is allowed only while its stage has not yet been drawn.
      if (tie.TeamA == 0 && tie.TeamB == 0 && s.CurrentRound <= stage.DrawnAfterRound) continue;
      // Both teams must be valid and distinct, and no club may appear twice in one stage.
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
        // Places 0..kLeagueSize pass.
        if (place > kLeagueSize) return at("PositionHistory", club);
      }
      const SeasonRecord& record = s.SeasonHistory[club][season];
      // Only the stages 1, 2, 4, 8 and 16 pass.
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
        // Each pairing has been played either once or not at all.
        if (s.LeagueResults[league][h][a].Played > 1) return at("LeagueResults", league);
      }
    }
  }
  return {};
}


}  // namespace

std::optional<std::string> FindStateImageFault(std::span<const std::uint8_t, kStateImageSize> image) {
  // The state is built on the heap because the whole game state is large.
  auto state = std::make_unique<GameState>();
  CopyImageToState(image, *state);
  std::string fault = FaultOf(*state);
  if (fault.empty()) return std::nullopt;
  return fault;
}

bool ValidateStateImage(std::span<const std::uint8_t, kStateImageSize> image) {
  return !FindStateImageFault(image).has_value();
}

void KeepStateInBounds(GameState& state) {
  // Values are clamped rather than rejected. A cash of 1,200,000,000 becomes 1,000,000,000, which
  // `FaultOf` accepts.
  state.Cash = std::clamp(state.Cash, -kCashLimit, kCashLimit);
  state.StadiumSeats = std::clamp(state.StadiumSeats, 0, kMoneyLimit);
  for (FinanceLine& line : state.Finance) {
    line.Income = std::clamp(line.Income, 0, kMoneyLimit);
    line.Expense = std::clamp(line.Expense, 0, kMoneyLimit);
  }
  for (int p = 1; p <= kPlayerCount; ++p) {
    for (int k = 0; k < kSkillCount; ++k) state.Skill(p, k) = std::clamp(state.Skill(p, k), 0, kSkillLimit);
  }
  // Prices live on list indices 1..kTransferOffers, the same range the check walks.
  for (int k = 1; k <= kTransferOffers; ++k) {
    state.TransferList[k].Price = std::clamp(state.TransferList[k].Price, 0, kMoneyLimit);
  }
}

}  // namespace turvel
