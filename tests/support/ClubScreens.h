// The four screens of the user's club over one game, as the main menu owns
// them, with a message screen and a sound that records; and a click on a row
// of a column list.
#pragma once

#include <QListWidget>
#include <QTest>
#include <memory>

#include "FakeSound.h"
#include "StateFixtures.h"
#include "club/uPlayersTrain.h"
#include "club/uSelectTactic.h"
#include "club/uSellPlayer.h"
#include "club/uTeam.h"
#include "season/uError.h"
#include "widgets/ColorButton.h"
#include "widgets/ColumnList.h"
#include "widgets/ScreenContext.h"

namespace turvel {

struct ClubScreens {
  explicit ClubScreens(std::unique_ptr<GameState> state) : game(std::move(state)) {
    context.MessageScreen = &message;
  }

  std::unique_ptr<GameState> game;  ///< the game the screens show
  Switches switches;                ///< animation, sound and music
  FakeSound sound;                  ///< every sound asked for
  ScreenContext context{*game, switches, sound, {}};
  TfmError message{context};
  TfmPlayersTrain training{context};
  TfmSelectTactic tactics{context};
  TfmSellPlayer sale{context};
  TfmTeam team{context, training, tactics, sale};
};

/// A left click on row `row` of a list, as a player clicks it.
inline void ClickRow(QListWidget* list, int row) {
  const QRect place = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

}  // namespace turvel
