/*
 * Exercises the shared Random(n) source: its range, its replay under a fixed seed, and
 * ScriptedRandom, which answers the draws it expects while a ScopedRandomSource installs it. Tests
 * that set a seed clear it at the end so that later tests draw unseeded.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

#include "ScriptedRandom.h"
#include "data/Random.h"

namespace turvel {
namespace {

std::vector<int> Draws(int count, int n) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(Random(n));
  return out;
}

TEST(Random, StaysInRangeAndCoversIt) {
  ClearFixedSeed();
  std::vector<int> hits(7, 0);
  // 7000 draws over 7 values average 1000 each, so more than 700 for every value shows that each
  // value is reached.
  for (int i = 0; i < 7000; ++i) {
    const int r = Random(7);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 7);
    ++hits[static_cast<std::size_t>(r)];
  }
  for (int h : hits) EXPECT_GT(h, 700);
  EXPECT_EQ(Random(1), 0);
  EXPECT_EQ(Random(0), 0);
}

// A fixed seed also fixes the draws after a Randomize. Replaying seed 7 and then reseeding gives
// both earlier runs again.
TEST(Random, FixedSeedReplaysAcrossReseeds) {
  SetFixedSeed(7);
  const auto first = Draws(20, 100);
  Randomize();
  const auto afterReseed = Draws(20, 100);
  SetFixedSeed(7);
  EXPECT_EQ(Draws(20, 100), first);
  Randomize();
  EXPECT_EQ(Draws(20, 100), afterReseed);
  EXPECT_NE(first, afterReseed);  // a re-seed starts a new sequence
  SetFixedSeed(8);
  EXPECT_NE(Draws(20, 100), first);
  ClearFixedSeed();
}

TEST(ScriptedRandom, AnswersExpectedDrawsInOrder) {
  ScriptedRandom script{{4, 3}, {12, 11}};
  ScopedRandomSource use(script);
  EXPECT_EQ(Random(4), 3);
  EXPECT_EQ(Random(12), 11);
  Randomize();
  EXPECT_EQ(script.Reseeds(), 1);
  EXPECT_EQ(script.Remaining(), 0);
}

void DrawWithAnotherRange() {
  ScriptedRandom script;
  script.Then(4, 0);
  ScopedRandomSource use(script);
  Random(5);
}

void DrawNothingExpected() {
  ScriptedRandom script;
  ScopedRandomSource use(script);
  Random(3);
}

// The script is never installed, so the unmade draw can only be reported when the script is
// destroyed.
void LeaveADrawUnmade() {
  ScriptedRandom script;
  script.Then(2, 1);
}

TEST(ScriptedRandom, FailsADrawWithAnotherRange) {
  EXPECT_NONFATAL_FAILURE(DrawWithAnotherRange(), "expected Random(4), got Random(5)");
}

TEST(ScriptedRandom, FailsAnUnexpectedOrMissingDraw) {
  EXPECT_NONFATAL_FAILURE(DrawNothingExpected(), "unexpected draw");
  EXPECT_NONFATAL_FAILURE(LeaveADrawUnmade(), "never made");
}

TEST(ScriptedRandom, RestoresThePreviousSource) {
  SetFixedSeed(3);
  const int expected = Random(1000);
  SetFixedSeed(3);
  {
    ScriptedRandom script{{1000, 5}};
    ScopedRandomSource use(script);
    // The scripted draw does not advance the seeded source, so the draw after the scope equals the
    // first seeded one.
    EXPECT_EQ(Random(1000), 5);
  }
  EXPECT_EQ(Random(1000), expected);
  ClearFixedSeed();
}

}  // namespace
}  // namespace turvel
