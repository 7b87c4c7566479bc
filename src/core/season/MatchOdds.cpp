#include "season/MatchOdds.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "season/Cup.h"
#include "season/QuickResult.h"

namespace turvel {
namespace {

using Ways = std::uint64_t;
using GoalWays = std::array<Ways, kMaxQuickGoals + 1>;

/// The ways one side's chance tally reaches each value, out of the product of
/// the ranges of the draws that feed it: a convolution of uniform draws.
struct TallyWays {
  std::vector<Ways> ways{1};  ///< [tally]: number of draw outcomes giving it
  Ways outcomes = 1;          ///< all draw outcomes of the side

  void Add(int range) {
    std::vector<Ways> next(ways.size() + static_cast<std::size_t>(range) - 1, 0);
    for (std::size_t tally = 0; tally < ways.size(); ++tally) {
      for (std::size_t drawn = 0; drawn < static_cast<std::size_t>(range); ++drawn) next[tally + drawn] += ways[tally];
    }
    ways = std::move(next);
    outcomes *= static_cast<Ways>(range);
  }
};

/// The ways of each goal count of one side before the damping.
GoalWays GoalWaysOf(const TallyWays& tallies, Side side, int homeTactic, int awayTactic) {
  GoalWays goals{};
  for (std::size_t tally = 0; tally < tallies.ways.size(); ++tally) {
    goals.at(static_cast<std::size_t>(GoalsOfTally(static_cast<int>(tally), side, homeTactic, awayTactic))) +=
        tallies.ways[tally];
  }
  return goals;
}

/// A common multiple of the reduction ranges 1..kDampingMaxGoals + 1, so every
/// damped score splits into whole shares.
constexpr Ways ReductionShares() {
  Ways shares = 1;
  for (Ways range = 1; range <= kDampingMaxGoals + 1; ++range) shares = std::lcm(shares, range);
  return shares;
}

/// Fills the three outcomes from the scores.
void SumOutcomes(MatchOdds& odds) {
  odds.HomeWin = odds.Draw = odds.AwayWin = 0;
  for (int h = 0; h <= kMaxQuickGoals; ++h) {
    for (int a = 0; a <= kMaxQuickGoals; ++a) {
      (h > a ? odds.HomeWin : h < a ? odds.AwayWin : odds.Draw) += odds.Scores[h][a];
    }
  }
}

}  // namespace

MatchOdds QuickResultOdds(const LineRatings& home, const LineRatings& away, int homeTactic, int awayTactic) {
  TallyWays homeTally;
  TallyWays awayTally;
  for (const ChanceDraw& draw : ChanceDrawsOf(home, away)) {
    (draw.To == Side::kHome ? homeTally : awayTally).Add(draw.Range);
  }
  const GoalWays homeGoals = GoalWaysOf(homeTally, Side::kHome, homeTactic, awayTactic);
  const GoalWays awayGoals = GoalWaysOf(awayTally, Side::kAway, homeTactic, awayTactic);

  // Every outcome of all draws, the damping's included, in whole numbers over
  // one denominator: tally draws x damping draw x the two reductions' shares.
  constexpr Ways shares = ReductionShares();
  constexpr Ways kept = (kDampingDraw - kDampingChances) * shares * shares;  // the damping draw spares the score
  constexpr Ways whole = kDampingDraw * shares * shares;
  std::array<std::array<Ways, kMaxQuickGoals + 1>, kMaxQuickGoals + 1> ways{};
  for (int h = 0; h <= kMaxQuickGoals; ++h) {
    for (int a = 0; a <= kMaxQuickGoals; ++a) {
      const Ways score = homeGoals[h] * awayGoals[a];
      if (h > kDampingMaxGoals || a > kDampingMaxGoals) {
        ways[h][a] += score * whole;
        continue;
      }
      ways[h][a] += score * kept;
      // Damped: each side keeps a uniform 0..its goals.
      const Ways share = score * kDampingChances * (shares / static_cast<Ways>(h + 1)) * (shares / static_cast<Ways>(a + 1));
      for (int hk = 0; hk <= h; ++hk) {
        for (int ak = 0; ak <= a; ++ak) ways[hk][ak] += share;
      }
    }
  }

  const double denominator = static_cast<double>(homeTally.outcomes * awayTally.outcomes * whole);
  MatchOdds odds;
  Ways homeWin = 0, draw = 0, awayWin = 0;
  for (int h = 0; h <= kMaxQuickGoals; ++h) {
    for (int a = 0; a <= kMaxQuickGoals; ++a) {
      odds.Scores[h][a] = static_cast<double>(ways[h][a]) / denominator;
      (h > a ? homeWin : h < a ? awayWin : draw) += ways[h][a];
    }
  }
  odds.HomeWin = static_cast<double>(homeWin) / denominator;
  odds.Draw = static_cast<double>(draw) / denominator;
  odds.AwayWin = static_cast<double>(awayWin) / denominator;
  return odds;
}

MatchOdds QuickResultOdds(const GameState& state, int homeSlot, int awaySlot) {
  return QuickResultOdds(state.LineStrength[state.ClubOf(homeSlot)], state.LineStrength[state.ClubOf(awaySlot)],
                         state.Tactic[homeSlot], state.Tactic[awaySlot]);
}

MatchOdds CupTieOdds(const MatchOdds& single) {
  // Of n = kMaxQuickTieAttempts tries, the first not level is try i with
  // probability d^(i-1); all n level (d^n) ends in a coin toss, the last level
  // score deciding which.
  const double decided = single.HomeWin + single.AwayWin;
  const double logLevel = std::log1p(-decided);  // log d, exact for d near 1
  const double firstDecided = decided > 0 ? -std::expm1(kMaxQuickTieAttempts * logLevel) / decided : 0;
  const double lastLevel = std::exp((kMaxQuickTieAttempts - 1) * logLevel);  // d^(n-1)
  MatchOdds cup;
  for (int h = 0; h <= kMaxQuickGoals; ++h) {
    for (int a = 0; a <= kMaxQuickGoals; ++a) {
      if (h != a) cup.Scores[h][a] += single.Scores[h][a] * firstDecided;
    }
  }
  for (int k = 0; k <= kMaxQuickGoals; ++k) {
    // n - 1 level tries, a last one level at k:k, then either side of the coin.
    const double tossed = lastLevel * single.Scores[k][k] / 2;
    if (tossed == 0) continue;
    // Never 6:6: two sides' tallies together stay below 74, and 6 goals need 50.
    cup.Scores.at(k + 1)[k] += tossed;
    cup.Scores[k].at(k + 1) += tossed;
  }
  SumOutcomes(cup);
  return cup;
}

}  // namespace turvel
