#include "widgets/InertFocus.h"

namespace turvel {

InertFocus::InertFocus(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::ClickFocus);  // never a Tab stop; the mouse cannot reach it either
  setFixedSize(1, 1);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace turvel
