#include "media/QtWaveOutput.h"

#include <QUrl>
#include <memory>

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
  QSoundEffect* effect = effects_[index].get();
  if (effect->isLoaded()) {
    effect->play();
    return;
  }
  // Asked to play while still loading, QSoundEffect may stay silent; so the
  // effect starts once its data is ready.
  auto started = std::make_shared<QMetaObject::Connection>();
  *started = QObject::connect(effect, &QSoundEffect::loadedChanged, effect, [effect, started] {
    if (!effect->isLoaded()) return;
    QObject::disconnect(*started);
    effect->play();
  });
}

}  // namespace turvel
