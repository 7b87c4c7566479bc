// The club-choice screen: a new game with any of the 32 clubs.
#pragma once

#include <QModelIndex>

#include "widgets/GameScreen.h"

namespace turvel {

class GameTable;

class TfmSelectTeam : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmSelectTeam(ScreenContext& context, QWidget* parent = nullptr);

  /// The 32 clubs in two columns: club k (1..32) in row (k-1) mod 16 of column (k-1) div 16.
  GameTable* ClubList() const { return clubs_; }
  /// The club chosen (1..32), 0 when none is.
  int ChosenClub() const;
  /// The cell of club 1..32 in ClubList().
  QModelIndex ClubCell(int club) const;
  LinkLabel* TakeLink() const { return take_; }

 protected:
  void OnOpen() override;

 private:
  void OnTake();

  GameTable* clubs_;     ///< the 32 clubs in table order
  LinkLabel* take_;      ///< "Взять"
};

}  // namespace turvel
