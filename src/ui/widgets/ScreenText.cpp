#include "widgets/ScreenText.h"

#include <QLabel>
#include <QPixmap>

namespace turvel {

QLabel* AddText(QWidget* parent, const QString& text, const QColor& color, int pixelSize, const QRect& place) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  font.setBold(true);
  label->setFont(font);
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
  picture->adjustSize();
  return picture;
}

}  // namespace turvel
