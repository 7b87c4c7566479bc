/*
 * Prints the odds of each quick-result score and of a home win, a draw or an away win, as text or
 * as JSON, from a loaded save. It covers one match chosen with --home and --away, or, with
 * --round, every league match of the next round plus the user's cup tie on a cup day.
 * QuickResultOdds supplies the odds, and CupTieOdds reshapes them for a cup tie. Each OddsMatch
 * goes to PrintMatch or MatchJson, which both describe each side through PrintSide or SideJson.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "JsonWriter.h"
#include "SimCommands.h"
#include "data/LeagueData.h"
#include "season/Cup.h"
#include "season/LeagueRound.h"
#include "season/MatchOdds.h"

namespace turvel::sim {
namespace {

/// Said of the user's cup tie, in the text and in the JSON.
constexpr const char* kCupTieNote =
    "a cup tie is scored again until the score is not level (after 1000 level scores a coin toss adds a goal "
    "to one side), so these are the odds of its first score that is not level";

/// One match whose odds are shown.
struct OddsMatch {
  std::string competition;  // "league", "cup", or empty for a single match
  int league = 0;           // 1 or 2 for a league match
  int home = 0;             // TeamSlot of the home side (a cup tie's first club)
  int away = 0;             // TeamSlot of the away side
  MatchOdds odds;           // the odds of its quick score
};

/// A league match of the next round.
OddsMatch LeagueMatch(const GameState& state, int league, const RoundMatch& m) {
  return {"league", league, m.Home, m.Away, QuickResultOdds(state, m.Home, m.Away)};
}

/// The user's tie in the cup stage of the current round, if the club is still in the cup.
std::optional<OddsMatch> UserCupTie(const GameState& state, const CupStage& stage) {
  // FirstTie..LastTie is inclusive. The first tie holding the user's slot is taken, and none found
  // means the club is out.
  for (int t = stage.FirstTie; t <= stage.LastTie; ++t) {
    const CupTie& tie = state.CupTies[t];
    if (tie.TeamA != state.UserTeam && tie.TeamB != state.UserTeam) continue;
    // League stays 0, so MatchJson writes no "League" key, while the "cup" competition adds the
    // note.
    return OddsMatch{"cup", 0, tie.TeamA, tie.TeamB, CupTieOdds(QuickResultOdds(state, tie.TeamA, tie.TeamB))};
  }
  return std::nullopt;
}

void PrintSide(const GameState& state, const char* role, int slot) {
  // Line ratings are indexed by club id through ClubOf, but the tactic is indexed by slot.
  const LineRatings& lines = state.LineStrength[state.ClubOf(slot)];
  std::printf("  %s: slot %d, %s, \"%s\", lines: keeper %d, defence %d, midfield %d, attack %d\n", role, slot,
              SlotClubName(state, slot).c_str(), std::string(TacticName(state.Tactic[slot])).c_str(),
              lines.Goalkeeper, lines.Defence, lines.Midfield, lines.Attack);
}

void PrintMatch(const GameState& state, const OddsMatch& m) {
  std::printf("%s - %s\n", SlotClubName(state, m.home).c_str(), SlotClubName(state, m.away).c_str());
  PrintSide(state, "home", m.home);
  PrintSide(state, "away", m.away);
  std::printf("  odds of each score, home goals down, away goals across (- impossible):\n      ");
  // Every cell is 9 characters wide. "-" is padded by %9s, and a value such as 0.012345 takes 8
  // characters plus the leading space.
  for (int a = 0; a <= kMaxQuickGoals; ++a) std::printf("%9d", a);
  std::printf("\n");
  for (int h = 0; h <= kMaxQuickGoals; ++h) {
    std::printf("    %d ", h);
    for (int a = 0; a <= kMaxQuickGoals; ++a) {
      // An impossible score shows as "-", a possible one however small as a number.
      if (m.odds.Scores[h][a] == 0) {
        std::printf("%9s", "-");
      } else {
        std::printf(" %.6f", m.odds.Scores[h][a]);
      }
    }
    std::printf("\n");
  }
  std::printf("  home win %.6f, draw %.6f, away win %.6f\n", m.odds.HomeWin, m.odds.Draw, m.odds.AwayWin);
}

void SideJson(JsonWriter& json, const GameState& state, const char* role, int slot) {
  const LineRatings& lines = state.LineStrength[state.ClubOf(slot)];
  json.Key(role);
  json.BeginObject();
  json.Field("Slot", slot);
  json.Field("Club", SlotClubName(state, slot));
  json.Field("Tactic", state.Tactic[slot]);
  json.Field("TacticName", TacticName(state.Tactic[slot]));
  json.Key("LineStrength");
  json.NumberRow(std::array<int, 4>{lines.Goalkeeper, lines.Defence, lines.Midfield, lines.Attack});
  json.EndObject();
}

void MatchJson(JsonWriter& json, const GameState& state, const OddsMatch& m) {
  json.BeginObject();
  // A single match has an empty competition and league 0, so neither key is written.
  if (!m.competition.empty()) json.Field("Competition", m.competition);
  if (m.league != 0) json.Field("League", m.league);
  if (m.competition == "cup") json.Field("Note", kCupTieNote);
  SideJson(json, state, "Home", m.home);
  SideJson(json, state, "Away", m.away);
  json.Key("Scores");
  json.BeginArray();
  for (const auto& row : m.odds.Scores) json.RealRow(row);
  json.EndArray();
  json.RealField("HomeWin", m.odds.HomeWin);
  json.RealField("Draw", m.odds.Draw);
  json.RealField("AwayWin", m.odds.AwayWin);
  json.EndObject();
}

/// `--round`: every league match of the next round and, on a cup day, the user's tie.
void PrintRound(const GameState& state, bool asJson) {
  // A round past kRoundsPerSeason means every round has been played, so there are no pairings to
  // look up.
  if (state.CurrentRound > kRoundsPerSeason) {
    throw UsageError("the season is over: its next round is drawn when the new season starts");
  }
  const RoundMatches pairings = RoundPairings(state.CurrentRound);
  std::vector<OddsMatch> matches;
  for (int league = 1; league <= 2; ++league) {
    // League 1 matches come before league 2 matches, which the heading logic below relies on.
    for (const RoundMatch& m : pairings[league]) matches.push_back(LeagueMatch(state, league, m));
  }
  const CupStage* stage = CupStageOfRound(state.CurrentRound);
  // CupStageOfRound returns null on a round with no cup stage.
  const std::optional<OddsMatch> cupTie = stage ? UserCupTie(state, *stage) : std::nullopt;

  if (asJson) {
    JsonWriter json;
    json.BeginObject();
    json.Field("SeasonYear", state.SeasonYear);
    json.Field("Round", state.CurrentRound);
    json.Key("CupStage");
    if (stage) {
      json.Value(CupStageText(stage->Code));
    } else {
      json.Null();
    }
    json.Key("Matches");
    json.BeginArray();
    for (const OddsMatch& m : matches) MatchJson(json, state, m);
    // The cup tie goes into the same array, after the league matches.
    if (cupTie) MatchJson(json, state, *cupTie);
    json.EndArray();
    json.EndObject();
    std::fputs(json.Text().c_str(), stdout);
    return;
  }

  std::printf("Round %d of %d\n", state.CurrentRound, state.SeasonYear);
  int shownLeague = 0;
  for (const OddsMatch& m : matches) {
    // shownLeague starts at 0, so the first heading is always printed, and each later one only
    // when the league changes.
    if (m.league != shownLeague) std::printf("\n%s\n", m.league == 1 ? "Высшая лига" : "Первая лига");
    shownLeague = m.league;
    PrintMatch(state, m);
  }
  if (!stage) return;
  std::printf("\nCup, %s: ", std::string(CupStageText(stage->Code)).c_str());
  if (!cupTie) {
    std::printf("the user's club is out of the cup\n");
    return;
  }
  std::printf("the user's tie; %s\n", kCupTieNote);
  PrintMatch(state, *cupTie);
}

}  // namespace

int RunOdds(Args& args) {
  const auto state = ReadStateFile(args.RequiredText("load"));
  const auto home = args.Int("home", 1, kClubCount);
  const auto away = args.Int("away", 1, kClubCount);
  const bool round = args.Flag("round");
  const bool asJson = args.Flag("json");
  args.Finish();
  if (round) {
    // --round takes no slots. Giving either --home or --away with it is rejected.
    if (home || away) throw UsageError("give either --round or --home H --away A");
    PrintRound(*state, asJson);
    return 0;
  }
  if (!home || !away) throw UsageError("give --home H --away A, or --round");
  if (*home == *away) throw UsageError("--home and --away must be different slots");
  // A plain match: unlike the user's cup tie, its odds are not passed through CupTieOdds.
  const OddsMatch match{"", 0, static_cast<int>(*home), static_cast<int>(*away),
                        QuickResultOdds(*state, static_cast<int>(*home), static_cast<int>(*away))};
  if (asJson) {
    JsonWriter json;
    MatchJson(json, *state, match);
    std::fputs(json.Text().c_str(), stdout);
  } else {
    PrintMatch(*state, match);
  }
  return 0;
}

}  // namespace turvel::sim
