/*
 * Handles the end of a season. ShowSeasonEnd reads the final standings into a view,
 * ActivateSeasonEnd posts the announcements, and the two close handlers start a new game when the
 * user finished last or the last season ended. StartNewSeason depends on order: the club histories
 * and the user's next slot are taken from the old standings before RenumberSlots rewrites Slots.
 * Only after that are StandingOrder and SlotKey reset to the identity and the cup redrawn.
 */
#include "season/SeasonEnd.h"

#include <cstring>

#include "club/Training.h"
#include "data/Random.h"
#include "data/Squad.h"
#include "season/Cup.h"
#include "season/LeagueRound.h"
#include "season/Messages.h"
#include "season/NewGame.h"

namespace turvel {
namespace {

// Positions count over both leagues, so the overall last position is the first league's last
// place.
constexpr int kLastPosition = kClubCount;  // last of the first league: the user is fired

/// Overall positions that change league: the top league's last two go down,
/// the first league's first two go up.
constexpr int kRelegatedFirst = 15;
constexpr int kRelegatedSecond = 16;
constexpr int kPromotedFirst = 17;
constexpr int kPromotedSecond = 18;

bool UserIsLast(const GameState& state) { return StandingPosition(state, state.UserTeam) == kLastPosition; }

/// The slot a finishing position plays in next season.
int NextSeasonSlot(int position) {
  // Swaps the league-changing positions and keeps every other one. For example, 15 (relegated)
  // plays next season in slot 17 and 17 (promoted) in 15.
  switch (position) {
    case kRelegatedFirst: return kPromotedFirst;
    case kRelegatedSecond: return kPromotedSecond;
    case kPromotedFirst: return kRelegatedFirst;
    case kPromotedSecond: return kRelegatedSecond;
    default: return position;
  }
}

/// The starting league position of next season for a club's final position.
int NextSeasonStartPosition(int finalPosition, int lastEntry) {
  // Relegated clubs start at 1 and 2 in the lower league, and promoted clubs at 15 and 16 in the
  // top league. Any other club starts where its after-final-round history entry left it.
  switch (finalPosition) {
    case kRelegatedFirst: return 1;
    case kRelegatedSecond: return 2;
    case kPromotedFirst: return 15;
    case kPromotedSecond: return 16;
    default: return lastEntry;
  }
}

void RecordSeason(GameState& state) {
  const int season = SeasonIndex(state.SeasonYear);
  // Defaults come first, so a club that appears in no tie keeps CupStage 16 and CupWon 0.
  for (int s = 1; s <= kClubCount; ++s) {
    SeasonRecord& record = state.SeasonHistory[state.ClubOf(s)][season];
    record.FinalPosition = StandingPosition(state, s);
    record.CupStage = 16;
    record.CupWon = 0;
  }
  for (int s = 1; s <= kClubCount; ++s) {
    const int club = state.ClubOf(s);
    SeasonRecord& record = state.SeasonHistory[club][season];
    // Scanning from the final backwards, the first tie holding the slot is the last stage it
    // reached. Only the final can set CupWon.
    for (int t = kCupTieCount; t >= 1; --t) {
      const CupTie& tie = state.CupTies[t];
      if (tie.TeamA != s && tie.TeamB != s) continue;
      if (t == kCupTieCount && CupTieWinner(tie) == s) record.CupWon = 1;
      record.CupStage = CupStageOfTie(t)->Code;
      break;
    }
    // The season + 1 column is written only before the last season.
    if (state.SeasonYear < kLastSeasonYear) {
      auto& history = state.PositionHistory[club];
      history[season + 1][0] = static_cast<std::uint8_t>(
          NextSeasonStartPosition(record.FinalPosition, history[season][kRoundsPerSeason]));
    }
  }
}

/// Every club moves to the slot of its finishing position, with the two
/// relegated and the two promoted clubs exchanged across the leagues.
void RenumberSlots(GameState& state) {
  // Slots is copied because it is overwritten inside the loop while the lookups must still see the
  // old mapping. If no entry matches, club falls back to 1.
  const auto old = state.Slots;
  for (int p = 1; p <= kClubCount; ++p) {
    const int oldSlot = state.StandingOrder[p];
    int club = 1;
    for (const SlotEntry& entry : old) {
      if (entry.SlotKey == oldSlot) {
        club = entry.ClubId;
        break;
      }
    }
    state.Slots[p] = {static_cast<std::uint8_t>(oldSlot), static_cast<std::uint8_t>(club)};
  }
  // These swaps match NextSeasonSlot: the relegated clubs land in slots 17 and 18, and the
  // promoted clubs in 15 and 16.
  std::swap(state.Slots[kRelegatedFirst], state.Slots[kPromotedFirst]);
  std::swap(state.Slots[kRelegatedSecond], state.Slots[kPromotedSecond]);
}

void AgePlayers(GameState& state) {
  for (int p = 1; p <= kPlayerCount; ++p) {
    for (int k = 0; k < kSkillCount; ++k) {
      std::int32_t& skill = state.Skill(p, k);
      // A skill of 75 can drop by up to 29, down to 46. A skill of 45 can drop by up to 19, down
      // to 26. Skills of 40 or less are left alone, and the floor of 11 applies to every skill.
      if (skill > 70) {
        skill -= Random(30);
      } else if (skill > 40) {
        skill -= Random(20);
      }
      if (skill < 11) skill = 11;
    }
  }
}

}  // namespace

SeasonEndView ShowSeasonEnd(const GameState& state) {
  const auto at = [&state](int position) { return static_cast<int>(state.StandingOrder[position]); };
  SeasonEndView view{};
  view.LastSeason = state.SeasonYear == kLastSeasonYear;
  // The link is withheld in the final season and for a user who finished last.
  view.NewSeasonOffered = !UserIsLast(state) && !view.LastSeason;
  view.Leaders = {at(1), at(2), at(3), at(17), at(18)};
  view.Outsiders = {at(15), at(16), at(32)};
  view.CupWinner = CupTieWinner(state.CupTies[kCupTieCount]);
  return view;
}

void ActivateSeasonEnd(GameState& state, GameUi& ui) {
  const int position = StandingPosition(state, state.UserTeam);
  if (position == 1) ui.ShowMessage(kMessageChampion);
  // The fired message is shown even in the last season. The game-over message is shown only when
  // the user was not fired.
  if (position == kLastPosition) ui.ShowMessage(kMessageFired);
  if (state.SeasonYear == kLastSeasonYear && position != kLastPosition) ui.ShowMessage(kMessageLastSeasonOver);
}

void CloseSeasonEndByButton(GameState& state) {
  if (UserIsLast(state)) StartDefaultNewGame(state);
}

void SeasonEndClosed(GameState& state, const SeasonEndView& view) {
  if (view.LastSeason) StartDefaultNewGame(state);
}

void StartNewSeason(GameState& state) {
  RecordSeason(state);
  state.UserTeam = static_cast<std::uint8_t>(NextSeasonSlot(StandingPosition(state, state.UserTeam)));
  RenumberSlots(state);
  Randomize();
  state.PitchQuality = 90;
  state.CurrentRound = 1;
  // Poorer clubs get 100 × (100..199) = 10000..19900. The others get 100 × (40..109) =
  // 4000..10900.
  if (state.Cash < 20000) {
    state.Cash += 100 * (Random(100) + 100);
  } else {
    state.Cash += 100 * (Random(70) + 40);
  }
  state.SeasonYear++;
  std::memset(&state.Reserved, 0, sizeof state.Reserved);
  std::memset(&state.LeagueTable, 0, sizeof state.LeagueTable);
  std::memset(&state.PlayerSeasonStats, 0, sizeof state.PlayerSeasonStats);
  for (int p = 1; p <= kPlayerCount; ++p) {
    // Only players who already had a focus get a newly drawn one; players with None keep None.
    if (state.Focus(p) != TrainingFocus::None) state.SetFocus(p, DrawSkillFocus());
  }
  AgePlayers(state);
  AutoLineupComputerClubs(state);
  GenerateTransferList(state);
  state.SellScreenUsed = 0;
  DrawCupFirstStage(state);
  for (int s = 1; s <= kClubCount; ++s) {
    state.StandingOrder[s] = static_cast<std::uint8_t>(s);
    state.Slots[s].SlotKey = static_cast<std::uint8_t>(s);
  }
  std::memset(&state.LeagueResults, 0, sizeof state.LeagueResults);
}

}  // namespace turvel
