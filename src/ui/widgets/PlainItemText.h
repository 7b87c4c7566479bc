// A list or table item's text painted as the style paints it, without the
// style's frame and background: the columns show their own background.
#pragma once

#include <QString>
#include <QStyleOptionViewItem>

class QPainter;

namespace turvel {

/// Paints `text` in `option.rect`, aligned by `alignment`, in the item's
/// foreground colour (or the palette's text colour), and returns true; returns
/// false, painting nothing, when the text takes more than one line or is wider
/// than the item: the style then elides or cuts it.
bool PaintPlainItemText(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
                        Qt::Alignment alignment, const QVariant& foreground);

}  // namespace turvel
