#include "season/QuickResult.h"

#include "data/Random.h"
#include "data/Rounding.h"

namespace turvel {
namespace {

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

/// Chances that make one goal: a side's goals are its chances / 13, rounded.
constexpr double kChancesPerGoal = 13;

}  // namespace

ChanceDraws ChanceDrawsOf(const LineRatings& h, const LineRatings& a) {
  constexpr Side home = Side::kHome;
  constexpr Side away = Side::kAway;
  ChanceDraws draws{};
  auto duel = [&draws](int index, ChanceDraw first, ChanceDraw second) {
    draws[static_cast<std::size_t>(2 * index)] = first;
    draws[static_cast<std::size_t>(2 * index + 1)] = second;
  };

  // Goalkeeping: the better keeper feeds his own side's chances; home draws first.
  if (h.Goalkeeper > a.Goalkeeper) {
    duel(0, {home, 12}, {away, 5});
  } else if (h.Goalkeeper < a.Goalkeeper) {
    duel(0, {home, 5}, {away, 12});
  } else {
    duel(0, {home, 2}, {away, 2});
  }

  // Away attack against home defence.
  if (a.Attack > h.Defence) {
    duel(1, {away, 15}, {home, 4});
  } else if (a.Attack < h.Defence) {
    duel(1, {home, 15}, {away, 4});
  } else {
    duel(1, {away, 3}, {home, 3});
  }

  // Home attack against away defence.
  if (h.Attack > a.Defence) {
    duel(2, {home, 15}, {away, 4});
  } else if (h.Attack < a.Defence) {
    duel(2, {away, 15}, {home, 4});
  } else {
    duel(2, {away, 3}, {home, 3});
  }

  // Midfield.
  if (h.Midfield > a.Midfield) {
    duel(3, {home, 20}, {away, 6});
  } else if (h.Midfield < a.Midfield) {
    duel(3, {away, 20}, {home, 6});
  } else {
    duel(3, {home, 3}, {away, 3});
  }
  return draws;
}

int GoalsOfTally(int tally, Side side, int homeTactic, int awayTactic) {
  const TacticFactors byHome = FactorsOf(homeTactic);
  const TacticFactors byAway = FactorsOf(awayTactic);
  double chances = tally;
  if (side == Side::kHome) {
    chances *= byHome.asHomeHome;
    chances *= byAway.asAwayHome;
  } else {
    chances *= byHome.asHomeAway;
    chances *= byAway.asAwayAway;
  }
  return RoundHalfEven(chances / kChancesPerGoal);
}

Score QuickResult(const GameState& state, int homeSlot, int awaySlot) {
  int homeTally = 0;
  int awayTally = 0;
  for (const ChanceDraw& draw : ChanceDrawsOf(state.LineStrength[state.ClubOf(homeSlot)],
                                              state.LineStrength[state.ClubOf(awaySlot)])) {
    (draw.To == Side::kHome ? homeTally : awayTally) += Random(draw.Range);
  }

  const int homeTactic = state.Tactic[homeSlot];
  const int awayTactic = state.Tactic[awaySlot];
  Score score{GoalsOfTally(homeTally, Side::kHome, homeTactic, awayTactic),
              GoalsOfTally(awayTally, Side::kAway, homeTactic, awayTactic)};

  // Low-score damping: the draw is always made.
  const int r = Random(kDampingDraw);
  if (r < kDampingChances && score.Home <= kDampingMaxGoals && score.Away <= kDampingMaxGoals) {
    score.Home -= Random(score.Home + 1);
    score.Away -= Random(score.Away + 1);
  }
  return score;
}

}  // namespace turvel
