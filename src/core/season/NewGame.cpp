/*
 * Resets the whole GameState to the first round of a new game for the club in state.UserTeam. The
 * world, save name and random generator come first, and every draw follows them. Then come the
 * histories, finances, tactics and slot mapping. Squads are filled with random skills before ten
 * computer clubs lose a player, and lineups and the transfer list are built only after that. The
 * statistics, training focus, first cup stage and standing order follow.
 */
#include "season/NewGame.h"

#include <cstring>

#include "club/Training.h"
#include "data/Cp1251.h"
#include "data/Random.h"
#include "data/Rounding.h"
#include "data/Squad.h"
#include "data/World.h"
#include "season/Cup.h"

namespace turvel {
namespace {

constexpr int kFreedPlaces = 10;      // computer clubs that start with place 18 empty

}  // namespace

// For example, club 1 gives 67.05, rounded to 67; club 10 gives 58.5, rounded half to even to 58.
int SkillRange(int clubId) { return RoundHalfEven(68 - 0.95 * clubId); }

void NewGame(GameState& state) {
  // A new game is played in the world new games start in; its names are never saved in the image.
  StartNewGameWorld();
  WriteText(state.SaveName, "Master Of Universe");
  // This runs before any Random call below, so all draws of the new game follow it.
  Randomize();

  std::memset(&state.PositionHistory, 0, sizeof state.PositionHistory);
  std::memset(&state.LeagueResults, 0, sizeof state.LeagueResults);
  for (int c = 1; c <= kClubCount; ++c) {
    // Only entry [c][1][0] gets a value; the memset above leaves every other entry zero.
    state.PositionHistory[c][1][0] = static_cast<std::uint8_t>(PlaceInLeague(c));
    for (int i = 1; i <= kSeasonCount; ++i) {
      SeasonRecord& record = state.SeasonHistory[c][i];
      // Season index i holds the year 2000 + i, with the club's id as its final position and stage
      // 16 as its cup stage.
      record.Year = 2000 + i;
      record.FinalPosition = c;
      record.CupStage = 16;
      record.CupWon = 0;
    }
  }

  state.Cash = 100 * (200 + Random(50));
  state.CurrentRound = 1;
  state.SeasonYear = kFirstSeasonYear;
  // The stadium size depends on the user's slot; for example, slot 20 gives 1100 * 15 = 16500
  // seats and ticket income of 1650.
  state.StadiumSeats = 1100 * (35 - state.UserTeam);
  state.PitchQuality = 90;
  for (auto& line : state.Finance) line = {0, 0};
  state.Finance[kFinanceTickets].Income = state.StadiumSeats / 10;
  state.Finance[kFinanceMedical].Expense = 700;
  state.Finance[kFinanceAgents].Expense = 900;
  state.HomeClubChosen = state.UserTeam == kDefaultUserTeam ? 1 : 0;

  for (int s = 1; s <= kClubCount; ++s) state.Tactic[s] = static_cast<std::uint8_t>(Random(4));
  // The user's tactic is drawn along with the others and then overwritten.
  state.Tactic[state.UserTeam] = kTacticDefence;

  // Each slot starts holding the club with the same number.
  for (int s = 1; s <= kClubCount; ++s) state.Slots[s] = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(s)};

  for (int c = 1; c <= kClubCount; ++c) {
    const int range = SkillRange(c);
    for (int place = 1; place <= kSquadSize; ++place) {
      const int player = kSquadSize * (c - 1) + place;
      state.Squads[c][place] = player;
      // For example, a club with range 67 draws skills from 11..77.
      for (int k = 0; k < kSkillCount; ++k) state.Skill(player, k) = Random(range) + 11;
    }
  }

  // Ten different computer clubs lose their place-18 player; a club drawn again
  // already has 17 players and is passed over.
  for (int freed = 0; freed < kFreedPlaces;) {
    const int s = Random(kClubCount) + 1;
    // The user's club never loses a player. The full-squad test stops a club from being freed
    // twice, so ten distinct clubs are freed.
    if (s != state.UserTeam && SquadCount(state, s) == kSquadSize) {
      PlayerAt(state, s, kSquadSize) = 0;
      ++freed;
    }
  }

  // Lineups are built after the places are freed, so they only use players who remain.
  for (int s = 1; s <= kClubCount; ++s) AutoLineup(state, s);
  GenerateTransferList(state);
  state.SellScreenUsed = 0;

  std::memset(&state.Reserved, 0, sizeof state.Reserved);
  std::memset(&state.LeagueTable, 0, sizeof state.LeagueTable);
  std::memset(&state.PlayerSeasonStats, 0, sizeof state.PlayerSeasonStats);
  for (int p = 1; p <= kPlayerCount; ++p) state.SetFocus(p, DrawSkillFocus());
  DrawCupFirstStage(state);
  for (int s = 1; s <= kClubCount; ++s) state.StandingOrder[s] = state.Slots[s].ClubId;
}

void StartDefaultNewGame(GameState& state) {
  // NewGame reads UserTeam, so it must be set before the call.
  state.UserTeam = kDefaultUserTeam;
  NewGame(state);
}

}  // namespace turvel
