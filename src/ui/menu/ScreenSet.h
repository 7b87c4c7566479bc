// The screen directory of the running game: every screen a player opens,
// created once with the main menu (or a test) and opened by what it shows.
#pragma once

#include "widgets/ScreenDirectory.h"

class QWidget;

namespace turvel {

class TfmAbout;
class TfmCalendar;
class TfmError;
class TfmFieldModernization;
class TfmFinance;
class TfmGames;
class TfmGraphMonitor;
class TfmInfo;
class TfmKubok;
class TfmOptions;
class TfmPlayersTrain;
class TfmSaveLoad;
class TfmSelectTable;
class TfmSelectTactic;
class TfmSelectTeam;
class TfmSellPlayer;
class TfmSt;
class TfmTables;
class TfmTeam;
class TfmTeamInfo;
class TfmTransfer;
struct ScreenContext;

/// Creates the screens over `parent` and becomes the directory of `context`
/// (and its message screen); the screens live as long as `parent`, or as the
/// set itself when there is no parent.
class ScreenSet final : public ScreenDirectory {
 public:
  ScreenSet(ScreenContext& context, QWidget* parent);
  ~ScreenSet() override;
  ScreenSet(const ScreenSet&) = delete;
  ScreenSet& operator=(const ScreenSet&) = delete;

  void OpenSquad() override;
  void OpenTraining() override;
  void OpenTactics() override;
  void OpenSale(const SaleChoice& choice) override;
  void OpenFinance() override;
  void OpenTransfer() override;
  void OpenStadium() override;
  void OpenTeamInfo(int standingPosition) override;
  void OpenTablesHub() override;
  void OpenLeagueTable(int league) override;
  void OpenResultsGrid(int league) override;
  void OpenCup() override;
  void OpenCalendar(int slot) override;
  void OpenComparison(ComparisonMode mode) override;
  void OpenClubHistory(int standingPosition) override;
  void OpenHistoryGraph(int standingPosition, int year) override;
  void OpenOptions() override;
  void OpenSaveLoad(SaveLoadMode mode) override;
  void OpenAbout() override;
  void OpenClubChoice() override;

  // The screens themselves, for the main menu's signals and for tests.
  TfmError& Message() const { return *error_; }
  TfmTeam& Squad() const { return *team_; }
  TfmPlayersTrain& Training() const { return *playersTrain_; }
  TfmSelectTactic& Tactics() const { return *selectTactic_; }
  TfmSellPlayer& Sale() const { return *sellPlayer_; }
  TfmFinance& Finance() const { return *finance_; }
  TfmTransfer& Transfer() const { return *transfer_; }
  TfmFieldModernization& Stadium() const { return *fieldModernization_; }
  TfmTeamInfo& TeamInfo() const { return *teamInfo_; }
  TfmSelectTable& TablesHub() const { return *selectTable_; }
  TfmTables& LeagueTable() const { return *tables_; }
  TfmGames& ResultsGrid() const { return *games_; }
  TfmKubok& Cup() const { return *kubok_; }
  TfmCalendar& Calendar() const { return *calendar_; }
  TfmInfo& Comparison() const { return *info_; }
  TfmSt& ClubHistory() const { return *history_; }
  TfmGraphMonitor& HistoryGraph() const { return *graph_; }
  TfmOptions& Options() const { return *options_; }
  TfmSaveLoad& SaveLoad() const { return *saveLoad_; }
  TfmAbout& About() const { return *about_; }
  TfmSelectTeam& ClubChoice() const { return *selectTeam_; }

 private:
  ScreenContext& context_;                      ///< the context whose directory this is
  bool ownsScreens_;                            ///< made without a parent window: deleted with the set
  TfmError* error_;                             ///< the message screen
  TfmTeam* team_;                               ///< the squad
  TfmPlayersTrain* playersTrain_;               ///< training
  TfmSelectTactic* selectTactic_;               ///< tactics, also reached from the live match
  TfmSellPlayer* sellPlayer_;                   ///< a player's sale
  TfmFinance* finance_;                         ///< the finance report
  TfmTransfer* transfer_;                       ///< buying players
  TfmFieldModernization* fieldModernization_;   ///< the stadium
  TfmSelectTable* selectTable_;                 ///< the tables hub, parent of the screens it leads to
  TfmTeamInfo* teamInfo_;                       ///< another club's view
  TfmTables* tables_;                           ///< a league table
  TfmGames* games_;                             ///< a league's results grid
  TfmKubok* kubok_;                             ///< the cup bracket
  TfmCalendar* calendar_;                       ///< a club's calendar
  TfmInfo* info_;                               ///< the pre-match comparison
  TfmSt* history_;                              ///< a club's history
  TfmGraphMonitor* graph_;                      ///< a club's positions in one season
  TfmOptions* options_;                         ///< the options
  TfmSaveLoad* saveLoad_;                       ///< saving and loading
  TfmAbout* about_;                             ///< the about box
  TfmSelectTeam* selectTeam_;                   ///< the club choice
};

}  // namespace turvel
