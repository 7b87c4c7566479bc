// The whole state of a game in progress. Its bytes are the save-file image.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "data/OneBased.h"
#include "data/PascalString.h"

namespace turvel {

static_assert(std::endian::native == std::endian::little,
              "the save image is little-endian and is copied byte for byte");

constexpr int kClubCount = 32;        ///< clubs, and TeamSlots, in the game
constexpr int kLeagueSize = 16;       ///< clubs in each of the two leagues
constexpr int kPlayerCount = 576;     ///< players in the built-in tables
constexpr int kSquadSize = 18;        ///< places 1..18 of a squad
constexpr int kElevenSize = 11;       ///< places 1..11 form the starting eleven
constexpr int kSkillCount = 4;        ///< speed, shooting, tackling, dribbling
constexpr int kSeasonCount = 11;      ///< seasons 2001..2011
constexpr int kFirstSeasonYear = 2001;  ///< the first season of every game
constexpr int kLastSeasonYear = 2011;   ///< the last season before the game ends
constexpr int kRoundsPerSeason = 30;    ///< league rounds of a season
constexpr int kTransferOffers = 11;     ///< offers on the transfer list
constexpr int kCupTieCount = 31;        ///< ties of the cup bracket, 1/16 finals to the final
constexpr std::size_t kStateImageSize = 33280;  ///< bytes of a save image

/// Player roles (`PositionCode`).
enum PositionCode : std::uint8_t {
  kGoalkeeper = 1,
  kDefender = 2,
  kMidfielder = 3,
  kForward = 4,
};

/// Skill indices of `Skills`.
enum SkillIndex : int {
  kSpeed = 0,
  kShooting = 1,
  kTackling = 2,
  kDribbling = 3,
};

/// What a player trains between matches. The save keeps it as one byte per
/// player (`GameState::TrainingFocus`); `Focus` and `SetFocus` read and write it typed.
enum class TrainingFocus : std::uint8_t {
  None = 0,       ///< no training: an injured player heals only while he trains nothing
  Speed = 1,      ///< trains kSpeed
  Shooting = 2,   ///< trains kShooting
  Tackling = 3,   ///< trains kTackling
  Dribbling = 4,  ///< trains kDribbling
};
constexpr int kTrainingFocusCount = 5;  ///< None and one focus per skill

/// Whether a stored byte names a focus; a loaded save with another value is refused.
constexpr bool IsTrainingFocus(std::uint8_t stored) { return stored < kTrainingFocusCount; }
/// The skill a focus other than None trains.
constexpr SkillIndex TrainedSkill(TrainingFocus focus) { return static_cast<SkillIndex>(static_cast<int>(focus) - 1); }
/// The focus that trains a skill.
constexpr TrainingFocus FocusOnSkill(SkillIndex skill) { return static_cast<TrainingFocus>(skill + 1); }

/// Tactics (`TacticCode`).
enum TacticCode : std::uint8_t {
  kTacticStorm = 0,     ///< "Штурм"
  kTacticAttack = 1,    ///< "Атака"
  kTacticDefence = 2,   ///< "Защита"
  kTacticFortress = 3,  ///< "Крепость"
};

/// Rows of `Finance`.
enum FinanceCategory : int {
  kFinanceTickets = 0,   ///< ticket money of the round
  kFinanceMedical = 1,   ///< medical staff spending
  kFinanceAgents = 2,    ///< transfer agents spending
  kFinancePlayers = 3,   ///< player sales and purchases
  kFinanceStadium = 4,   ///< stadium modernisation
  kFinanceMisc = 5,      ///< random events
  kFinanceCategoryCount = 6,
};

/// A player offered for sale by a computer club.
struct TransferOffer {
  std::int32_t Slot;   ///< TeamSlot of the seller; 0 = no offer (bought or moved on)
  std::int32_t Place;  ///< SquadPlace 12..17 of the offered player in the seller's squad
  std::int32_t Price;  ///< asking price in dollars
};

/// One tie of the cup bracket.
struct CupTie {
  std::uint8_t TeamA;   ///< TeamSlot of the first club, 0 = not yet drawn
  std::uint8_t TeamB;   ///< TeamSlot of the second club, 0 = not yet drawn
  std::uint8_t GoalsA;  ///< goals of TeamA once played
  std::uint8_t GoalsB;  ///< goals of TeamB once played (never equal to GoalsA)
};

/// Which club occupies a slot.
struct SlotEntry {
  std::uint8_t SlotKey;  ///< the slot's own number during a season; the previous slot at season end
  std::uint8_t ClubId;   ///< the club in this slot
};

/// Line ratings of a club's current eleven: sums of skills over places 1..11.
struct LineRatings {
  std::int32_t Goalkeeper;  ///< "Вратарь"
  std::int32_t Defence;     ///< "Защита"
  std::int32_t Midfield;    ///< "Полузащита"
  std::int32_t Attack;      ///< "Атака"
};

/// One club's summary of one season.
struct SeasonRecord {
  std::int32_t Year;           ///< 2001..2011
  std::int32_t FinalPosition;  ///< 1..32 over both leagues (17..32 = first league)
  std::int32_t CupStage;       ///< ties of the round where the cup run ended: 16, 8, 4, 2, or 1 for a finalist
  std::uint8_t CupWon;         ///< 1 if the club won the cup
  std::uint8_t Padding[3];     ///< written as found, never read
};

/// One player's season statistics and injury.
struct PlayerSeasonRecord {
  std::uint8_t Games;         ///< league matches this season in the user's starting eleven
  std::uint8_t Goals;         ///< league goals this season (the user's players only)
  std::uint8_t InjuryRounds;  ///< rounds still out injured, 0 = fit
};

/// Money of one finance category in the current round.
struct FinanceLine {
  std::int32_t Income;   ///< dollars in
  std::int32_t Expense;  ///< dollars out
};

/// One league match of the season.
struct MatchResult {
  std::uint8_t Played;     ///< 1 once the match is played
  std::uint8_t HomeGoals;  ///< goals of the home side
  std::uint8_t AwayGoals;  ///< goals of the away side
};

/// One row of the league table. Matches played = Won + Drawn + Lost.
struct TableRow {
  std::uint8_t Points;        ///< 3 a win, 1 a draw
  std::uint8_t Won;           ///< matches won
  std::uint8_t Drawn;         ///< matches drawn
  std::uint8_t Lost;          ///< matches lost
  std::uint8_t GoalsFor;      ///< goals scored
  std::uint8_t GoalsAgainst;  ///< goals conceded
};

/// Adds to a one-byte counter of the state (a table row's figures, a player's
/// games and goals). A counter stops at 255 rather than wrapping to a small
/// number: a real season never comes near it, but a save may start there.
constexpr void CountUp(std::uint8_t& counter, int amount = 1) {
  counter = static_cast<std::uint8_t>(std::min(counter + amount, 0xFF));
}

/// Results of one league: [home place 1..16][away place 1..16].
using LeagueResultGrid = OneBased<OneBased<MatchResult, kLeagueSize>, kLeagueSize>;

/// The game state. Arrays marked 1-based are addressed from 1 through `OneBased`;
/// the others (`std::array`) from 0, as the save layout defines them.
struct GameState {
  OneBased<std::uint8_t, kPlayerCount> TrainingFocus;  ///< per PlayerId: a TrainingFocus value; read it through `Focus`
  std::uint8_t SellScreenUsed;                         ///< 1 once the sell screen was closed this round
  PascalString<30> SavedAt;                            ///< date and time of the save; set only in the file image
  OneBased<TransferOffer, kTransferOffers> TransferList;  ///< 1..2 goalkeepers, 3..5 defenders, 6..8 midfielders, 9..11 forwards
  OneBased<CupTie, kCupTieCount> CupTies;              ///< the cup bracket of the season
  OneBased<SlotEntry, kClubCount> Slots;               ///< per TeamSlot: which club plays there
  std::uint8_t CurrentRound;                           ///< league round to play next, 1..30; 31 = season waiting for its end
  std::uint8_t Padding929[3];                          ///< written as found, never read
  OneBased<LineRatings, kClubCount> LineStrength;      ///< per ClubId: line ratings of the current eleven
  OneBased<OneBased<std::int32_t, kSquadSize>, kClubCount> Squads;  ///< per ClubId and SquadPlace: PlayerId, 0 = empty
  OneBased<OneBased<std::array<std::uint8_t, kRoundsPerSeason + 1>, kSeasonCount>, kClubCount>
      PositionHistory;                                 ///< per ClubId, season index, rounds played 0..30: place in its league
  OneBased<OneBased<SeasonRecord, kSeasonCount>, kClubCount> SeasonHistory;  ///< per ClubId and season index
  std::int32_t Cash;                                   ///< the user's money in dollars; negative ends the game
  std::uint8_t HomeClubChosen;                         ///< 1 when the game was started with slot 20
  std::uint8_t UserTeam;                               ///< TeamSlot of the user's club
  PascalString<28> SaveName;                           ///< title of the game typed in the save screen
  std::uint8_t Padding20327;                           ///< written as found, never read
  OneBased<std::array<std::int32_t, kSkillCount>, kPlayerCount> Skills;  ///< per PlayerId: speed, shooting, tackling, dribbling
  OneBased<PlayerSeasonRecord, kPlayerCount> PlayerSeasonStats;          ///< per PlayerId: games, goals, injury
  OneBased<std::uint8_t, kClubCount> StandingOrder;    ///< TeamSlots by standing: 1..16 top league, 17..32 first league
  std::int32_t SeasonYear;                             ///< calendar year of the season, 2001..2011
  std::int32_t PitchQuality;                           ///< readiness of the user's pitch in percent, 0..99
  std::int32_t StadiumSeats;                           ///< seats of the user's stadium
  std::array<FinanceLine, kFinanceCategoryCount> Finance;  ///< the user's money flows of the round, by category
  OneBased<LeagueResultGrid, 2> LeagueResults;         ///< per league: every match of the season
  OneBased<std::uint8_t, kClubCount> Tactic;           ///< per TeamSlot: TacticCode
  OneBased<TableRow, kClubCount> LeagueTable;          ///< per TeamSlot: league table row
  OneBased<std::array<std::uint8_t, 5>, 31> Reserved;  ///< zeroed at new game and season start; never read
  std::uint8_t Padding33279;                           ///< written as found, never read

  /// The club now in slot s.
  int ClubOf(int slot) const { return Slots[slot].ClubId; }
  /// Skill k (0..3) of player p.
  std::int32_t& Skill(int player, int k) { return Skills[player][static_cast<std::size_t>(k)]; }
  std::int32_t Skill(int player, int k) const { return Skills[player][static_cast<std::size_t>(k)]; }
  /// What player p trains.
  turvel::TrainingFocus Focus(int player) const { return static_cast<turvel::TrainingFocus>(TrainingFocus[player]); }
  void SetFocus(int player, turvel::TrainingFocus focus) { TrainingFocus[player] = static_cast<std::uint8_t>(focus); }
};

static_assert(sizeof(GameState) == kStateImageSize);
static_assert(std::is_trivially_copyable_v<GameState>);
static_assert(std::is_standard_layout_v<GameState>);

static_assert(sizeof(TransferOffer) == 12);
static_assert(sizeof(CupTie) == 4);
static_assert(sizeof(SlotEntry) == 2);
static_assert(sizeof(LineRatings) == 16);
static_assert(sizeof(SeasonRecord) == 16);
static_assert(sizeof(PlayerSeasonRecord) == 3);
static_assert(sizeof(FinanceLine) == 8);
static_assert(sizeof(MatchResult) == 3);
static_assert(sizeof(TableRow) == 6);

static_assert(offsetof(GameState, TrainingFocus) == 0);
static_assert(offsetof(GameState, SellScreenUsed) == 576);
static_assert(offsetof(GameState, SavedAt) == 577);
static_assert(offsetof(GameState, TransferList) == 608);
static_assert(offsetof(GameState, CupTies) == 740);
static_assert(offsetof(GameState, Slots) == 864);
static_assert(offsetof(GameState, CurrentRound) == 928);
static_assert(offsetof(GameState, Padding929) == 929);
static_assert(offsetof(GameState, LineStrength) == 932);
static_assert(offsetof(GameState, Squads) == 1444);
static_assert(offsetof(GameState, PositionHistory) == 3748);
static_assert(offsetof(GameState, SeasonHistory) == 14660);
static_assert(offsetof(GameState, Cash) == 20292);
static_assert(offsetof(GameState, HomeClubChosen) == 20296);
static_assert(offsetof(GameState, UserTeam) == 20297);
static_assert(offsetof(GameState, SaveName) == 20298);
static_assert(offsetof(GameState, Padding20327) == 20327);
static_assert(offsetof(GameState, Skills) == 20328);
static_assert(offsetof(GameState, PlayerSeasonStats) == 29544);
static_assert(offsetof(GameState, StandingOrder) == 31272);
static_assert(offsetof(GameState, SeasonYear) == 31304);
static_assert(offsetof(GameState, PitchQuality) == 31308);
static_assert(offsetof(GameState, StadiumSeats) == 31312);
static_assert(offsetof(GameState, Finance) == 31316);
static_assert(offsetof(GameState, LeagueResults) == 31364);
static_assert(offsetof(GameState, Tactic) == 32900);
static_assert(offsetof(GameState, LeagueTable) == 32932);
static_assert(offsetof(GameState, Reserved) == 33124);
static_assert(offsetof(GameState, Padding33279) == 33279);

/// The bytes of a save image.
using StateImage = std::array<std::uint8_t, kStateImageSize>;

/// Copies the whole record out to a save image.
void CopyStateToImage(const GameState& state, std::span<std::uint8_t, kStateImageSize> image);
/// Copies a save image in over the whole record.
void CopyImageToState(std::span<const std::uint8_t, kStateImageSize> image, GameState& state);

/// League 1 (slots 1..16) or 2 (slots 17..32) of a TeamSlot.
constexpr int LeagueOfSlot(int slot) { return slot <= kLeagueSize ? 1 : 2; }
/// Place 1..16 of a slot within its league.
constexpr int PlaceInLeague(int slot) { return slot - kLeagueSize * (LeagueOfSlot(slot) - 1); }
/// The slot of place 1..16 of a league.
constexpr int SlotOfPlace(int league, int place) { return place + kLeagueSize * (league - 1); }
/// Season index 1..11 of a year.
constexpr int SeasonIndex(int year) { return year - 2000; }

}  // namespace turvel
