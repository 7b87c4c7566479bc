// The screens every screen test walks: each screen the directory opens and
// the message screen, and the week's round screens at their day.
#pragma once

#include <functional>

#include "data/GameState.h"
#include "data/Squad.h"
#include "menu/ScreenSet.h"
#include "season/uGamePlay.h"
#include "season/uKubokPlay.h"
#include "season/uResultsSeason.h"
#include "widgets/ScreenContext.h"

namespace turvel {

/// One screen of the walk: how the screen set opens it over `game`.
struct WalkedScreen {
  const char* name;  ///< for the failure messages
  std::function<void(ScreenSet&, const GameState&)> open;
};

inline const WalkedScreen kWalkedScreens[] = {
    {"squad", [](ScreenDirectory& d, const GameState&) { d.OpenSquad(); }},
    {"training", [](ScreenDirectory& d, const GameState&) { d.OpenTraining(); }},
    {"tactics", [](ScreenDirectory& d, const GameState&) { d.OpenTactics(); }},
    {"sale", [](ScreenDirectory& d, const GameState& g) { d.OpenSale({PlayerAt(g, g.UserTeam, 9), 9}); }},
    {"finance", [](ScreenDirectory& d, const GameState&) { d.OpenFinance(); }},
    {"buy", [](ScreenDirectory& d, const GameState&) { d.OpenTransfer(); }},
    {"stadium", [](ScreenDirectory& d, const GameState&) { d.OpenStadium(); }},
    {"other club", [](ScreenDirectory& d, const GameState&) { d.OpenTeamInfo(5); }},
    {"tables hub", [](ScreenDirectory& d, const GameState&) { d.OpenTablesHub(); }},
    {"top league table", [](ScreenDirectory& d, const GameState&) { d.OpenLeagueTable(1); }},
    {"first league results", [](ScreenDirectory& d, const GameState&) { d.OpenResultsGrid(2); }},
    {"cup", [](ScreenDirectory& d, const GameState&) { d.OpenCup(); }},
    {"calendar", [](ScreenDirectory& d, const GameState& g) { d.OpenCalendar(g.UserTeam); }},
    {"league comparison", [](ScreenDirectory& d, const GameState&) { d.OpenComparison(ComparisonMode::League); }},
    {"cup comparison", [](ScreenDirectory& d, const GameState&) { d.OpenComparison(ComparisonMode::Cup); }},
    {"club history", [](ScreenDirectory& d, const GameState&) { d.OpenClubHistory(5); }},
    {"history graph", [](ScreenDirectory& d, const GameState&) { d.OpenHistoryGraph(5, kFirstSeasonYear); }},
    {"options", [](ScreenDirectory& d, const GameState&) { d.OpenOptions(); }},
    {"save", [](ScreenDirectory& d, const GameState&) { d.OpenSaveLoad(SaveLoadMode::Save); }},
    {"load", [](ScreenDirectory& d, const GameState&) { d.OpenSaveLoad(SaveLoadMode::Load); }},
    {"about", [](ScreenDirectory& d, const GameState&) { d.OpenAbout(); }},
    {"club choice", [](ScreenDirectory& d, const GameState&) { d.OpenClubChoice(); }},
    {"message", [](ScreenSet& s, const GameState&) { s.Message().ShowMessage(10); }},
    {"champion message", [](ScreenSet& s, const GameState&) { s.Message().ShowMessage(104); }},
};

/// One of the week's round screens: the round its game stands at and how it
/// opens, the day played through `ui`.
struct RoundScreen {
  const char* name;  ///< for the failure messages
  int round;         ///< the game's current round as the screen opens
  std::function<void(ScreenContext&, GameUi&)> open;
};

inline const RoundScreen kRoundScreens[] = {
    {"round results", 1, [](ScreenContext& c, GameUi& ui) { TfmGamePlay(c).Open(ui); }},
    {"cup round", 6, [](ScreenContext& c, GameUi& ui) { TfmKubokPlay(c).Open(ui); }},
    {"season end", kRoundsPerSeason + 1, [](ScreenContext& c, GameUi& ui) { TfmResultsSeason(c).Open(ui); }},
};

}  // namespace turvel
