#include "widgets/FittedText.h"

#include <QFontMetrics>

namespace turvel {

QFont FontToFit(QFont font, const QString& text, int width) {
  int pixelSize = font.pixelSize();
  while (pixelSize > 6 && QFontMetrics(font).horizontalAdvance(text) > width) font.setPixelSize(--pixelSize);
  return font;
}

}  // namespace turvel
