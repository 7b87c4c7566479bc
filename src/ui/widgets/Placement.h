// Where the controls of a screen stand. A screen keeps its places in constexpr
// tables at the top of its .cpp: whole rectangles as QRect, a control sized to
// its text by its corner as QPoint, and the columns of a table as ColumnPlace.
#pragma once

#include <QRect>

namespace turvel {

/// A column of a screen's table or grid: its left edge and its width.
struct ColumnPlace {
  int X;      ///< left edge
  int Width;  ///< width

  /// The column's cell from `top`, `height` pixels high.
  constexpr QRect Cell(int top, int height) const { return {X, top, Width, height}; }
};

}  // namespace turvel
