#include "data/Squad.h"

#include <array>
#include <utility>

#include "data/LeagueData.h"
#include "data/Random.h"

namespace turvel {
namespace {

/// Draws beyond which a search for a qualifying club gives up. Far more than a
/// search that can succeed ever needs (each try finds one of 32 slots), so the
/// bound changes nothing when some club qualifies.
constexpr int kMaxClubDraws = 100000;

constexpr int kFirstReservePlace = kElevenSize + 1;

/// Role of the offers on the transfer list: 1..2 goalkeepers, 3..5 defenders,
/// 6..8 midfielders, 9..11 forwards.
PositionCode OfferRole(int offer) {
  if (offer <= 2) return kGoalkeeper;
  if (offer <= 5) return kDefender;
  if (offer <= 8) return kMidfielder;
  return kForward;
}

/// Whether any slot satisfies `accepts`; when none does, a draw until one is
/// found would never end.
template <typename Accepts>
bool AnySlot(Accepts accepts) {
  for (int s = 1; s <= kClubCount; ++s) {
    if (accepts(s)) return true;
  }
  return false;
}

/// Draws slots until one is accepted; 0 when no slot can be (no draw then).
template <typename Accepts>
int DrawSlot(Accepts accepts) {
  if (!AnySlot(accepts)) return 0;
  for (int tries = 0; tries < kMaxClubDraws; ++tries) {
    const int s = Random(kClubCount) + 1;
    if (accepts(s)) return s;
  }
  return 0;
}

/// Adds a starter's skills to his eleven's line ratings: speed and tackling to
/// the defence; all four to the goalkeeping of a goalkeeper, speed and
/// dribbling to the midfield and speed and shooting to the attack of the others.
void AddToLines(LineRatings& lines, const std::array<std::int32_t, kSkillCount>& skills, bool goalkeeper) {
  const int speed = skills[kSpeed];
  lines.Defence += speed + skills[kTackling];
  if (goalkeeper) {
    lines.Goalkeeper += speed + skills[kShooting] + skills[kTackling] + skills[kDribbling];
  } else {
    lines.Midfield += speed + skills[kDribbling];
    lines.Attack += speed + skills[kShooting];
  }
}

}  // namespace

int TotalSkill(const GameState& state, int playerId) {
  int sum = 0;
  for (int k = 0; k < kSkillCount; ++k) sum += state.Skill(playerId, k);
  return sum;
}

int SquadCount(const GameState& state, int slot) {
  int count = 0;
  for (int place = 1; place <= kSquadSize; ++place) count += PlayerAt(state, slot, place) > 0;
  return count;
}

int ReservesOfPosition(const GameState& state, int slot, int positionCode) {
  int count = 0;
  for (int place = kFirstReservePlace; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, slot, place);
    count += p > 0 && PlayerPositions(p) == positionCode;
  }
  return count;
}

bool IsPlayerInSquad(const GameState& state, int playerId, int slot) {
  if (playerId <= 0) return false;
  for (int place = 1; place <= kSquadSize; ++place) {
    if (PlayerAt(state, slot, place) == playerId) return true;
  }
  return false;
}

void ComputeLineStrength(GameState& state, int slot) {
  LineRatings lines{};
  for (int place = 1; place <= kElevenSize; ++place) {
    const int p = PlayerAt(state, slot, place);
    if (p > 0) AddToLines(lines, state.Skills[p], PlayerPositions(p) == kGoalkeeper);
  }
  state.LineStrength[state.ClubOf(slot)] = lines;
}

void AutoLineup(GameState& state, int slot) {
  auto& squad = state.Squads[state.ClubOf(slot)];
  // A promotion swaps two players of one role, so every place keeps its role:
  // each eleven place is compared only with the reserve places of its role, in
  // place order. Skill totals and fitness do not change meanwhile and move with
  // the players.
  constexpr int kReservePlaces = kSquadSize - kElevenSize;
  std::array<std::array<int, kReservePlaces>, kForward + 1> reservesOfRole;  // [role]: reserve places, in order
  std::array<int, kForward + 1> reserveCount{};                             // [role]: entries used
  std::array<int, kSquadSize + 1> total;                                    // [place]: TotalSkill of its player
  std::array<bool, kSquadSize + 1> fit;                                     // [place]: its player is not injured
  for (int j = kFirstReservePlace; j <= kSquadSize; ++j) {
    const int q = squad[j];
    if (q <= 0) continue;
    const PositionCode role = PlayerPositions(q);
    reservesOfRole[role][reserveCount[role]++] = j;
    total[j] = TotalSkill(state, q);
    fit[j] = state.PlayerSeasonStats[q].InjuryRounds == 0;
  }
  LineRatings lines{};
  for (int i = 1; i <= kElevenSize; ++i) {
    const int p = squad[i];
    if (p <= 0) continue;
    const PositionCode role = PlayerPositions(p);
    int totalHere = TotalSkill(state, p);  // of whoever stands on place i now
    bool fitHere = state.PlayerSeasonStats[p].InjuryRounds == 0;
    for (int r = 0; r < reserveCount[role]; ++r) {
      const int j = reservesOfRole[role][r];
      if (fit[j] && total[j] > totalHere) {
        std::swap(squad[i], squad[j]);
        std::swap(totalHere, total[j]);
        std::swap(fitHere, fit[j]);
      }
    }
    // Place i is settled now: later places swap only with reserves.
    AddToLines(lines, state.Skills[squad[i]], role == kGoalkeeper);
  }
  state.LineStrength[state.ClubOf(slot)] = lines;
}

void AutoLineupComputerClubs(GameState& state) {
  for (int s = 1; s <= kClubCount; ++s) {
    if (s != state.UserTeam) AutoLineup(state, s);
  }
}

void GenerateTransferList(GameState& state) {
  for (auto& offer : state.TransferList) offer = {0, 0, 0};

  int factor = state.UserTeam <= kLeagueSize ? 9 : 7;
  const int agents = state.Finance[kFinanceAgents].Expense;
  if (agents == 0) factor += 5;
  if (agents == 900) factor += 2;

  // The squads do not change while the list is drawn: each club's size and
  // reserves of each role are counted once.
  std::array<int, kClubCount + 1> squadCount;                                // [slot]
  std::array<std::array<int, kForward + 1>, kClubCount + 1> reservesOfRole{};  // [slot][role]
  for (int s = 1; s <= kClubCount; ++s) {
    squadCount[s] = SquadCount(state, s);
    for (int place = kFirstReservePlace; place <= kSquadSize; ++place) {
      const int p = PlayerAt(state, s, place);
      if (p > 0) ++reservesOfRole[s][PlayerPositions(p)];
    }
  }

  for (int k = 1; k <= kTransferOffers; ++k) {
    const PositionCode role = OfferRole(k);
    const int seller = DrawSlot([&](int s) {
      if (s == state.UserTeam || squadCount[s] < 17 || reservesOfRole[s][role] < 2) return false;
      for (int earlier = 1; earlier < k; ++earlier) {
        if (state.TransferList[earlier].Slot == s) return false;
      }
      return true;
    });
    if (seller == 0) continue;  // no computer club can offer this role now
    for (int place = kFirstReservePlace; place <= 17; ++place) {
      const int p = PlayerAt(state, seller, place);
      if (p > 0 && PlayerPositions(p) == role) {
        state.TransferList[k] = {seller, place, TotalSkill(state, p) * 100 * factor / 4};
        break;
      }
    }
  }
}

void ExecuteComputerTransfers(GameState& state) {
  std::array<int, kClubCount + 1> squadCount;  // [slot]: SquadCount, kept up to date as players move
  for (int s = 1; s <= kClubCount; ++s) squadCount[s] = SquadCount(state, s);
  for (auto& offer : state.TransferList) {
    if (offer.Slot == 0) continue;
    const int seller = offer.Slot;
    const int buyer =
        DrawSlot([&](int b) { return squadCount[b] <= 17 && b != seller && b != state.UserTeam; });
    if (buyer != 0) {
      for (int place = 1; place <= kSquadSize; ++place) {
        if (PlayerAt(state, buyer, place) == 0) {
          const int moved = PlayerAt(state, seller, offer.Place);
          PlayerAt(state, buyer, place) = moved;
          PlayerAt(state, seller, offer.Place) = 0;
          if (moved > 0) {
            ++squadCount[buyer];
            --squadCount[seller];
          }
          break;
        }
      }
    }
    offer.Slot = 0;
  }
  AutoLineupComputerClubs(state);
}

}  // namespace turvel
