// What the screens ask of sound: effects by name and one background tune at a time.
#pragma once

#include <string_view>

namespace turvel {

/// The game's two sound channels as the screens see them. The real one is
/// GameSound; tests give the screens a recording fake.
class SoundInterface {
 public:
  virtual ~SoundInterface() = default;
  /// Starts the effect of that name (data/SoundNames.h, or the digits "0".."6")
  /// without waiting for it; other names play nothing.
  virtual void PlaySound(std::string_view name) = 0;
  /// Stops the current tune and starts the tune of that name; a name with
  /// no tune leaves the music stopped.
  virtual void PlayMusic(std::string_view name) = 0;
  /// Stops the current tune, if any.
  virtual void StopMusic() = 0;
  /// True while a tune is playing.
  virtual bool IsMusicPlaying() = 0;
};

}  // namespace turvel
