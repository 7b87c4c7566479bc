/*
 * Builds every screen once and lends each one the shared context, whose directory is this set, so
 * screens open one another by calling back into it. Members are initialised in declaration order.
 * context_ therefore exists before any screen, liveMatch_ before the match window, and each parent
 * screen before the screens created over it. Screens opened from another are created over that
 * one, so that screen is their parent window. Each Open method forwards to the one screen that
 * shows it. The user's match goes through PlayUserMatchLive on the single MatchState the set owns.
 */
#include "menu/ScreenSet.h"

#include "club/uFieldModernization.h"
#include "club/uFinance.h"
#include "club/uPlayersTrain.h"
#include "club/uSelectTactic.h"
#include "club/uSellPlayer.h"
#include "club/uTeam.h"
#include "club/uTeamInfo.h"
#include "club/uTransfer.h"
#include "data/uSaveLoad.h"
#include "match/LiveHandOff.h"
#include "match/MatchState.h"
#include "match/uChange.h"
#include "match/uResults.h"
#include "match/uStatistics.h"
#include "match/uVisual2.h"
#include "season/uCalendar.h"
#include "season/uError.h"
#include "season/uGamePlay.h"
#include "season/uGames.h"
#include "season/uGraphMonitor.h"
#include "season/uInfo.h"
#include "season/uKubok.h"
#include "season/uKubokPlay.h"
#include "season/uResultsSeason.h"
#include "season/uSelectTable.h"
#include "season/uSt.h"
#include "season/uTables.h"
#include "shell/uAbout.h"
#include "shell/uOptions.h"
#include "shell/uSelectTeam.h"

namespace turvel {

// A screen opened from another keeps that one as its parent window.
ScreenSet::ScreenSet(GameState& game, Switches& switches, SoundInterface& sound, std::filesystem::path folder,
                     QWidget* parent)
    : context_{game, switches, sound, std::move(folder), *this},
      ownsScreens_(parent == nullptr),
      liveMatch_(std::make_unique<MatchState>()),
      error_(new TfmError(context_, parent)),
      team_(new TfmTeam(context_, parent)),
      playersTrain_(new TfmPlayersTrain(context_, parent)),
      selectTactic_(new TfmSelectTactic(context_, parent)),
      sellPlayer_(new TfmSellPlayer(context_, parent)),
      finance_(new TfmFinance(context_, parent)),
      transfer_(new TfmTransfer(context_, parent)),
      fieldModernization_(new TfmFieldModernization(context_, parent)),
      selectTable_(new TfmSelectTable(context_, parent)),
      teamInfo_(new TfmTeamInfo(context_, selectTable_)),
      tables_(new TfmTables(context_, selectTable_)),
      games_(new TfmGames(context_, tables_)),
      kubok_(new TfmKubok(context_, selectTable_)),
      calendar_(new TfmCalendar(context_, selectTable_)),
      info_(new TfmInfo(context_, selectTable_)),
      history_(new TfmSt(context_, selectTable_)),
      graph_(new TfmGraphMonitor(context_, history_)),
      options_(new TfmOptions(context_, parent)),
      saveLoad_(new TfmSaveLoad(context_, options_)),
      about_(new TfmAbout(context_, options_)),
      selectTeam_(new TfmSelectTeam(context_, options_)),
      kubokPlay_(new TfmKubokPlay(context_, parent)),
      gamePlay_(new TfmGamePlay(context_, parent)),
      resultsSeason_(new TfmResultsSeason(context_, parent)),
      matchWindow_(new TfmVisual2(context_, *liveMatch_, parent)),
      matchPopup_(new TfmResults(context_, matchWindow_)),
      matchStatistics_(new TfmStatistics(context_, matchWindow_)),
      substitution_(new TfmChange(context_, matchWindow_)) {}

// With a parent, Qt deletes the screens along with that window. Only a set made without one
// deletes them itself.
ScreenSet::~ScreenSet() {
  if (!ownsScreens_) return;
  // The screens opened from others go with the screen they open over.
  for (QWidget* screen : std::initializer_list<QWidget*>{
           matchWindow_, resultsSeason_, gamePlay_, kubokPlay_, options_, selectTable_, fieldModernization_,
           transfer_, finance_, sellPlayer_, selectTactic_, playersTrain_, team_, error_}) {
    // Deleting a screen also deletes the screens created over it, so the list holds only those
    // made over `parent`; listing their children too would delete them twice.
    delete screen;
  }
}

// These forward to their screen with the arguments unchanged; the screen sets itself up from them
// when opened.
void ScreenSet::OpenSquad() { team_->Open(); }
void ScreenSet::OpenTraining() { playersTrain_->Open(); }
void ScreenSet::OpenTactics() { selectTactic_->Open(); }
void ScreenSet::OpenSale(const SaleChoice& choice) { sellPlayer_->Open(choice); }
void ScreenSet::OpenFinance() { finance_->Open(); }
void ScreenSet::OpenTransfer() { transfer_->Open(); }
void ScreenSet::OpenStadium() { fieldModernization_->Open(); }
void ScreenSet::OpenTeamInfo(int standingPosition) { teamInfo_->Open(standingPosition); }
void ScreenSet::OpenTablesHub() { selectTable_->Open(); }
void ScreenSet::OpenLeagueTable(int league) { tables_->Open(league); }
void ScreenSet::OpenResultsGrid(int league) { games_->Open(league); }
void ScreenSet::OpenCup() { kubok_->Open(); }
void ScreenSet::OpenCalendar(int slot) { calendar_->Open(slot); }
void ScreenSet::OpenComparison(ComparisonMode mode) { info_->Open(mode); }
void ScreenSet::OpenClubHistory(int standingPosition) { history_->Open(standingPosition); }
void ScreenSet::OpenHistoryGraph(int standingPosition, int year) { graph_->Open(standingPosition, year); }
void ScreenSet::OpenOptions() { options_->Open(); }
void ScreenSet::OpenSaveLoad(SaveLoadMode mode) { saveLoad_->Open(mode); }
void ScreenSet::OpenAbout() { about_->Open(); }
void ScreenSet::OpenClubChoice() { selectTeam_->Open(); }
// Messages go to the one message screen, which takes both the code and the reason pattern.
void ScreenSet::OpenMessage(MessageCode code, const TextPattern& reason) { error_->ShowMessage(code, reason); }
// The three week screens receive the GameUi that is playing the week.
void ScreenSet::OpenCupRound(GameUi& week) { kubokPlay_->Open(week); }
void ScreenSet::OpenRoundResults(GameUi& week) { gamePlay_->Open(week); }
void ScreenSet::OpenSeasonEnd(GameUi& week) { resultsSeason_->Open(week); }
// Match events, statistics and substitutions go to screens that are children of the match window.
void ScreenSet::AnnounceMatchEvent(const QString& shown) { matchPopup_->Announce(shown); }
void ScreenSet::OpenMatchStatistics(MatchController& match) { matchStatistics_->Open(match); }
void ScreenSet::OpenSubstitution(MatchController& match) { substitution_->Open(match); }

LiveMatchResult ScreenSet::OpenMatchWindow(const UserMatch& match) {
  // The animation switch is read at each call, so a change in the options applies to the next
  // match. The window and the match state are the same objects every time and are reused from
  // match to match.
  return PlayUserMatchLive(context_.Game, *liveMatch_, match, context_.GameSwitches.AnimationOn != 0, *matchWindow_);
}

}  // namespace turvel
