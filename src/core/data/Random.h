// The game's single uniform random source: Random(n) and Randomize().
#pragma once

#include <cstdint>

namespace turvel {

/// Where Random(n) takes its numbers from. The game has one current source;
/// tests and the headless tool replace it.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// A uniform integer in 0..n-1; 0 for n <= 1.
  virtual int Next(int n) = 0;
  /// Called by Randomize(): start a new sequence.
  virtual void Reseed() = 0;
};

/// A uniform integer in 0..n-1 from the current source (0 for n <= 1).
int Random(int n);
/// Re-seeds the current source (from the clock, or from the fixed seed).
void Randomize();

/// Makes the built-in source deterministic: every Randomize() re-seeds from
/// `seed` and the number of re-seeds so far, so a whole game replays exactly.
void SetFixedSeed(std::uint64_t seed);
/// Returns the built-in source to clock seeding.
void ClearFixedSeed();

/// Replaces the current source for its lifetime, then restores the previous one.
class ScopedRandomSource {
 public:
  explicit ScopedRandomSource(RandomSource& source);
  ~ScopedRandomSource();
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

 private:
  RandomSource* previous_;
};

/// A small fast generator (xoshiro256**) with a SplitMix64 seeder.
class Xoshiro256 {
 public:
  explicit Xoshiro256(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t NextU64();
  /// Uniform in 0..n-1 by the multiply-shift method; 0 for n <= 1.
  int Below(int n);

 private:
  std::uint64_t s_[4];
};

}  // namespace turvel
