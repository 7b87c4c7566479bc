#include "widgets/InertFocus.h"

namespace turvel {

InertFocus::InertFocus(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(1, 1);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace turvel
