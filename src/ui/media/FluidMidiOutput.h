// MIDI music played by FluidSynth from memory through its PulseAudio driver.
#pragma once

#include <fluidsynth.h>

#include <string>

#include "media/MediaOutputs.h"

namespace turvel {

/// A software synthesiser with a General MIDI SoundFont and its own audio
/// driver, set up on the first tune. When the SoundFont or the audio driver
/// is missing it stays silent for the rest of the run and never tries again.
class FluidMidiOutput : public MidiOutput {
 public:
  /// `soundFont`: path of the .sf2 file; empty means there is none.
  explicit FluidMidiOutput(std::string soundFont);
  ~FluidMidiOutput() override;
  FluidMidiOutput(const FluidMidiOutput&) = delete;
  FluidMidiOutput& operator=(const FluidMidiOutput&) = delete;

  bool Start(const QByteArray& tune) override;
  void Stop() override;
  bool IsPlaying() override;

 private:
  bool EnsureSynth();
  void ReleaseSynth();

  std::string soundFont_;                   ///< the SoundFont file, empty when none
  bool unavailable_ = false;                ///< set up once and failed: stay silent
  fluid_settings_t* settings_ = nullptr;    ///< synthesiser and driver settings
  fluid_synth_t* synth_ = nullptr;          ///< the synthesiser with the SoundFont loaded
  fluid_audio_driver_t* driver_ = nullptr;  ///< FluidSynth's own PulseAudio output
  fluid_player_t* player_ = nullptr;        ///< the current tune's player, null when none
};

}  // namespace turvel
