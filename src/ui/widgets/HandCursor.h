// The program's own hand cursor over everything that can be clicked.
#pragma once

#include <QCursor>

namespace turvel {

/// The hand drawn for the game, pointing with its fingertip.
QCursor HandCursor();

}  // namespace turvel
