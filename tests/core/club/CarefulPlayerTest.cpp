// The careful player of the whole-season tests: what he does to a refused eleven.
#include <gtest/gtest.h>

#include "CarefulPlayer.h"
#include "ClubFixtures.h"
#include "season/RoundDriver.h"

namespace turvel {
namespace {

// The club slot the fixture builds the squad for; every place below belongs to it.
constexpr int kUser = 1;

/// A legal squad: goalkeeper on 1, defenders 2..5, midfielders 6..9, forwards
/// 10..11; reserves: goalkeeper 12, defender 13 (weak) and 14 (strong),
/// midfielder 15, forward 16, places 17 and 18 empty.
struct CarefulFixture {
  CarefulFixture() {
    built.Put(kUser, 1, kGoalkeeper);
    for (int place = 2; place <= 5; ++place) built.Put(kUser, place, kDefender);
    for (int place = 6; place <= 9; ++place) built.Put(kUser, place, kMidfielder);
    for (int place = 10; place <= 11; ++place) built.Put(kUser, place, kForward);
    built.Put(kUser, 12, kGoalkeeper);
    built.Put(kUser, 13, kDefender, 30);
    built.Put(kUser, 14, kDefender, 60);
    built.Put(kUser, 15, kMidfielder);
    built.Put(kUser, 16, kForward);
    // Every player starts training (focus 1), so a rest step shows up as focus 0.
    for (int p = 1; p <= kPlayerCount; ++p) state().TrainingFocus[p] = 1;
  }
  GameState& state() { return *built.state; }
  // A reference to the player number on a place: writing 0 empties the place and std::swap
  // exchanges two places.
  int& At(int place) { return PlayerAt(state(), kUser, place); }
  // Two rounds out is enough to count as injured for these tests.
  void Injure(int place) { state().PlayerSeasonStats[At(place)].InjuryRounds = 2; }

  HandBuiltState built{kUser};
};

using Kind = CarefulAction::Kind;

// Each case spoils the legal squad in one way, checks the round driver's code for it, then lets
// the careful player step until it has nothing left to do and compares the steps it took.
TEST(CarefulPlayer, StepsForEachRefusal) {
  struct Case {
    const char* name;
    void (*spoil)(CarefulFixture&);
    int refusal;                               // the round driver's code before
    std::vector<std::array<int, 3>> steps;     // {kind 0 exchange / 1 rest, place A, place B}
  } cases[] = {
      {"injured defender: the strongest fit defender comes in, then he rests",
       [](CarefulFixture& f) { f.Injure(3); }, 8, {{0, 3, 14}, {1, 14, 0}}},
      {"injured goalkeeper: the reserve goalkeeper comes in",
       [](CarefulFixture& f) { f.Injure(1); }, 8, {{0, 1, 12}, {1, 12, 0}}},
      {"empty place: the strongest fit field reserve",
       [](CarefulFixture& f) { f.At(7) = 0; }, 1, {{0, 7, 14}}},
      {"goalkeeper among the field players and none on place 1",
       [](CarefulFixture& f) { std::swap(f.At(1), f.At(5)); }, 4, {{0, 1, 5}}},
      {"two goalkeepers in the eleven",
       [](CarefulFixture& f) { std::swap(f.At(12), f.At(8)); }, 3, {{0, 8, 14}}},
      {"injured forward, no fit forward in reserve: a field player of another role",
       [](CarefulFixture& f) { f.Injure(16); f.Injure(10); }, 8, {{0, 10, 14}, {1, 14, 0}, {1, 16, 0}}},
      {"an injured reserve who trains is set to rest",
       [](CarefulFixture& f) { f.Injure(15); }, 0, {{1, 15, 0}}},
  };
  // A fresh fixture per case keeps one case's changes out of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CarefulFixture f;
    c.spoil(f);
    EXPECT_EQ(LineupRefusal(f.state()), c.refusal);
    std::vector<std::array<int, 3>> steps;
    SquadMarks marks;
    // Each step is applied before the next is asked for, since the next depends on the squad after
    // it.
    while (const std::optional<CarefulAction> action = CarefulPlayerStep(f.state())) {
      steps.push_back({action->What == Kind::Exchange ? 0 : 1, action->PlaceA, action->PlaceB});
      ApplyCarefulAction(f.state(), marks, *action);
      // Stops a careful player that never runs out of steps instead of looping forever.
      ASSERT_LE(steps.size(), 10u);
    }
    EXPECT_EQ(steps, c.steps);
    // Whatever the spoiled squad, the steps must end in an eleven the round driver accepts.
    EXPECT_EQ(LineupRefusal(f.state()), 0);
  }
}

// The headless mending swaps the injured defender for reserve 14, the strongest fit one, and sets
// him to rest in one call.
TEST(CarefulPlayer, HeadlessMendingRestsEveryInjuredPlayerItMovesOut) {
  CarefulFixture f;
  f.Injure(4);
  const int injured = f.At(4);
  FixSquadHeadless(f.state());
  EXPECT_EQ(f.At(14), injured);
  EXPECT_EQ(f.state().TrainingFocus[injured], 0);
  EXPECT_EQ(LineupRefusal(f.state()), 0);
}

// Both goalkeepers are injured and already resting, so there is neither a fit replacement nor a
// rest left to do: no step is offered and the refusal stays.
TEST(CarefulPlayer, NothingToDoWithoutAFitReplacement) {
  CarefulFixture f;
  f.Injure(1);
  f.Injure(12);
  f.state().TrainingFocus[f.At(1)] = 0;
  f.state().TrainingFocus[f.At(12)] = 0;
  EXPECT_FALSE(CarefulPlayerStep(f.state()).has_value());
  EXPECT_EQ(LineupRefusal(f.state()), 8);
}

}  // namespace
}  // namespace turvel
