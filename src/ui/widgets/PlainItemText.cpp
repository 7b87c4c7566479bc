/*
 * Lays the text out once to test whether it fits on one line inside the item's margins; only then
 * does it pick the colour and draw the layout, aligned vertically in the item. When the text does
 * not fit it returns false without painting, so the caller can hand the item to the style.
 */
#include "widgets/PlainItemText.h"

#include <QApplication>
#include <QBrush>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

namespace turvel {

bool PaintPlainItemText(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
                        Qt::Alignment alignment, const QVariant& foreground) {
  const QWidget* widget = option.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  // Each side keeps the focus frame margin plus one pixel: a metric of 2 leaves 3 pixels, so a
  // 100-pixel item lays its text in 94.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);

  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(option.direction);
  textOption.setAlignment(QStyle::visualAlignment(option.direction, alignment));
  QTextLayout layout(text, option.font);
  layout.setTextOption(textOption);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(textRect.width());
  line.setPosition({0, 0});
  // ManualWrap breaks only at line breaks in the text, so a valid second line means the text holds
  // a newline.
  const bool oneLine = !layout.createLine().isValid();
  layout.endLayout();
  if (!oneLine || line.naturalTextWidth() > textRect.width()) return false;

  // A disabled item takes the disabled colours even when its window is inactive.
  QPalette::ColorGroup group = QPalette::Normal;
  if (!(option.state & QStyle::State_Enabled)) {
    group = QPalette::Disabled;
  } else if (!(option.state & QStyle::State_Active)) {
    group = QPalette::Inactive;
  }
  // A foreground the item sets as a brush overrides the palette's text colour.
  painter->setPen(foreground.canConvert<QBrush>() ? foreground.value<QBrush>().color()
                                                  : option.palette.color(group, QPalette::Text));
  // The text option already aligns the text horizontally inside the line width, so only the
  // vertical part is placed here, and x stays at textRect's left.
  const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, alignment & Qt::AlignVertical_Mask,
                                           layout.boundingRect().size().toSize(), textRect);
  layout.draw(painter, QPointF(textRect.x(), placed.top()));
  return true;
}

}  // namespace turvel
