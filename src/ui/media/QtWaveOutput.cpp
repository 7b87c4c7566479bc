#include "media/QtWaveOutput.h"

#include <QUrl>

namespace turvel {

void QtWaveOutput::Load() {
  for (std::size_t i = 1; i < effects_.size(); ++i) {
    effects_[i] = std::make_unique<QSoundEffect>();
    effects_[i]->setSource(QUrl(QStringLiteral("qrc") + WaveResource(static_cast<int>(i))));
  }
}

void QtWaveOutput::PlayWave(int index) {
  if (index <= 0 || index >= static_cast<int>(effects_.size())) return;
  if (!effects_[1]) Load();
  // An effect still loading starts as soon as its data is ready.
  effects_[index]->play();
}

}  // namespace turvel
