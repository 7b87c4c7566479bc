#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "SimCommands.h"
#include "data/LeagueData.h"
#include "data/NewGame.h"
#include "season/Autopilot.h"
#include "season/Cup.h"
#include "season/HeadlessUi.h"
#include "season/LeagueRound.h"
#include "season/Messages.h"
#include "season/RoundDriver.h"

namespace turvel::sim {
namespace {

constexpr int kNoLegalEleven = 3;  // exit code when the user's squad cannot field a legal eleven
constexpr int kSeasonOver = kRoundsPerSeason + 1;

/// How far `play` goes.
struct Goal {
  std::int64_t weeks = 0;    ///< presses of the next-round command; 0 = not limited by weeks
  std::int64_t seasons = 0;  ///< finished seasons to reach; 0 = not limited by seasons
  bool career = false;       ///< up to the end of the 2011 season
};

/// Writes the report: one block per season, and the events that restart the game.
class Report {
 public:
  explicit Report(bool on) : on_(on) {}

  /// Messages of the last press, kept for the block they belong to.
  void Collect(std::vector<ShownMessage>& messages) {
    pending_.insert(pending_.end(), messages.begin(), messages.end());
    messages.clear();
  }
  /// A season block from a state: tables, cup winner, the user's place and cash, messages.
  void Season(const GameState& state, const std::string& title) {
    if (!on_) return;
    std::printf("=== Season %d%s ===\n", state.SeasonYear, title.c_str());
    for (int league = 1; league <= 2; ++league) {
      std::printf("%s\n", league == 1 ? "Высшая лига" : "Первая лига");
      for (int place = 1; place <= kLeagueSize; ++place) {
        const int slot = state.StandingOrder[SlotOfPlace(league, place)];
        const TableRow& row = state.LeagueTable[slot];
        std::printf("%2d. %-36s %2d %2d %2d %3d:%-3d %3d%s\n", place, SlotClubName(state, slot).c_str(), row.Won,
                    row.Drawn, row.Lost, row.GoalsFor, row.GoalsAgainst, row.Points,
                    slot == state.UserTeam ? "  <- user" : "");
      }
    }
    if (state.CurrentRound > kCupStages.back().CupDay) {
      std::printf("Cup winner: %s\n", SlotClubName(state, CupTieWinner(state.CupTies[kCupTieCount])).c_str());
    } else {
      std::printf("Cup winner: not decided yet\n");
    }
    const int position = StandingPosition(state, state.UserTeam);
    std::printf("User: %s, place %d of the %s, cash %d $\n", SlotClubName(state, state.UserTeam).c_str(),
                position > kLeagueSize ? position - kLeagueSize : position,
                position > kLeagueSize ? "first league" : "top league", state.Cash);
    Messages();
  }
  /// A line about the game starting again, after the messages that led to it.
  void NewGame(const std::string& why) {
    if (!on_) return;
    Messages();
    std::printf("*** %s: a new game starts with the club in slot 20 ***\n", why.c_str());
  }

 private:
  void Messages() {
    std::printf("Messages: %zu\n", pending_.size());
    for (const ShownMessage& m : pending_) {
      std::printf("  [%d] %s | %s | %s\n", m.Code, m.Lines[0].c_str(), m.Lines[1].c_str(), m.Lines[2].c_str());
    }
    pending_.clear();
  }

  bool on_;                            // --report given
  std::vector<ShownMessage> pending_;  // messages not printed yet
};

bool Shown(const std::vector<ShownMessage>& messages, int code) {
  for (const ShownMessage& m : messages) {
    if (m.Code == code) return true;
  }
  return false;
}

Goal ReadGoal(Args& args) {
  Goal goal;
  const auto weeks = args.Int("weeks", 1, 1000000);
  const auto seasons = args.Int("seasons", 1, 10000);
  goal.career = args.Flag("career");
  if (static_cast<int>(weeks.has_value()) + static_cast<int>(seasons.has_value()) + static_cast<int>(goal.career) != 1) {
    throw UsageError("give exactly one of --weeks N, --seasons N and --career");
  }
  goal.weeks = weeks.value_or(0);
  goal.seasons = seasons.value_or(0);
  return goal;
}

}  // namespace

int RunPlay(Args& args) {
  const auto club = args.Int("club", 1, kClubCount);
  const auto load = args.Text("load");
  if (club.has_value() == load.has_value()) throw UsageError("give exactly one of --club N and --load FILE");
  const Goal goal = ReadGoal(args);
  const auto save = args.Text("save");
  const bool report = args.Flag("report");
  std::unique_ptr<GameState> state;
  if (load) state = ReadStateFile(*load);
  ApplySeed(args);
  args.Finish();
  if (club) {
    state = std::make_unique<GameState>();
    state->UserTeam = static_cast<std::uint8_t>(*club);
    NewGame(*state);
  }

  HeadlessUi ui(*state);
  Report out(report);
  std::int64_t weeks = 0;
  std::int64_t seasonsFinished = 0;
  int exitCode = 0;
  for (;;) {
    if (goal.weeks > 0 && weeks == goal.weeks) break;
    if (goal.career && state->SeasonYear == kLastSeasonYear && state->CurrentRound == kSeasonOver) break;
    if (goal.seasons > 0 && seasonsFinished == goal.seasons) break;

    if (state->CurrentRound <= kRoundsPerSeason && !PrepareUserClub(*state)) {
      std::fprintf(stderr, "turvel-sim: no legal eleven in %d, round %d: %s\n", state->SeasonYear,
                   state->CurrentRound, NoLegalElevenReason(*state).c_str());
      exitCode = kNoLegalEleven;
      break;
    }
    const GameState before = *state;
    const WeekOutcome outcome = PlayNextRound(*state, ui);
    ++weeks;
    const std::vector<ShownMessage> shown = ui.Messages;
    out.Collect(ui.Messages);
    if (outcome == WeekOutcome::kSeasonEndShown) {
      out.Season(before, "");
      if (Shown(shown, kMessageFired)) out.NewGame("fired: last in the first league");
      if (Shown(shown, kMessageLastSeasonOver)) out.NewGame("the last season is over");
    } else if (Shown(shown, kMessageBankrupt)) {
      out.NewGame("bankrupt in round " + std::to_string(before.CurrentRound) + " of " +
                  std::to_string(before.SeasonYear));
    }
    if (state->CurrentRound == kSeasonOver && before.CurrentRound == kRoundsPerSeason) ++seasonsFinished;
  }

  if (state->CurrentRound == kSeasonOver) {
    out.Season(*state, " (finished)");
  } else {
    out.Season(*state, " (in progress, " + std::to_string(state->CurrentRound - 1) + " rounds played)");
  }
  const int position = StandingPosition(*state, state->UserTeam);
  std::printf("%d weeks played; now %d, round %d: %s, place %d of the %s, cash %d $\n", static_cast<int>(weeks),
              state->SeasonYear, state->CurrentRound, SlotClubName(*state, state->UserTeam).c_str(),
              position > kLeagueSize ? position - kLeagueSize : position,
              position > kLeagueSize ? "first league" : "top league", state->Cash);
  if (save) WriteStateFile(*state, *save);
  return exitCode;
}

}  // namespace turvel::sim
