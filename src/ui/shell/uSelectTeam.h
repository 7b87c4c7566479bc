// The club-choice screen: a new game with any of the 32 clubs.
#pragma once

#include "widgets/GameScreen.h"

class QListWidget;

namespace turvel {

class TfmSelectTeam : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmSelectTeam(ScreenContext& context, QWidget* parent = nullptr);

  QListWidget* ClubList() const { return clubs_; }
  LinkLabel* TakeLink() const { return take_; }

 protected:
  void OnOpen() override;

 private:
  void OnTake();

  QListWidget* clubs_;   ///< the 32 clubs in table order
  LinkLabel* take_;      ///< "Взять"
};

}  // namespace turvel
