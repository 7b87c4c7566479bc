#include "media/WaveList.h"

namespace turvel {

int FindWave(const QString& name) {
  if (name.isEmpty()) return -1;
  const QByteArray wanted = name.toUtf8();
  for (std::size_t i = 1; i < kWaveList.size(); ++i) {
    if (std::string_view(wanted.constData(), wanted.size()) == kWaveList[i].Requested) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QString WaveResource(int index) {
  const std::string_view item = kWaveList[index].ItemName;
  return QStringLiteral(":/sounds/") + QString::fromUtf8(item.data(), item.size()) +
         QStringLiteral(".wav");
}

}  // namespace turvel
