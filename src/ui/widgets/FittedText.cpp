/*
 * Helpers that fit a text into a pixel width, either by shrinking the font or by eliding the text
 * in a label. The label keeps the whole text as its accessible name, and WholeText reads it back
 * from there.
 */
#include "widgets/FittedText.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>

namespace turvel {

QFont FontToFit(QFont font, const QString& text, int width) {
  int pixelSize = font.pixelSize();
  while (pixelSize > 6 && QFontMetrics(font).horizontalAdvance(text) > width) font.setPixelSize(--pixelSize);
  return font;
}

void SetElidedText(QLabel* label, const QString& text, Qt::TextElideMode mode) {
  const int width = label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
  const QString shown = label->fontMetrics().elidedText(text, mode, width);
  label->setText(shown);
  // Set only when it changes: each change is an event a screen reader hears of.
  const QString name = shown == text ? QString() : text;
  if (label->accessibleName() != name) label->setAccessibleName(name);
}

QString WholeText(const QLabel* label) {
  return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
}

}  // namespace turvel
