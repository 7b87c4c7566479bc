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
#include "season/uCalendar.h"
#include "season/uError.h"
#include "season/uGames.h"
#include "season/uGraphMonitor.h"
#include "season/uInfo.h"
#include "season/uKubok.h"
#include "season/uSelectTable.h"
#include "season/uSt.h"
#include "season/uTables.h"
#include "shell/uAbout.h"
#include "shell/uOptions.h"
#include "shell/uSelectTeam.h"
#include "widgets/ScreenContext.h"

namespace turvel {

// A screen opened from another keeps that one as its parent window.
ScreenSet::ScreenSet(ScreenContext& context, QWidget* parent)
    : context_(context),
      ownsScreens_(parent == nullptr),
      error_(new TfmError(context, parent)),
      team_(new TfmTeam(context, parent)),
      playersTrain_(new TfmPlayersTrain(context, parent)),
      selectTactic_(new TfmSelectTactic(context, parent)),
      sellPlayer_(new TfmSellPlayer(context, parent)),
      finance_(new TfmFinance(context, parent)),
      transfer_(new TfmTransfer(context, parent)),
      fieldModernization_(new TfmFieldModernization(context, parent)),
      selectTable_(new TfmSelectTable(context, parent)),
      teamInfo_(new TfmTeamInfo(context, selectTable_)),
      tables_(new TfmTables(context, selectTable_)),
      games_(new TfmGames(context, tables_)),
      kubok_(new TfmKubok(context, selectTable_)),
      calendar_(new TfmCalendar(context, selectTable_)),
      info_(new TfmInfo(context, selectTable_)),
      history_(new TfmSt(context, selectTable_)),
      graph_(new TfmGraphMonitor(context, history_)),
      options_(new TfmOptions(context, parent)),
      saveLoad_(new TfmSaveLoad(context, options_)),
      about_(new TfmAbout(context, options_)),
      selectTeam_(new TfmSelectTeam(context, options_)) {
  context.MessageScreen = error_;
  context.Screens = this;
}

ScreenSet::~ScreenSet() {
  if (context_.Screens == this) context_.Screens = nullptr;
  if (context_.MessageScreen == error_) context_.MessageScreen = nullptr;
  if (!ownsScreens_) return;
  // The screens opened from others go with the screen they open over.
  for (QWidget* screen : std::initializer_list<QWidget*>{options_, selectTable_, fieldModernization_, transfer_,
                                                          finance_, sellPlayer_, selectTactic_, playersTrain_, team_,
                                                          error_}) {
    delete screen;
  }
}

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

}  // namespace turvel
