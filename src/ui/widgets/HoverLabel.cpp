#include "widgets/HoverLabel.h"

#include <QMouseEvent>

#include "widgets/Accessibility.h"
#include "widgets/HandCursor.h"

namespace turvel {

HoverLabel::HoverLabel(QWidget* parent) : QLabel(parent) {
  InstallAccessibleLinks();
  setCursor(HandCursor());
  setMouseTracking(true);
}

QColor HoverLabel::TextColor() const { return palette().color(QPalette::WindowText); }

void HoverLabel::SetTextColor(const QColor& color) {
  QPalette colored = palette();
  colored.setColor(QPalette::WindowText, color);
  setPalette(colored);
}

void HoverLabel::mouseMoveEvent(QMouseEvent*) { emit Hovered(); }

void HoverLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Pressed();
}

}  // namespace turvel
