/*
 * Builds the bold fonts and the hand-placed labels of the screens: a centred plain-text label in a
 * given colour and place, and a picture label sized to its pixmap.
 */
#include "widgets/ScreenText.h"

#include <QLabel>
#include <QPixmap>

namespace turvel {

QFont BoldFont(QFont font, int pixelSize) {
  font.setBold(true);
  // A size of 0 or below keeps the font's own size.
  if (pixelSize > 0) font.setPixelSize(pixelSize);
  return font;
}

void MakeBold(QWidget* widget, int pixelSize) { widget->setFont(BoldFont(widget->font(), pixelSize)); }

QLabel* AddText(QWidget* parent, const QString& text, const QColor& color, int pixelSize, const QRect& place) {
  auto* label = new QLabel(parent);
  // Plain text: a name from a world file is shown as written, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  MakeBold(label, pixelSize);
  // The label draws its text in the palette's WindowText colour, so only that colour is changed.
  QPalette colored = label->palette();
  colored.setColor(QPalette::WindowText, color);
  label->setPalette(colored);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(place);
  return label;
}

QLabel* AddPicture(QWidget* parent, const QString& resource, int x, int y) {
  auto* picture = new QLabel(parent);
  picture->setPixmap(QPixmap(resource));
  picture->move(x, y);
  // Shrinks or grows the label to the pixmap, so the picture is neither cut nor padded.
  picture->adjustSize();
  return picture;
}

}  // namespace turvel
