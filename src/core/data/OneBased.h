// Fixed-size arrays whose first index is 1, as most arrays of the game state are.
#pragma once

#include <cassert>
#include <cstddef>

namespace turvel {

/// A plain array of N elements addressed by indices 1..N. Its layout is exactly
/// that of `T[N]`, so it can stand inside the byte image of the game state.
template <typename T, std::size_t N>
struct OneBased {
  T Items[N];  ///< element i lives in Items[i - 1]

  T& operator[](int i) {
    assert(i >= 1 && static_cast<std::size_t>(i) <= N);
    return Items[i - 1];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && static_cast<std::size_t>(i) <= N);
    return Items[i - 1];
  }
  static constexpr int Size() { return static_cast<int>(N); }
  T* begin() { return Items; }
  T* end() { return Items + N; }
  const T* begin() const { return Items; }
  const T* end() const { return Items + N; }
};

}  // namespace turvel
