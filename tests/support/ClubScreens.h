// The four screens of the user's club over one game, from the screen set the
// main menu owns, with a message screen and a sound that records; and a click
// on a row of a list or a table.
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
#include "menu/ScreenSet.h"
#include "season/uError.h"
#include "widgets/ColorButton.h"
#include "widgets/GameTable.h"
#include "widgets/ScreenContext.h"

namespace turvel {

struct ClubScreens {
  explicit ClubScreens(std::unique_ptr<GameState> state) : game(std::move(state)) {}

  std::unique_ptr<GameState> game;  ///< the game the screens show
  Switches switches;                ///< animation, sound and music
  FakeSound sound;                  ///< every sound asked for
  ScreenSet screens{*game, switches, sound, {}, nullptr};  ///< every screen; the club's four and the message screen below
  ScreenContext& context = screens.Context();              ///< what the screens are lent
  TfmError& message = screens.Message();
  TfmPlayersTrain& training = screens.Training();
  TfmSelectTactic& tactics = screens.Tactics();
  TfmSellPlayer& sale = screens.Sale();
  TfmTeam& team = screens.Squad();
};

/// A left click on cell (row, column) of a table, as a player clicks it.
inline void ClickCell(GameTable* table, int row, int column) {
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->CellRect(row, column).center());
}

/// A left click on the player's name on row `row` of a squad table.
inline void ClickName(const SquadTableView& view, int row) { ClickCell(view.Table(), row, view.NameColumn()); }

/// A left click on row `row` of a list, as a player clicks it.
inline void ClickRow(QListWidget* list, int row) {
  const QRect place = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

}  // namespace turvel
