// The round-results screen: plays the league round when shown and lists one league's scores.
#pragma once

#include <memory>

#include "data/GameState.h"
#include "season/LeagueRound.h"
#include "season/ScoreLines.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class GameUi;

class TfmGamePlay : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmGamePlay(ScreenContext& context, QWidget* parent = nullptr);
  ~TfmGamePlay() override;

  /// Plays the league round, the user's match through `ui`, then opens the
  /// screen modally on the user's league. Returns when the screen is closed.
  void Open(GameUi& ui);

  QString Heading() const;
  LinkLabel* LeagueSwitch() const { return leagueSwitch_; }
  const ScoreLines& Lines() const { return *lines_; }
  /// The league whose scores are listed: 1 top league, 2 first league.
  int ShownLeague() const { return shownLeague_; }
  /// "Ваш матч: Ураган 2 : 1 Оскол", read as the screen opens; empty when the player's club did not play.
  QString UserMatchText() const;

 protected:
  void OnOpen() override;
  void OnCloseButton() override;

 private:
  void ShowLeague();
  void SwitchLeague();

  RoundMatches matches_{};             ///< the round's matches of both leagues
  int shownLeague_ = 1;                ///< the league listed: 1 or 2
  QLabel* heading_;                    ///< "Игры N тура:"
  LinkLabel* leagueSwitch_;            ///< the link to the other league's scores
  std::unique_ptr<ScoreLines> lines_;  ///< the 8 scores of the shown league
};

}  // namespace turvel
