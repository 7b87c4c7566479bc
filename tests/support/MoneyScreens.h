// The finance report, the stadium screen and the buy screen over one game, as
// the main menu creates them, and a player who reads and closes messages.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <memory>

#include "FakeSound.h"
#include "Minimise.h"
#include "ModalDriver.h"
#include "ShownWhole.h"
#include "StateFixtures.h"
#include "club/uFieldModernization.h"
#include "club/uFinance.h"
#include "club/uTransfer.h"
#include "menu/ScreenSet.h"
#include "season/Messages.h"
#include "season/uError.h"
#include "widgets/ColorButton.h"
#include "widgets/ScreenContext.h"

namespace turvel {

struct MoneyScreens {
  explicit MoneyScreens(std::unique_ptr<GameState> state = NewGameState(20, 7)) : game(std::move(state)) {}

  /// Closes the next message screen with its "X", noting its three lines in `shownMessage`.
  void CloseNextMessage() {
    WhenShown<TfmError>([this](TfmError& message) {
      shownMessage = {message.Line(1), message.Line(2), message.Line(3)};
      QTest::mouseClick(message.CloseButton(), Qt::LeftButton);
    });
  }
  /// The three lines the message screen shows for `code`.
  QStringList MessageLines(int code) const {
    auto copy = std::make_unique<GameState>(*game);
    const Message message = OpenMessage(*copy, code);
    return {QString::fromStdString(Rendered(message.Lines[0])), QString::fromStdString(Rendered(message.Lines[1])),
            QString::fromStdString(Rendered(message.Lines[2]))};
  }
  /// Opens `screen` with `open`, runs `act` in it and closes it with "X" unless `act` did.
  template <typename Screen>
  void Run(Screen& screen, const std::function<void(Screen&)>& act) {
    WhenShown<Screen>([act](Screen& shown) {
      act(shown);
      if (shown.isVisible()) QTest::mouseClick(shown.CloseButton(), Qt::LeftButton);
    });
    screen.Open();
  }

  std::unique_ptr<GameState> game;
  Switches switches;
  FakeSound sound;
  ScreenSet screens{*game, switches, sound, {}, nullptr};  ///< every screen, the message screen too
  ScreenContext& context = screens.Context();              ///< what the screens are lent
  TfmError& message = screens.Message();
  TfmFieldModernization& stadium = screens.Stadium();
  TfmTransfer& transfer = screens.Transfer();
  TfmFinance& finance = screens.Finance();
  QStringList shownMessage;  ///< the lines of the last message screen closed
};

}  // namespace turvel
