/*
 * Sends sound requests to a wave output for effects and a MIDI output for music. The switches are
 * read through a reference at each call, so changing them takes effect on the next request.
 */
#include "media/GameSound.h"

#include "media/FluidMidiOutput.h"
#include "media/QtWaveOutput.h"
#include "media/SoundDevice.h"
#include "media/Tunes.h"
#include "media/WaveList.h"

namespace turvel {

GameSound::GameSound(const Switches& switches, std::unique_ptr<WaveOutput> waves,
                     std::unique_ptr<MidiOutput> midi)
    : switches_(switches), waves_(std::move(waves)), midi_(std::move(midi)) {}

std::unique_ptr<GameSound> GameSound::CreateReal(const Switches& switches) {
  return std::make_unique<GameSound>(switches, std::make_unique<QtWaveOutput>(),
                                     std::make_unique<FluidMidiOutput>(FindSoundFont()));
}

void GameSound::PlaySound(std::string_view name) {
  // Both switches must be non-zero; either one at zero drops the effect.
  if (switches_.SoundDevicePresent == 0 || switches_.SoundOn == 0) return;
  const int index = FindWave(name);
  // FindWave gives -1 for unknown names, so only listed effects reach the output.
  if (index > 0) waves_->PlayWave(index);
}

void GameSound::PlayMusic(std::string_view name) {
  if (switches_.MusicOn == 0) return;
  // The old tune stops even when the new name has no tune, which leaves the music stopped.
  midi_->Stop();
  const QByteArray tune = TuneData(name);
  if (!tune.isEmpty()) midi_->Start(tune);
}

void GameSound::StopMusic() { midi_->Stop(); }

bool GameSound::IsMusicPlaying() { return midi_->IsPlaying(); }

}  // namespace turvel
