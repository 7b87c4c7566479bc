/*
 * Maps requested effect names to wave list indices, and indices to resource paths.
 */
#include "media/WaveList.h"

#include "text/CoreText.h"

namespace turvel {

int FindWave(std::string_view name) {
  if (name.empty()) return -1;
  // Starting at 1 keeps item 0's empty name from ever matching.
  for (std::size_t i = 1; i < kWaveList.size(); ++i) {
    if (name == kWaveList[i].Requested) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QString WaveResource(int index) {
  const std::string_view item = kWaveList[index].ItemName;
  return QStringLiteral(":/sounds/") + ToQString(item) +
         QStringLiteral(".wav");
}

}  // namespace turvel
