/*
 * Moves a whole GameState to or from a save image by one raw byte copy of kStateImageSize bytes.
 */
#include "data/GameState.h"

#include <cstring>

namespace turvel {

void CopyStateToImage(const GameState& state, std::span<std::uint8_t, kStateImageSize> image) {
  std::memcpy(image.data(), &state, kStateImageSize);
}

void CopyImageToState(std::span<const std::uint8_t, kStateImageSize> image, GameState& state) {
  std::memcpy(&state, image.data(), kStateImageSize);
}

}  // namespace turvel
