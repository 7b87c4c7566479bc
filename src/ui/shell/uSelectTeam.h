// The club-choice screen: a new game with any of the 32 clubs.
#pragma once

#include "data/GameState.h"
#include "widgets/GameScreen.h"

class QListWidget;

namespace turvel {

class TfmSelectTeam : public GameScreen {
  Q_OBJECT

 public:
  TfmSelectTeam(GameState& game, SoundInterface& sound, QWidget* parent = nullptr);

  QListWidget* ClubList() const { return clubs_; }
  LinkLabel* TakeLink() const { return take_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnTake();

  GameState& game_;      ///< the game the chosen club starts anew
  QListWidget* clubs_;   ///< the 32 clubs in table order
  LinkLabel* take_;      ///< "Взять"
};

}  // namespace turvel
