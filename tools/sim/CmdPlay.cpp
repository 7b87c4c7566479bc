#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "SimCommands.h"
#include "data/LeagueData.h"
#include "match/HeadlessLiveUi.h"
#include "match/MatchStatistics.h"
#include "season/Autopilot.h"
#include "season/Cup.h"
#include "season/HeadlessUi.h"
#include "season/LeagueRound.h"
#include "season/Messages.h"
#include "season/NewGame.h"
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
  /// Live matches of the last press, kept for the block they belong to.
  void CollectLive(const GameState& state, std::vector<LiveMatchRecord>& played) {
    for (const LiveMatchRecord& record : played) {
      ++liveTotal_;
      liveExtraTime_ += record.Outcome.Minute > kFullTime && record.Outcome.ReachedEnd ? 1 : 0;
      liveClosedInExtraTime_ += record.Outcome.ClosedInExtraTime ? 1 : 0;
      liveStalled_ += record.Outcome.Stalled ? 1 : 0;
      if (on_) livePending_.push_back(LiveLine(state, record));
    }
    played.clear();
  }
  /// The count of live matches and how they ended, for the closing line.
  std::string LiveSummary() const {
    return "live matches: " + std::to_string(liveTotal_) + ", decided in extra time: " +
           std::to_string(liveExtraTime_) + ", closed after the extra time: " + std::to_string(liveClosedInExtraTime_) +
           ", stalled: " + std::to_string(liveStalled_);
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
    LiveMatches();
    Messages();
  }
  /// A line about the game starting again, after the messages that led to it.
  void NewGame(const std::string& why) {
    if (!on_) return;
    LiveMatches();
    Messages();
    std::printf("*** %s: a new game starts with the club in slot 20 ***\n", why.c_str());
  }

 private:
  /// One live match: round, competition, clubs, the score handed back, the
  /// quick score it replaced, and how the window was closed.
  static std::string LiveLine(const GameState& state, const LiveMatchRecord& record) {
    const HeadlessOutcome& outcome = record.Outcome;
    const std::string clock = ClockText(outcome.Minute);
    std::string ending;
    if (outcome.Stalled) {
      ending = "stalled, closed at " + clock;
    } else if (outcome.ClosedInExtraTime) {
      ending = "level " + std::to_string(outcome.LiveGoalsA) + ":" + std::to_string(outcome.LiveGoalsB) +
               ", closed at " + clock + " after the extra time";
    } else if (outcome.Minute > kFullTime) {
      ending = "golden goal, final whistle at " + clock;
    } else {
      ending = "final whistle at " + clock;
    }
    char head[32];
    std::snprintf(head, sizeof head, "  round %2d %-6s ", record.Round, record.Match.Cup ? "cup" : "league");
    auto score = [](Score s) { return std::to_string(s.Home) + ":" + std::to_string(s.Away); };
    return head + SlotClubName(state, record.Match.HomeSlot) + " - " + SlotClubName(state, record.Match.AwaySlot) +
           " " + score(record.Result.Final) + " (quick " + score(record.Match.Quick) + "), " + ending;
  }

  void LiveMatches() {
    if (livePending_.empty()) return;
    std::printf("Live matches: %zu\n", livePending_.size());
    for (const std::string& line : livePending_) std::printf("%s\n", line.c_str());
    livePending_.clear();
  }

  void Messages() {
    std::printf("Messages: %zu\n", pending_.size());
    for (const ShownMessage& m : pending_) {
      std::printf("  [%d] %s | %s | %s\n", m.Code, m.Lines[0].c_str(), m.Lines[1].c_str(), m.Lines[2].c_str());
    }
    pending_.clear();
  }

  bool on_;                               // --report given
  std::vector<ShownMessage> pending_;     // messages not printed yet
  std::vector<std::string> livePending_;  // live match lines not printed yet
  int liveTotal_ = 0;                     // live matches played
  int liveExtraTime_ = 0;                 // of them decided by a golden goal
  int liveClosedInExtraTime_ = 0;         // of them still level after the extra time
  int liveStalled_ = 0;                   // of them closed at the step limit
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
  const bool live = args.Flag("live");
  std::unique_ptr<GameState> state;
  if (load) state = ReadStateFile(*load);
  ApplySeed(args);
  ApplyWorld(args);
  args.Finish();
  if (club) {
    state = std::make_unique<GameState>();
    state->UserTeam = static_cast<std::uint8_t>(*club);
    NewGame(*state);
  }

  // The user's matches keep their quick score, or go through the live window.
  std::unique_ptr<HeadlessUi> quickUi;
  std::unique_ptr<HeadlessLiveUi> liveUi;
  if (live) {
    liveUi = std::make_unique<HeadlessLiveUi>(*state);
  } else {
    quickUi = std::make_unique<HeadlessUi>(*state);
  }
  HeadlessUi& ui = live ? *liveUi : *quickUi;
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
    if (live) out.CollectLive(before, liveUi->Played);  // the slots of the week the matches were played in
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
  if (live) std::printf("%s\n", out.LiveSummary().c_str());
  if (save) WriteStateFile(*state, *save);
  return exitCode;
}

}  // namespace turvel::sim
