#include "season/QuickResult.h"

#include "data/Random.h"
#include "data/Rounding.h"

namespace turvel {
namespace {

/// The two chance tallies, kept as real numbers until the final rounding.
struct Tallies {
  double home = 0;  ///< chances of the home side
  double away = 0;  ///< chances of the away side
};

/// Multipliers a tactic applies: {home tally, away tally} for the home side's
/// choice and for the away side's choice.
struct TacticFactors {
  double asHomeHome, asHomeAway, asAwayHome, asAwayAway;
};

TacticFactors FactorsOf(int tactic) {
  switch (tactic) {
    case kTacticStorm: return {1.2, 1.2, 1.2, 1.2};
    case kTacticAttack: return {1.2, 1.0, 1.0, 1.2};
    case kTacticDefence: return {1.0, 0.8, 0.8, 1.0};
    case kTacticFortress: return {0.8, 0.8, 0.8, 0.8};
    default: return {1.0, 1.0, 1.0, 1.0};
  }
}

}  // namespace

Score QuickResult(const GameState& state, int homeSlot, int awaySlot) {
  const LineRatings& h = state.LineStrength[state.ClubOf(homeSlot)];
  const LineRatings& a = state.LineStrength[state.ClubOf(awaySlot)];
  Tallies t;

  // Goalkeeping: the better keeper feeds his own side's chances.
  if (h.Goalkeeper > a.Goalkeeper) {
    t.home = Random(12);
    t.away = Random(5);
  } else if (h.Goalkeeper < a.Goalkeeper) {
    t.home = Random(5);
    t.away = Random(12);
  } else {
    t.home = Random(2);
    t.away = Random(2);
  }

  // Away attack against home defence.
  if (a.Attack > h.Defence) {
    t.away += Random(15);
    t.home += Random(4);
  } else if (a.Attack < h.Defence) {
    t.home += Random(15);
    t.away += Random(4);
  } else {
    t.away += Random(3);
    t.home += Random(3);
  }

  // Home attack against away defence.
  if (h.Attack > a.Defence) {
    t.home += Random(15);
    t.away += Random(4);
  } else if (h.Attack < a.Defence) {
    t.away += Random(15);
    t.home += Random(4);
  } else {
    t.away += Random(3);
    t.home += Random(3);
  }

  // Midfield.
  if (h.Midfield > a.Midfield) {
    t.home += Random(20);
    t.away += Random(6);
  } else if (h.Midfield < a.Midfield) {
    t.away += Random(20);
    t.home += Random(6);
  } else {
    t.home += Random(3);
    t.away += Random(3);
  }

  const TacticFactors home = FactorsOf(state.Tactic[homeSlot]);
  const TacticFactors away = FactorsOf(state.Tactic[awaySlot]);
  t.home *= home.asHomeHome;
  t.away *= home.asHomeAway;
  t.home *= away.asAwayHome;
  t.away *= away.asAwayAway;

  Score score{RoundHalfEven(t.home / 13), RoundHalfEven(t.away / 13)};

  // Low-score damping: the draw is always made.
  const int r = Random(5);
  if (r <= 1 && score.Home <= 2 && score.Away <= 2) {
    score.Home -= Random(score.Home + 1);
    score.Away -= Random(score.Away + 1);
  }
  return score;
}

}  // namespace turvel
