// The one way a screen opens another: every screen of the game by what it
// shows. Each call opens its screen modally over the running one and returns
// when it is closed. A screen reaches the directory through its ScreenContext;
// it never includes, holds or creates another screen.
#pragma once

#include "club/Team.h"
#include "data/SaveSlots.h"
#include "season/PreMatchInfo.h"

namespace turvel {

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
};

}  // namespace turvel
