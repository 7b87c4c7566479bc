// The one way a screen opens another: every screen of the game by what it
// shows. Each call opens its screen modally over the running one and returns
// when it is closed; only the live match's announcement stays up on its own.
// A screen reaches the directory through its ScreenContext; it never
// includes, holds or creates another screen.
#pragma once

#include <QString>

#include "club/Team.h"
#include "data/SaveSlots.h"
#include "data/Translatable.h"
#include "season/GameUi.h"
#include "season/PreMatchInfo.h"

namespace turvel {

class MatchController;

class ScreenDirectory {
 public:
  virtual ~ScreenDirectory() = default;

  // The club (main menu: squad and finance).
  virtual void OpenSquad() = 0;                               ///< the squad screen
  virtual void OpenTraining() = 0;                            ///< the training screen
  virtual void OpenTactics() = 0;                             ///< the tactics screen
  virtual void OpenSale(const SaleChoice& choice) = 0;        ///< the sale screen for a marked player
  virtual void OpenFinance() = 0;                             ///< the finance report
  virtual void OpenTransfer() = 0;                            ///< the buy screen
  virtual void OpenStadium() = 0;                             ///< the stadium screen
  virtual void OpenTeamInfo(int standingPosition) = 0;        ///< another club, standing position 1..32

  // The season (main menu: tables).
  virtual void OpenTablesHub() = 0;                           ///< the tables hub
  virtual void OpenLeagueTable(int league) = 0;               ///< the table of league 1 or 2
  virtual void OpenResultsGrid(int league) = 0;               ///< the results grid of league 1 or 2
  virtual void OpenCup() = 0;                                 ///< the cup bracket
  virtual void OpenCalendar(int slot) = 0;                    ///< the calendar of the club in TeamSlot `slot`
  virtual void OpenComparison(ComparisonMode mode) = 0;       ///< the pre-match comparison
  virtual void OpenClubHistory(int standingPosition) = 0;     ///< a club's seasons, standing position 1..32
  virtual void OpenHistoryGraph(int standingPosition, int year) = 0;  ///< its positions in season `year`

  // The shell (main menu: options).
  virtual void OpenOptions() = 0;                             ///< the options screen
  virtual void OpenSaveLoad(SaveLoadMode mode) = 0;           ///< the save or load screen
  virtual void OpenAbout() = 0;                               ///< the about box
  virtual void OpenClubChoice() = 0;                          ///< the choice of the club to manage

  // The week (main menu: next round): each screen plays its part of `week` as it opens.
  virtual void OpenMessage(MessageCode code, const TextPattern& reason) = 0;  ///< a message, `reason` on line 2 if any
  virtual void OpenCupRound(GameUi& week) = 0;                ///< the cup round screen
  virtual void OpenRoundResults(GameUi& week) = 0;            ///< the round-results screen
  virtual void OpenSeasonEnd(GameUi& week) = 0;               ///< the season-end screen
  virtual LiveMatchResult OpenMatchWindow(const UserMatch& match) = 0;  ///< the match window on the user's match

  // Over the match window, on the match it shows.
  virtual void AnnounceMatchEvent(const QString& shown) = 0;     ///< the result popup showing "Гол", "Старт"…
  virtual void OpenMatchStatistics(MatchController& match) = 0;  ///< the statistics screen
  virtual void OpenSubstitution(MatchController& match) = 0;     ///< the substitution dialog
};

}  // namespace turvel
