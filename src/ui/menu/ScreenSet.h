// The screen directory of the running game: every screen a player opens,
// created once with the main menu (or a test) and opened by what it shows.
#pragma once

#include <filesystem>
#include <memory>

#include "widgets/ScreenContext.h"
#include "widgets/ScreenDirectory.h"

class QWidget;

namespace turvel {

class TfmAbout;
class TfmCalendar;
class TfmChange;
class TfmError;
class TfmFieldModernization;
class TfmFinance;
class TfmGamePlay;
class TfmGames;
class TfmGraphMonitor;
class TfmInfo;
class TfmKubok;
class TfmKubokPlay;
class TfmOptions;
class TfmPlayersTrain;
class TfmResults;
class TfmResultsSeason;
class TfmSaveLoad;
class TfmSelectTable;
class TfmSelectTactic;
class TfmSelectTeam;
class TfmSellPlayer;
class TfmSt;
class TfmStatistics;
class TfmTables;
class TfmTeam;
class TfmTeamInfo;
class TfmTransfer;
class TfmVisual2;
struct MatchState;

/// Makes the context every screen is lent, with itself as its directory, and
/// creates the screens over `parent`; the screens live as long as `parent`,
/// or as the set itself when there is no parent.
class ScreenSet final : public ScreenDirectory {
 public:
  /// The screens show `game`, play through `sound` and keep their files below `folder`.
  ScreenSet(GameState& game, Switches& switches, SoundInterface& sound, std::filesystem::path folder,
            QWidget* parent);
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
  void OpenMessage(MessageCode code, const TextPattern& reason) override;
  void OpenCupRound(GameUi& week) override;
  void OpenRoundResults(GameUi& week) override;
  void OpenSeasonEnd(GameUi& week) override;
  LiveMatchResult OpenMatchWindow(const UserMatch& match) override;
  void AnnounceMatchEvent(const QString& shown) override;
  void OpenMatchStatistics(MatchController& match) override;
  void OpenSubstitution(MatchController& match) override;

  /// What every screen of the set is handed.
  ScreenContext& Context() { return context_; }
  /// The program's one live match, which the match window shows.
  MatchState& LiveMatch() const { return *liveMatch_; }

  // The screens themselves, for tests.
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
  TfmKubokPlay& CupRound() const { return *kubokPlay_; }
  TfmGamePlay& RoundResults() const { return *gamePlay_; }
  TfmResultsSeason& SeasonEnd() const { return *resultsSeason_; }
  TfmVisual2& MatchWindow() const { return *matchWindow_; }
  TfmResults& MatchPopup() const { return *matchPopup_; }
  TfmStatistics& MatchStatistics() const { return *matchStatistics_; }
  TfmChange& Substitution() const { return *substitution_; }

 private:
  ScreenContext context_;                       ///< lent to every screen, with this set as its directory
  bool ownsScreens_;                            ///< made without a parent window: deleted with the set
  std::unique_ptr<MatchState> liveMatch_;       ///< the live match, one for the program's run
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
  TfmKubokPlay* kubokPlay_;                     ///< the cup round
  TfmGamePlay* gamePlay_;                       ///< the round results
  TfmResultsSeason* resultsSeason_;             ///< the season end
  TfmVisual2* matchWindow_;                     ///< the live match, parent of its popup and dialogs
  TfmResults* matchPopup_;                      ///< the match events' announcements
  TfmStatistics* matchStatistics_;              ///< the match statistics
  TfmChange* substitution_;                     ///< the substitution dialog
};

}  // namespace turvel
