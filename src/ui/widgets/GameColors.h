// The colours shared by every screen of the game.
#pragma once

#include <QColor>

#include "data/Display.h"

namespace turvel {

inline const QColor kFrameNavy{0, 0, 128};      ///< screen frame and table background
inline const QColor kButtonFace{9, 2, 66};      ///< face of the colour push buttons
/// A core colour as Qt's.
inline QColor ToQColor(const Rgb& rgb) { return {rgb.Red, rgb.Green, rgb.Blue}; }

inline const QColor kLinkBlue = ToQColor(kRgbLinkBlue);  ///< a link at rest, the close button's caption
inline const QColor kLinkRed = ToQColor(kRgbLinkRed);    ///< the link under the mouse
inline const QColor kCommandLime{0, 255, 0};    ///< command buttons' captions
inline const QColor kListText{255, 255, 255};   ///< table text
inline const QColor kDisabledGrey{128, 128, 128};  ///< a link that cannot be used now

}  // namespace turvel
