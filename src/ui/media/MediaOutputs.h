// The two outputs behind GameSound: the wave effects and the MIDI player.
#pragma once

#include <QByteArray>

namespace turvel {

/// Plays items of the wave list asynchronously.
class WaveOutput {
 public:
  virtual ~WaveOutput() = default;
  /// Starts item `index` (1..12 of kWaveList) without waiting for its end.
  virtual void PlayWave(int index) = 0;
};

/// Plays one Standard MIDI File at a time.
class MidiOutput {
 public:
  virtual ~MidiOutput() = default;
  /// Starts playing `tune` asynchronously; false when it cannot be played.
  virtual bool Start(const QByteArray& tune) = 0;
  /// Stops and forgets the current tune; nothing happens when none plays.
  virtual void Stop() = 0;
  /// True while the current tune has not reached its end.
  virtual bool IsPlaying() = 0;
};

}  // namespace turvel
