// The exact probabilities of every quick-result score, computed from the draw
// ranges rather than sampled.
#pragma once

#include <array>

#include "data/GameState.h"

namespace turvel {

/// No side scores more in a quick result: the largest tally, 58, times 1.44 is 83.52, 6.42 goals.
constexpr int kMaxQuickGoals = 6;

/// The probabilities of the scores of one match.
struct MatchOdds {
  /// [home goals][away goals], 0..6 each; they sum to 1.
  std::array<std::array<double, kMaxQuickGoals + 1>, kMaxQuickGoals + 1> Scores{};
  double HomeWin = 0;  ///< the home side scores more
  double Draw = 0;     ///< level
  double AwayWin = 0;  ///< the away side scores more
};

/// The odds of QuickResult for two elevens' line ratings and the two sides'
/// tactics. Computed exactly in whole numbers over a common denominator, then
/// divided once per score.
MatchOdds QuickResultOdds(const LineRatings& home, const LineRatings& away, int homeTactic, int awayTactic);
/// The odds of QuickResult between two TeamSlots of the state, as it stands.
MatchOdds QuickResultOdds(const GameState& state, int homeSlot, int awaySlot);

/// The odds of a cup tie's quick score from the odds of one quick result: the
/// first score that is not level, or the coin toss after kMaxQuickTieAttempts
/// level scores. Draw is 0.
MatchOdds CupTieOdds(const MatchOdds& single);

}  // namespace turvel
