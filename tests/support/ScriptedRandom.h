// A random source for tests: it hands out expected draws in order and fails the
// test when the code draws with another range than the next expected one.
// Once the code goes astray, its draws are still answered within their range,
// cycling through it, so that code drawing until some slot qualifies ends and
// the test fails instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <utility>

#include "data/Random.h"

namespace turvel {

class ScriptedRandom final : public RandomSource {
 public:
  /// Each pair is (n of the expected Random(n) call, value to return).
  ScriptedRandom(std::initializer_list<std::pair<int, int>> draws = {}) : draws_(draws) {}
  ~ScriptedRandom() override {
    if (!draws_.empty()) ADD_FAILURE() << draws_.size() << " scripted draw(s) never made, next Random(" << draws_.front().first << ")";
    if (unexpected_ > 1) ADD_FAILURE() << unexpected_ << " draws beyond the script in all";
  }

  /// Expects one more draw Random(n) and answers `value`.
  ScriptedRandom& Then(int n, int value) {
    draws_.emplace_back(n, value);
    return *this;
  }
  /// Expects `count` draws Random(n), each answered `value`.
  ScriptedRandom& Repeat(int count, int n, int value) {
    for (int i = 0; i < count; ++i) Then(n, value);
    return *this;
  }

  int Next(int n) override {
    ++made_;
    if (draws_.empty()) {
      if (++unexpected_ == 1) ADD_FAILURE() << "unexpected draw #" << made_ << ": Random(" << n << ")";
      return n > 0 ? made_ % n : 0;
    }
    const auto [expected, value] = draws_.front();
    draws_.pop_front();
    if (expected != n) {
      ADD_FAILURE() << "draw #" << made_ << ": expected Random(" << expected << "), got Random(" << n << ")";
      return n > 0 ? value % n : 0;
    }
    return value;
  }
  void Reseed() override { ++reseeds_; }

  int Remaining() const { return static_cast<int>(draws_.size()); }
  int Reseeds() const { return reseeds_; }

 private:
  std::deque<std::pair<int, int>> draws_;  // expected (n, value) pairs, next first
  int made_ = 0;                           // draws made so far
  int unexpected_ = 0;                     // draws made after the script ran out
  int reseeds_ = 0;                        // Randomize() calls seen
};

}  // namespace turvel
