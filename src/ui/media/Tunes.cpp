#include "media/Tunes.h"

#include <QFile>

#include "text/CoreText.h"

namespace turvel {

QByteArray TuneData(std::string_view name) {
  // Names are plain words; anything else could reach into another resource folder.
  const QString tune = ToQString(name);
  for (const QChar c : tune) {
    if (!c.isLetterOrNumber()) return {};
  }
  QFile file(QStringLiteral(":/music/") + tune + QStringLiteral(".mid"));
  if (tune.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace turvel
