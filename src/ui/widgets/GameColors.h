// The colours shared by every screen of the game.
#pragma once

#include <QColor>

namespace turvel {

inline const QColor kFrameNavy{0, 0, 128};      ///< screen frame and column list background
inline const QColor kButtonFace{9, 2, 66};      ///< face of the colour push buttons
inline const QColor kLinkBlue{0, 0, 255};       ///< a link at rest, the close button's caption
inline const QColor kLinkRed{255, 0, 0};        ///< the link under the mouse
inline const QColor kCommandLime{0, 255, 0};    ///< command buttons' captions
inline const QColor kListText{255, 255, 255};   ///< column list text

}  // namespace turvel
