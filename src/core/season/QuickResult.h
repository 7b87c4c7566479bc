// The quick statistical score of a match from line ratings and tactics.
#pragma once

#include <array>

#include "data/GameState.h"

namespace turvel {

/// Goals of a quick match.
struct Score {
  int Home;  ///< goals of the home side, 0..6
  int Away;  ///< goals of the away side, 0..6
};

/// Scores a match between two slots (home first). Reads the state, writes nothing.
Score QuickResult(const GameState& state, int homeSlot, int awaySlot);

/// The side of a match whose chance tally a draw feeds.
enum class Side { kHome, kAway };

/// One chance draw of a quick match: Random(Range) added to one side's tally.
struct ChanceDraw {
  Side To;    ///< the tally it feeds
  int Range;  ///< n of the Random(n) call
};

/// The eight chance draws of a quick match, two per line comparison.
using ChanceDraws = std::array<ChanceDraw, 8>;

/// The chance draws of a match between two elevens, in the order they are made:
/// goalkeeping, away attack against home defence, home attack against away
/// defence, midfield. The stronger line feeds its own side's tally with the
/// large range.
ChanceDraws ChanceDrawsOf(const LineRatings& home, const LineRatings& away);

/// Goals of one side from its whole chance tally: the tally times the home
/// side's tactic factor for it, times the away side's, divided by 13 and
/// rounded halves to even.
int GoalsOfTally(int tally, Side side, int homeTactic, int awayTactic);

/// The low-score damping after the tallies: Random(kDampingDraw) is always
/// drawn; below kDampingChances, with neither side above kDampingMaxGoals, each
/// side loses a uniform 0..its goals, home first.
constexpr int kDampingDraw = 5;
constexpr int kDampingChances = 2;
constexpr int kDampingMaxGoals = 2;

}  // namespace turvel
