// The codes of the message screen: below 100 refusals and errors, from 100 up
// messages about the season and the club. Their texts live with the message screen.
// Every core action that can be refused answers with one of them: kMessageNone
// when it was carried out, kMessageNothingDone when there was nothing to do.
#pragma once

namespace turvel {

/// The codes of every refusal, error and event the message screen shows.
enum MessageCode : int {
  kMessageNothingDone = -1,        ///< the action had nothing to do: the game is unchanged, no message, no sound
  kMessageNone = 0,                ///< nothing to tell: the action was carried out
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
  kMessageWorldUnreadable = 12,    ///< a world file could not be read: the game goes on in the built-in world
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
  kMessageInjuredPlay = 111,       ///< too few fit players and no way to get more: injured starters play the week
  kMessageShortEleven = 112,       ///< too few players and no way to get more: the eleven plays the week short
};

/// Codes from here up are messages about the season and the club; below, errors.
constexpr int kFirstEventCode = 100;

}  // namespace turvel
