#include "media/Tunes.h"

#include <QFile>

namespace turvel {

QByteArray TuneData(const QString& name) {
  // Names are plain words; anything else could reach into another resource folder.
  for (const QChar c : name) {
    if (!c.isLetterOrNumber()) return {};
  }
  QFile file(QStringLiteral(":/music/") + name + QStringLiteral(".mid"));
  if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace turvel
