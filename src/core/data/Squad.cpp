#include "data/Squad.h"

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
    if (p <= 0) continue;
    const int speed = state.Skill(p, kSpeed);
    const int shooting = state.Skill(p, kShooting);
    const int tackling = state.Skill(p, kTackling);
    const int dribbling = state.Skill(p, kDribbling);
    lines.Defence += speed + tackling;
    if (PlayerPositions(p) == kGoalkeeper) {
      lines.Goalkeeper += speed + shooting + tackling + dribbling;
    } else {
      lines.Midfield += speed + dribbling;
      lines.Attack += speed + shooting;
    }
  }
  state.LineStrength[state.ClubOf(slot)] = lines;
}

void AutoLineup(GameState& state, int slot) {
  for (int i = 1; i <= kElevenSize; ++i) {
    if (PlayerAt(state, slot, i) <= 0) continue;
    const PositionCode role = PlayerPositions(PlayerAt(state, slot, i));
    for (int j = kFirstReservePlace; j <= kSquadSize; ++j) {
      const int q = PlayerAt(state, slot, j);
      // Always compared with whoever stands on place i now.
      if (q > 0 && PlayerPositions(q) == role &&
          TotalSkill(state, q) > TotalSkill(state, PlayerAt(state, slot, i)) &&
          state.PlayerSeasonStats[q].InjuryRounds == 0) {
        std::swap(PlayerAt(state, slot, i), PlayerAt(state, slot, j));
      }
    }
  }
  ComputeLineStrength(state, slot);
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

  for (int k = 1; k <= kTransferOffers; ++k) {
    const PositionCode role = OfferRole(k);
    const int seller = DrawSlot([&](int s) {
      if (s == state.UserTeam || SquadCount(state, s) < 17 || ReservesOfPosition(state, s, role) < 2) return false;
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
  for (auto& offer : state.TransferList) {
    if (offer.Slot == 0) continue;
    const int seller = offer.Slot;
    const int buyer = DrawSlot(
        [&](int b) { return SquadCount(state, b) <= 17 && b != seller && b != state.UserTeam; });
    if (buyer != 0) {
      for (int place = 1; place <= kSquadSize; ++place) {
        if (PlayerAt(state, buyer, place) == 0) {
          PlayerAt(state, buyer, place) = PlayerAt(state, seller, offer.Place);
          PlayerAt(state, seller, offer.Place) = 0;
          break;
        }
      }
    }
    offer.Slot = 0;
  }
  AutoLineupComputerClubs(state);
}

}  // namespace turvel
