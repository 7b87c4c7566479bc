#include "data/Random.h"

#include <chrono>

namespace turvel {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

/// The game's own source: seeded from the clock, or from a fixed seed.
class BuiltInSource final : public RandomSource {
 public:
  BuiltInSource() { Reseed(); }
  int Next(int n) override { return generator_.Below(n); }
  void Reseed() override {
    if (fixed_) {
      std::uint64_t mix = fixedSeed_ ^ (0xD1B54A32D192ED03ull * ++reseedCount_);
      generator_.Seed(SplitMix64(mix));
    } else {
      generator_.Seed(static_cast<std::uint64_t>(
          std::chrono::steady_clock::now().time_since_epoch().count() ^
          std::chrono::system_clock::now().time_since_epoch().count()));
    }
  }
  void SetFixed(std::uint64_t seed) {
    fixed_ = true;
    fixedSeed_ = seed;
    reseedCount_ = 0;
    generator_.Seed(seed);
  }
  void ClearFixed() {
    fixed_ = false;
    Reseed();
  }

 private:
  Xoshiro256 generator_;
  bool fixed_ = false;             // true: re-seeds follow fixedSeed_
  std::uint64_t fixedSeed_ = 0;    // the seed of the fixed mode
  std::uint64_t reseedCount_ = 0;  // re-seeds since the fixed seed was set
};

BuiltInSource& BuiltIn() {
  static BuiltInSource source;
  return source;
}

RandomSource* currentSource = nullptr;  // null: the built-in source

RandomSource& Current() { return currentSource ? *currentSource : BuiltIn(); }

}  // namespace

void Xoshiro256::Seed(std::uint64_t seed) {
  for (auto& word : s_) word = SplitMix64(seed);
}

std::uint64_t Xoshiro256::NextU64() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Xoshiro256::Below(int n) {
  if (n <= 1) return 0;
  const std::uint64_t high = NextU64() >> 32;
  return static_cast<int>((high * static_cast<std::uint64_t>(n)) >> 32);
}

// The built-in source is called directly, without the virtual call: Random is the
// most frequent call of a week.
int Random(int n) { return currentSource ? currentSource->Next(n) : BuiltIn().Next(n); }
void Randomize() { Current().Reseed(); }

void SetFixedSeed(std::uint64_t seed) { BuiltIn().SetFixed(seed); }
void ClearFixedSeed() { BuiltIn().ClearFixed(); }

ScopedRandomSource::ScopedRandomSource(RandomSource& source) : previous_(currentSource) {
  currentSource = &source;
}
ScopedRandomSource::~ScopedRandomSource() { currentSource = previous_; }

}  // namespace turvel
