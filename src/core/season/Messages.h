// The message screen's texts for every refusal, error and event, and the
// effects of the event codes on the game.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/GameState.h"

namespace turvel {

/// Message codes raised by the season engine.
enum MessageCode : int {
  kMessageNoEleven = 1,            ///< fewer than 11 starters
  kMessageNoGoalkeeper = 2,        ///< no goalkeeper among the starters
  kMessageTwoGoalkeepers = 3,      ///< more than one goalkeeper among the starters
  kMessageGoalkeeperNotFirst = 4,  ///< place 1 holds no goalkeeper
  kMessageSellGoalkeeper = 5,      ///< a goalkeeper may not be sold
  kMessageNoCashToBuy = 6,         ///< not enough cash to buy a player
  kMessageSquadFull = 7,           ///< the squad already has 18 players
  kMessageInjuredStarter = 8,      ///< an injured player among the starters
  kMessageNoSubstitutes = 9,       ///< no reserves to bring on
  kMessageLoadFailed = 10,         ///< a game could not be loaded
  kMessageSaveFailed = 11,         ///< a game could not be saved
  kMessageSellLimit = 20,          ///< the sell screen was already used this round
  kMessageChoosePlayer = 21,       ///< no player marked for sale
  kMessageChooseOnePlayer = 22,    ///< more than one player marked for sale
  kMessageNoCash = 23,             ///< not enough cash for an upgrade
  kMessageInjury = 102,            ///< one of the user's starters is injured
  kMessageBankrupt = 103,          ///< cash below zero: game over
  kMessageChampion = 104,          ///< the user's club won the top league
  kMessageFired = 105,             ///< the user's club finished last in the first league
  kMessageCupWon = 106,            ///< the user's club won the cup final
  kMessageTelevision = 107,        ///< television bonus
  kMessageSponsors = 108,          ///< sponsor money
  kMessageLastSeasonOver = 109,    ///< the 2011 season is over: game over
  kMessageFine = 110,              ///< fine for rough play
};

/// Codes from here up are messages about the season and the club; below, errors.
constexpr int kFirstEventCode = 100;

/// What the message screen shows for a code.
struct Message {
  std::string Title;                 ///< "Сообщение" or "Ошибка"
  std::array<std::string, 3> Lines;  ///< the three centred lines, empty unless set
  bool PictureShown;                 ///< the celebration picture (codes 104, 106)
  std::string_view Music;            ///< tune to start: "MGOVER", "MWIN" or empty
};

/// Runs when the message screen is shown: fills its texts from the code and
/// applies the event of codes 102 (injury), 107, 108 (payments) and 110 (fine).
/// A code without an entry gives empty lines.
Message OpenMessage(GameState& state, int code);

}  // namespace turvel
