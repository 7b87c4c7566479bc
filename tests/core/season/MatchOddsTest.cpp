// The exact odds of quick results, checked against the quick result itself:
// every draw sequence walked through for small fixtures, a million sampled
// matches for the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "StateFixtures.h"
#include "season/MatchOdds.h"
#include "season/QuickResult.h"

namespace turvel {
namespace {

constexpr int kHome = 3;
constexpr int kAway = 19;
constexpr int kUnknownTactic = 7;
#ifdef TURVEL_SHORT_CAREERS
constexpr int kSamples = 100000;  ///< the slow sanitizer build samples fewer matches per fixture
constexpr int kWalkedFixtures = 3;  ///< and walks the draws of the first, smaller fixtures only
#else
constexpr int kSamples = 1000000;
constexpr int kWalkedFixtures = 6;
#endif

/// Two elevens and their tactics.
struct Fixture {
  std::string name;
  LineRatings home, away;
  int homeTactic, awayTactic;
};

/// A state with the fixture's two sides in slots kHome and kAway; slots and
/// clubs differ, so ratings are read by club and tactics by slot.
std::unique_ptr<GameState> StateOf(const Fixture& f) {
  auto state = ZeroState();
  for (int s = 1; s <= kClubCount; ++s) {
    state->Slots[s] = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(kClubCount + 1 - s)};
  }
  state->LineStrength[state->ClubOf(kHome)] = f.home;
  state->LineStrength[state->ClubOf(kAway)] = f.away;
  state->Tactic[kHome] = static_cast<std::uint8_t>(f.homeTactic);
  state->Tactic[kAway] = static_cast<std::uint8_t>(f.awayTactic);
  return state;
}

double Total(const MatchOdds& odds) {
  double total = 0;
  for (const auto& row : odds.Scores) {
    for (const double p : row) total += p;
  }
  return total;
}

/// Hands out every sequence of draws in turn, as an odometer: each call of
/// the code under test follows the current sequence, drawing 0 where it goes
/// further, and Advance moves to the next one.
class EveryDraw final : public RandomSource {
 public:
  int Next(int n) override {
    const int range = std::max(n, 1);
    if (next_ == used_) {
      if (used_ == path_.size()) {
        overflowed_ = true;
        return 0;
      }
      path_[used_++] = {range, 0};
    }
    replayedOtherRange_ = replayedOtherRange_ || path_[next_].range != range;
    return path_[next_++].value;
  }
  void Reseed() override {}

  /// True when a replayed sequence asked another range than the first time,
  /// or a call made more draws than a quick result can.
  bool Faulty() const { return replayedOtherRange_ || overflowed_; }
  /// The probability of the sequence just followed.
  long double Weight() const {
    long double weight = 1;
    for (std::size_t i = 0; i < used_; ++i) weight /= path_[i].range;
    return weight;
  }
  /// Moves to the next sequence; false when all were handed out.
  bool Advance() {
    next_ = 0;
    while (used_ > 0) {
      Draw& last = path_[used_ - 1];
      if (++last.value < last.range) return true;
      --used_;
    }
    return false;
  }

 private:
  struct Draw {
    int range;  // n of the Random(n) call
    int value;  // the value handed out
  };
  std::array<Draw, 16> path_{};     // the draws of the current sequence; a quick result makes at most 11
  std::size_t used_ = 0;            // draws of path_ in use
  std::size_t next_ = 0;            // the draw to hand out next
  bool replayedOtherRange_ = false;  // see Faulty
  bool overflowed_ = false;          // see Faulty
};

const LineRatings kEven{60, 60, 60, 60};

TEST(MatchOdds, EqualEveryDrawSequenceOfTheQuickResult) {
  // Fixtures whose draw sequences are few enough to walk through all of them,
  // tens to hundreds of thousands each, the smaller first.
  const std::array<Fixture, 6> fixtures = {{
      {"equal lines, Штурм each", kEven, kEven, kTacticStorm, kTacticStorm},
      {"away attack beats home defence", kEven, {60, 60, 60, 70}, kTacticFortress, kTacticStorm},
      {"home attack weaker than away defence", kEven, {60, 70, 60, 60}, kTacticAttack, kUnknownTactic},
      {"home midfield better", {60, 60, 70, 60}, kEven, kTacticStorm, kTacticStorm},
      {"home keeper better", {70, 60, 60, 60}, kEven, kTacticAttack, kTacticDefence},
      {"away keeper better", kEven, {70, 60, 60, 60}, kTacticStorm, kTacticAttack},
  }};
  for (int n = 0; n < kWalkedFixtures; ++n) {
    const Fixture& f = fixtures[static_cast<std::size_t>(n)];
    SCOPED_TRACE(f.name);
    const auto state = StateOf(f);
    // Summed in extended precision: the many small weights must not lose digits.
    std::array<std::array<long double, kMaxQuickGoals + 1>, kMaxQuickGoals + 1> walked{};
    EveryDraw every;
    {
      ScopedRandomSource use(every);
      do {
        const Score s = QuickResult(*state, kHome, kAway);
        walked.at(s.Home).at(s.Away) += every.Weight();
      } while (every.Advance());
    }
    EXPECT_FALSE(every.Faulty());
    const MatchOdds odds = QuickResultOdds(*state, kHome, kAway);
    for (int h = 0; h <= kMaxQuickGoals; ++h) {
      for (int a = 0; a <= kMaxQuickGoals; ++a) {
        EXPECT_NEAR(odds.Scores[h][a], static_cast<double>(walked[h][a]), 1e-14) << h << ":" << a;
      }
    }
  }
}

/// The fixtures of the sampled comparison: equal lines, each comparison turned
/// either way, all 16 tactic pairs and tactics outside 0..3.
std::vector<Fixture> SampledFixtures() {
  std::vector<Fixture> fixtures = {{"equal lines", kEven, kEven, kTacticAttack, kTacticDefence}};
  // One line better than kEven's, at home or away: each comparison falls either way.
  const struct {
    const char* line;
    LineRatings better;
  } flips[] = {
      {"keeper", {70, 60, 60, 60}},
      {"defence", {60, 70, 60, 60}},
      {"midfield", {60, 60, 70, 60}},
      {"attack", {60, 60, 60, 70}},
  };
  for (const auto& flip : flips) {
    fixtures.push_back({std::string("home ") + flip.line + " better", flip.better, kEven, kTacticStorm, kTacticAttack});
    fixtures.push_back({std::string("away ") + flip.line + " better", kEven, flip.better, kTacticDefence, kTacticFortress});
  }
  // Mixed lines: each tactic pair works on tallies of both sizes.
  const LineRatings mixedHome{75, 62, 58, 66};
  const LineRatings mixedAway{70, 64, 61, 66};
  for (int h = kTacticStorm; h <= kTacticFortress; ++h) {
    for (int a = kTacticStorm; a <= kTacticFortress; ++a) {
      fixtures.push_back({"tactics " + std::to_string(h) + "-" + std::to_string(a), mixedHome, mixedAway, h, a});
    }
  }
  fixtures.push_back({"home tactic unknown", mixedHome, mixedAway, kUnknownTactic, kTacticStorm});
  fixtures.push_back({"away tactic unknown", {90, 90, 90, 90}, kEven, kTacticStorm, 255});
  return fixtures;
}

TEST(MatchOdds, AgreeWithSampledQuickResults) {
  SetFixedSeed(2024);
  for (const Fixture& f : SampledFixtures()) {
    SCOPED_TRACE(f.name);
    const auto state = StateOf(f);
    std::array<std::array<int, kMaxQuickGoals + 1>, kMaxQuickGoals + 1> counts{};
    for (int i = 0; i < kSamples; ++i) {
      const Score s = QuickResult(*state, kHome, kAway);
      ++counts.at(s.Home).at(s.Away);
    }
    const MatchOdds odds = QuickResultOdds(*state, kHome, kAway);
    EXPECT_NEAR(Total(odds), 1, 1e-12);
    EXPECT_NEAR(odds.HomeWin + odds.Draw + odds.AwayWin, 1, 1e-12);
    for (int h = 0; h <= kMaxQuickGoals; ++h) {
      for (int a = 0; a <= kMaxQuickGoals; ++a) {
        // Within four standard errors of the count; an impossible score never comes up.
        const double p = odds.Scores[h][a];
        const double expected = p * kSamples;
        const double standardError = std::sqrt(kSamples * p * (1 - p));
        EXPECT_LE(std::abs(counts[h][a] - expected), 4 * standardError) << h << ":" << a << ", p " << p;
      }
    }
  }
}

TEST(MatchOdds, NoSideAboveSixWhateverTheLinesAndTactics) {
  // Every way the four comparisons can fall, every tactic pair and an unknown
  // tactic: the odds exist (a seventh goal would be out of range) and sum to 1.
  const int levels[] = {50, 60, 70};
  double bestSix = 0;
  for (int combination = 0; combination < 81; ++combination) {
    int rest = combination;
    auto next = [&rest, &levels] {
      const int level = levels[rest % 3];
      rest /= 3;
      return level;
    };
    const LineRatings home{next(), next(), next(), next()};
    for (int homeTactic = kTacticStorm; homeTactic <= kTacticFortress + 1; ++homeTactic) {
      for (int awayTactic = kTacticStorm; awayTactic <= kTacticFortress + 1; ++awayTactic) {
        const MatchOdds odds = QuickResultOdds(home, kEven, homeTactic, awayTactic);
        ASSERT_NEAR(Total(odds), 1, 1e-12);
        bestSix = std::max(bestSix, odds.Scores[6][0] + odds.Scores[6][1] + odds.Scores[6][2]);
      }
    }
  }
  EXPECT_GT(bestSix, 0);  // six goals do happen
}

TEST(MatchOdds, EqualDefensiveElevensAlwaysDrawNil) {
  const MatchOdds odds = QuickResultOdds(kEven, kEven, kTacticDefence, kTacticDefence);
  EXPECT_EQ(odds.Scores[0][0], 1.0);
  EXPECT_EQ(odds.Draw, 1.0);
  // Their cup tie never scores, so after the last level try the coin decides.
  const MatchOdds cup = CupTieOdds(odds);
  EXPECT_DOUBLE_EQ(cup.Scores[1][0], 0.5);
  EXPECT_DOUBLE_EQ(cup.Scores[0][1], 0.5);
  EXPECT_EQ(cup.Draw, 0.0);
}

TEST(MatchOdds, CupTieTakesTheFirstScoreNotLevel) {
  const MatchOdds single = QuickResultOdds({70, 62, 58, 66}, {70, 64, 61, 66}, kTacticAttack, kTacticDefence);
  ASSERT_GT(single.Draw, 0.1);
  const MatchOdds cup = CupTieOdds(single);
  EXPECT_NEAR(Total(cup), 1, 1e-12);
  EXPECT_EQ(cup.Draw, 0.0);
  EXPECT_NEAR(cup.HomeWin, single.HomeWin / (1 - single.Draw), 1e-12);
  for (int h = 0; h <= kMaxQuickGoals; ++h) {
    for (int a = 0; a <= kMaxQuickGoals; ++a) {
      EXPECT_NEAR(cup.Scores[h][a], h == a ? 0 : single.Scores[h][a] / (1 - single.Draw), 1e-12) << h << ":" << a;
    }
  }
}

}  // namespace
}  // namespace turvel
