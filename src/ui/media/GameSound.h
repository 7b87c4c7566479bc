// The game's sound: effects and music obeying the switches, over real or test outputs.
#pragma once

#include <memory>

#include "media/MediaOutputs.h"
#include "media/SoundInterface.h"
#include "shell/Switches.h"

namespace turvel {

/// PlaySound, PlayMusic, StopMusic and IsMusicPlaying of the game. Effects
/// obey SoundOn and SoundDevicePresent, music obeys MusicOn (which is never
/// on without a device); the switches are read at each request.
class GameSound : public SoundInterface {
 public:
  GameSound(const Switches& switches, std::unique_ptr<WaveOutput> waves,
            std::unique_ptr<MidiOutput> midi);

  /// The real outputs: Qt's wave playback and FluidSynth with the system's
  /// General MIDI SoundFont (music is silent when none is installed).
  static std::unique_ptr<GameSound> CreateReal(const Switches& switches);

  void PlaySound(std::string_view name) override;
  void PlayMusic(std::string_view name) override;
  void StopMusic() override;
  bool IsMusicPlaying() override;

 private:
  const Switches& switches_;           ///< read at every request
  std::unique_ptr<WaveOutput> waves_;  ///< effects
  std::unique_ptr<MidiOutput> midi_;   ///< music
};

}  // namespace turvel
