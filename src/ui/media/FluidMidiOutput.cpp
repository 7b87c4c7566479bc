/*
 * Plays the game's music through FluidSynth. The settings, the synthesiser and the audio driver
 * are built on the first Start and kept until destruction. Each tune gets a fresh player, which
 * Stop destroys. Start always stops the previous tune first, so at most one player exists at a
 * time.
 */
#include "media/FluidMidiOutput.h"

#include <utility>

namespace turvel {
namespace {

/// The game keeps no log: FluidSynth's messages (such as a missing sound
/// server) are dropped.
void SilenceFluidLog() {
  // A null function for each level makes FluidSynth drop that level's messages instead of printing
  // them.
  for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
}

}  // namespace

FluidMidiOutput::FluidMidiOutput(std::string soundFont) : soundFont_(std::move(soundFont)) {}

FluidMidiOutput::~FluidMidiOutput() {
  // The player is torn down first because Stop still uses the synth to silence its notes.
  Stop();
  ReleaseSynth();
}

bool FluidMidiOutput::EnsureSynth() {
  if (synth_) return true;
  if (unavailable_) return false;
  // This is set before any step, so every early return below leaves the output marked unavailable
  // and later calls give up at once; only full success clears it.
  unavailable_ = true;
  if (soundFont_.empty()) return false;
  SilenceFluidLog();
  settings_ = new_fluid_settings();
  if (!settings_) return false;
  fluid_settings_setstr(settings_, "audio.driver", "pulseaudio");
  fluid_settings_setnum(settings_, "synth.gain", 0.6);
  synth_ = new_fluid_synth(settings_);
  // A partly built setup is released, leaving all pointers null rather than half made.
  if (!synth_ || fluid_synth_sfload(synth_, soundFont_.c_str(), 1) == FLUID_FAILED) {
    ReleaseSynth();
    return false;
  }
  driver_ = new_fluid_audio_driver(settings_, synth_);
  if (!driver_) {
    ReleaseSynth();
    return false;
  }
  unavailable_ = false;
  return true;
}

void FluidMidiOutput::ReleaseSynth() {
  if (driver_) delete_fluid_audio_driver(driver_);
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
  driver_ = nullptr;
  synth_ = nullptr;
  settings_ = nullptr;
}

bool FluidMidiOutput::Start(const QByteArray& tune) {
  // Stopping first keeps one player at a time and ends any notes from the previous tune.
  Stop();
  if (!EnsureSynth()) return false;
  player_ = new_fluid_player(synth_);
  // The player copies the tune, so it plays from memory with no file written.
  if (!player_ || fluid_player_add_mem(player_, tune.constData(), tune.size()) != FLUID_OK ||
      fluid_player_play(player_) != FLUID_OK) {
    // This also deletes a player that was created but failed to load or start the tune.
    Stop();
    return false;
  }
  return true;
}

void FluidMidiOutput::Stop() {
  if (!player_) return;
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
  // Channel -1 means all channels, so no note of the stopped tune keeps sounding.
  fluid_synth_all_sounds_off(synth_, -1);
}

bool FluidMidiOutput::IsPlaying() {
  // Once the tune reaches its end the status is no longer playing, so this turns false without
  // Stop being called.
  return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
}

}  // namespace turvel
