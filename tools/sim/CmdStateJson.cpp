/*
 * Reads the save file named as a positional argument and writes its whole game state to stdout as
 * one JSON object. The object holds the header values, the transfer list and finances, slots and
 * tables, club and squad data, player skills and season stats, the reserved rows, and last a
 * "Layout" section with each stored field's byte offset and size. Each helper appends keys to the
 * object that RunInspect has opened, so they must be called between its BeginObject and EndObject.
 * Club and player names are looked up only for ids in range and are null otherwise, so a damaged
 * image still prints.
 */
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "JsonWriter.h"
#include "SimCommands.h"
#include "data/Cp1251.h"
#include "data/LeagueData.h"

namespace turvel::sim {
namespace {

/// A club name, or null for a ClubId outside 1..32 (a damaged image).
void ClubName(JsonWriter& json, int clubId) {
  if (clubId >= 1 && clubId <= kClubCount) {
    json.Value(ClubNames(clubId));
  } else {
    json.Null();
  }
}

/// A player name, or null for no player or an id outside 1..576.
void PlayerName(JsonWriter& json, int playerId) {
  if (playerId >= 1 && playerId <= kPlayerCount) {
    json.Value(PlayerNames(playerId));
  } else {
    json.Null();
  }
}

void Players(JsonWriter& json, const GameState& s) {
  json.Key("TrainingFocus");
  // TrainingFocus and each Skills row are written as bare number rows, with no names attached.
  json.NumberRow(s.TrainingFocus);
  json.Key("Skills");
  json.BeginArray();
  for (const auto& skills : s.Skills) json.NumberRow(skills);
  json.EndArray();
  json.Key("PlayerSeasonStats");
  json.BeginArray();
  // Only ids 1 through kPlayerCount are read, each with its name.
  for (int p = 1; p <= kPlayerCount; ++p) {
    const PlayerSeasonRecord& r = s.PlayerSeasonStats[p];
    json.BeginObject();
    json.Field("PlayerId", p);
    json.Key("Name");
    PlayerName(json, p);
    json.Field("Games", r.Games);
    json.Field("Goals", r.Goals);
    json.Field("InjuryRounds", r.InjuryRounds);
    json.EndObject();
  }
  json.EndArray();
}

void Clubs(JsonWriter& json, const GameState& s) {
  json.Key("LineStrength");
  json.BeginArray();
  // LineStrength is indexed by club id, not by slot.
  for (int c = 1; c <= kClubCount; ++c) {
    const LineRatings& l = s.LineStrength[c];
    json.BeginObject();
    json.Field("ClubId", c);
    json.Key("Club");
    ClubName(json, c);
    json.Field("Goalkeeper", l.Goalkeeper);
    json.Field("Defence", l.Defence);
    json.Field("Midfield", l.Midfield);
    json.Field("Attack", l.Attack);
    json.EndObject();
  }
  json.EndArray();

  json.Key("Squads");
  json.BeginArray();
  for (int c = 1; c <= kClubCount; ++c) {
    json.BeginObject();
    json.Field("ClubId", c);
    json.Key("Club");
    ClubName(json, c);
    json.Key("Places");
    json.BeginArray();
    for (int place = 1; place <= kSquadSize; ++place) {
      // Each squad place holds a player id, and an empty or out-of-range id shows as a null name.
      const int p = s.Squads[c][place];
      json.BeginObject();
      json.Field("Place", place);
      json.Field("PlayerId", p);
      json.Key("Name");
    PlayerName(json, p);
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();

  json.Key("PositionHistory");
  json.BeginArray();
  for (int c = 1; c <= kClubCount; ++c) {
    json.BeginArray();
    // Gives one array per club, holding one number row per stored season.
    for (const auto& season : s.PositionHistory[c]) json.NumberRow(season);
    json.EndArray();
  }
  json.EndArray();

  json.Key("SeasonHistory");
  json.BeginArray();
  for (int c = 1; c <= kClubCount; ++c) {
    json.BeginArray();
    for (const SeasonRecord& r : s.SeasonHistory[c]) {
      json.BeginObject();
      json.Field("Year", r.Year);
      json.Field("FinalPosition", r.FinalPosition);
      json.Field("CupStage", r.CupStage);
      json.Field("CupWon", r.CupWon);
      json.EndObject();
    }
    json.EndArray();
  }
  json.EndArray();
}

void Slots(JsonWriter& json, const GameState& s) {
  json.Key("Slots");
  json.BeginArray();
  for (int slot = 1; slot <= kClubCount; ++slot) {
    json.BeginObject();
    json.Field("Slot", slot);
    json.Field("SlotKey", s.Slots[slot].SlotKey);
    json.Field("ClubId", s.Slots[slot].ClubId);
    json.Key("Club");
    // A slot's club comes from its ClubId, so an out-of-range id prints as null.
    ClubName(json, s.Slots[slot].ClubId);
    json.Field("Tactic", s.Tactic[slot]);
    json.EndObject();
  }
  json.EndArray();
  json.Key("StandingOrder");
  json.NumberRow(s.StandingOrder);
  json.Key("LeagueTable");
  json.BeginArray();
  // Each table row is written as [Points, Won, Drawn, Lost, GoalsFor, GoalsAgainst], and readers
  // must keep that order.
  for (const TableRow& r : s.LeagueTable) json.NumberRow(std::array<int, 6>{r.Points, r.Won, r.Drawn, r.Lost, r.GoalsFor, r.GoalsAgainst});
  json.EndArray();
  json.Key("LeagueResults");
  json.BeginArray();
  for (const auto& league : s.LeagueResults) {
    json.BeginArray();
    for (const auto& home : league) {
      json.BeginArray();
      // Each result is [Played, HomeGoals, AwayGoals], nested by league and then by the outer row.
      for (const MatchResult& m : home) json.NumberRow(std::array<int, 3>{m.Played, m.HomeGoals, m.AwayGoals});
      json.EndArray();
    }
    json.EndArray();
  }
  json.EndArray();
  json.Key("CupTies");
  json.BeginArray();
  // Each tie is [TeamA, TeamB, GoalsA, GoalsB], for every stored entry.
  for (const CupTie& t : s.CupTies) json.NumberRow(std::array<int, 4>{t.TeamA, t.TeamB, t.GoalsA, t.GoalsB});
  json.EndArray();
}

void Market(JsonWriter& json, const GameState& s) {
  json.Key("TransferList");
  json.BeginArray();
  for (const TransferOffer& offer : s.TransferList) {
    json.BeginObject();
    json.Field("Slot", offer.Slot);
    json.Field("Place", offer.Place);
    json.Field("Price", offer.Price);
    // The slot and place are checked before indexing. Example: an offer with Slot 0 gives clubId
    // 0, so PlayerName(0) writes null.
    const bool valid = offer.Slot >= 1 && offer.Slot <= kClubCount && offer.Place >= 1 && offer.Place <= kSquadSize;
    const int clubId = valid ? s.ClubOf(offer.Slot) : 0;
    const bool known = clubId >= 1 && clubId <= kClubCount;
    json.Key("Player");
    PlayerName(json, known ? s.Squads[clubId][offer.Place] : 0);
    json.EndObject();
  }
  json.EndArray();
  json.Key("Finance");
  json.BeginArray();
  // Each finance line is written as [Income, Expense].
  for (const FinanceLine& line : s.Finance) json.NumberRow(std::array<int, 2>{line.Income, line.Expense});
  json.EndArray();
}

/// A member of a record, as the layout names it.
struct RecordMember {
  std::string_view Name;  ///< the member's name in the game state
  std::size_t Offset;     ///< its first byte within the record
  std::size_t Size;       ///< its length in bytes
};
using RecordMembers = std::initializer_list<RecordMember>;

/// The byte layout of the save image under "Layout", so that tools can patch
/// an image without keeping their own copy of it: every field's offset and
/// length; for an array also the length of one entry of its first index and
/// that index's first value; for an array of records each member's offset and
/// length within the record.
class LayoutWriter {
 public:
  // Holds references only, so the writer and the state must outlive it.
  LayoutWriter(JsonWriter& json, const GameState& state) : json_(json), state_(state) {}

  // A plain field: an object with just Offset and Size.
  template <typename T>
  void Field(std::string_view name, const T& field) {
    Begin(name, field);
    json_.EndObject();
  }
  // A OneBased array reports FirstIndex 1. Entry is sizeof one element, which for a nested array
  // is one whole inner row.
  template <typename T, std::size_t N>
  void Field(std::string_view name, const OneBased<T, N>& field, RecordMembers members = {}) {
    Array(name, field, sizeof(T), 1, members);
  }
  // A std::array reports FirstIndex 0. Otherwise it is the same as OneBased.
  template <typename T, std::size_t N>
  void Field(std::string_view name, const std::array<T, N>& field, RecordMembers members = {}) {
    Array(name, field, sizeof(T), 0, members);
  }

 private:
  template <typename T>
  void Begin(std::string_view name, const T& field) {
    json_.Key(name);
    json_.BeginObject();
    // Offset is the byte distance from the start of state_. It is meaningful only because the
    // field belongs to that same object, which is why Layout passes s both here and as the fields.
    json_.Field("Offset", reinterpret_cast<const std::byte*>(&field) - reinterpret_cast<const std::byte*>(&state_));
    json_.Field("Size", static_cast<std::int64_t>(sizeof(T)));
  }
  template <typename T>
  void Array(std::string_view name, const T& field, std::size_t entry, int firstIndex, RecordMembers members) {
    Begin(name, field);
    json_.Field("Entry", static_cast<std::int64_t>(entry));
    json_.Field("FirstIndex", firstIndex);
    if (members.size() != 0) {
      json_.Key("Members");
      json_.BeginObject();
      for (const RecordMember& member : members) {
        json_.Key(member.Name);
        json_.BeginObject();
        json_.Field("Offset", static_cast<std::int64_t>(member.Offset));
        json_.Field("Size", static_cast<std::int64_t>(member.Size));
        json_.EndObject();
      }
      json_.EndObject();
    }
    json_.EndObject();
  }

  JsonWriter& json_;
  const GameState& state_;  // the state whose fields are measured
};

/// A member of a record type for the layout.
#define TURVEL_MEMBER(Record, Member) RecordMember{#Member, offsetof(Record, Member), sizeof(Record::Member)}

// Keys appear in the order they are written below. Padding members are listed as well, so their
// bytes are placed like any other field.
void Layout(JsonWriter& json, const GameState& s) {
  json.Key("Layout");
  json.BeginObject();
  LayoutWriter layout(json, s);
  layout.Field("TrainingFocus", s.TrainingFocus);
  layout.Field("SellScreenUsed", s.SellScreenUsed);
  layout.Field("SavedAt", s.SavedAt);
  layout.Field("TransferList", s.TransferList,
               {TURVEL_MEMBER(TransferOffer, Slot), TURVEL_MEMBER(TransferOffer, Place),
                TURVEL_MEMBER(TransferOffer, Price)});
  layout.Field("CupTies", s.CupTies,
               {TURVEL_MEMBER(CupTie, TeamA), TURVEL_MEMBER(CupTie, TeamB), TURVEL_MEMBER(CupTie, GoalsA),
                TURVEL_MEMBER(CupTie, GoalsB)});
  layout.Field("Slots", s.Slots, {TURVEL_MEMBER(SlotEntry, SlotKey), TURVEL_MEMBER(SlotEntry, ClubId)});
  layout.Field("CurrentRound", s.CurrentRound);
  layout.Field("Padding929", s.Padding929);
  layout.Field("LineStrength", s.LineStrength,
               {TURVEL_MEMBER(LineRatings, Goalkeeper), TURVEL_MEMBER(LineRatings, Defence),
                TURVEL_MEMBER(LineRatings, Midfield), TURVEL_MEMBER(LineRatings, Attack)});
  // No members are given for nested arrays of plain numbers, so only Offset, Size, Entry and
  // FirstIndex are written.
  layout.Field("Squads", s.Squads);
  layout.Field("PositionHistory", s.PositionHistory);
  layout.Field("SeasonHistory", s.SeasonHistory);
  layout.Field("Cash", s.Cash);
  layout.Field("HomeClubChosen", s.HomeClubChosen);
  layout.Field("UserTeam", s.UserTeam);
  layout.Field("SaveName", s.SaveName);
  layout.Field("Padding20327", s.Padding20327);
  layout.Field("Skills", s.Skills);
  layout.Field("PlayerSeasonStats", s.PlayerSeasonStats,
               {TURVEL_MEMBER(PlayerSeasonRecord, Games), TURVEL_MEMBER(PlayerSeasonRecord, Goals),
                TURVEL_MEMBER(PlayerSeasonRecord, InjuryRounds)});
  layout.Field("StandingOrder", s.StandingOrder);
  layout.Field("SeasonYear", s.SeasonYear);
  layout.Field("PitchQuality", s.PitchQuality);
  layout.Field("StadiumSeats", s.StadiumSeats);
  layout.Field("Finance", s.Finance, {TURVEL_MEMBER(FinanceLine, Income), TURVEL_MEMBER(FinanceLine, Expense)});
  layout.Field("LeagueResults", s.LeagueResults);
  layout.Field("Tactic", s.Tactic);
  layout.Field("LeagueTable", s.LeagueTable,
               {TURVEL_MEMBER(TableRow, Points), TURVEL_MEMBER(TableRow, Won), TURVEL_MEMBER(TableRow, Drawn),
                TURVEL_MEMBER(TableRow, Lost), TURVEL_MEMBER(TableRow, GoalsFor),
                TURVEL_MEMBER(TableRow, GoalsAgainst)});
  layout.Field("Reserved", s.Reserved);
  layout.Field("Padding33279", s.Padding33279);
  json.EndObject();
}

#undef TURVEL_MEMBER

}  // namespace

int RunInspect(Args& args) {
  ApplyWorld(args);
  // The save file is the positional argument, and a missing path is a usage error.
  const auto path = args.Positional();
  if (!path) throw UsageError("inspect needs a save file");
  args.Finish();
  const auto state = ReadStateFile(*path);
  const GameState& s = *state;

  JsonWriter json;
  json.BeginObject();
  // SaveName and SavedAt are stored as raw byte fields and are turned into text by ReadText.
  json.Field("SaveName", ReadText(s.SaveName));
  json.Field("SavedAt", ReadText(s.SavedAt));
  json.Field("UserTeam", s.UserTeam);
  json.Key("UserClub");
  // UserTeam is a slot, so it is range-checked before ClubOf maps it to a club id, and null is
  // written otherwise.
  ClubName(json, s.UserTeam >= 1 && s.UserTeam <= kClubCount ? s.ClubOf(s.UserTeam) : 0);
  json.Field("HomeClubChosen", s.HomeClubChosen);
  json.Field("SeasonYear", s.SeasonYear);
  json.Field("CurrentRound", s.CurrentRound);
  json.Field("Cash", s.Cash);
  json.Field("PitchQuality", s.PitchQuality);
  json.Field("StadiumSeats", s.StadiumSeats);
  json.Field("SellScreenUsed", s.SellScreenUsed);
  Market(json, s);
  Slots(json, s);
  Clubs(json, s);
  Players(json, s);
  json.Key("Reserved");
  json.BeginArray();
  // Reserved rows are written as plain numbers, with no meaning given to them.
  for (const auto& row : s.Reserved) json.NumberRow(row);
  json.EndArray();
  // Layout comes last, after all the values.
  Layout(json, s);
  json.EndObject();
  std::fputs(json.Text().c_str(), stdout);
  return 0;
}

}  // namespace turvel::sim
