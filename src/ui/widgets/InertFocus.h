// An invisible control that takes the keyboard focus away from lists that must show no selection.
#pragma once

#include <QWidget>

namespace turvel {

/// A one-pixel, transparent widget that accepts the focus and does nothing
/// with it. Tab passes it by: from it, Tab goes to the screen's first control.
class InertFocus : public QWidget {
  Q_OBJECT

 public:
  explicit InertFocus(QWidget* parent = nullptr);
};

}  // namespace turvel
