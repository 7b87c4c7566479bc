// The black full-screen background window behind the main menu.
#pragma once

#include <QWidget>

namespace turvel {

class TfmFon : public QWidget {
  Q_OBJECT

 public:
  explicit TfmFon(QWidget* parent = nullptr);
};

}  // namespace turvel
