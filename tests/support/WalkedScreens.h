// The screens every screen test walks: each screen the directory opens and
// the message screen, and the week's round screens at their day.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "FakeSound.h"
#include "SimulatedStates.h"
#include "TempDir.h"
#include "data/GameState.h"
#include "data/Squad.h"
#include "menu/ScreenSet.h"
#include "season/uGamePlay.h"
#include "season/uKubokPlay.h"
#include "season/uResultsSeason.h"
#include "shell/Switches.h"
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

/// Runs `visit` on every walked screen, each over a game of its own in the
/// middle of a season (round 12) with a screen set of its own.
inline void ForEachWalkedScreen(const std::function<void(const WalkedScreen&, ScreenSet&, GameState&)>& visit) {
  for (const WalkedScreen& walked : kWalkedScreens) {
    SCOPED_TRACE(walked.name);
    auto game = SimulatedGame(12);
    FakeSound sound;
    Switches switches;
    TempDir folder;
    ScreenSet screens(*game, switches, sound, folder.Path(), nullptr);
    visit(walked, screens, *game);
  }
}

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
