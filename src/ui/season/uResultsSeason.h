// The season-end screen: leaders, outsiders and cup winner, and the start of the next season.
#pragma once

#include <array>

#include "data/GameState.h"
#include "season/SeasonEnd.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class GameUi;

class TfmResultsSeason : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmResultsSeason(ScreenContext& context, QWidget* parent = nullptr);

  /// Opens the screen modally after the 30th round; its announcements go to the
  /// message screen of `ui`. Returns when the screen is closed, after what
  /// closing does to the game.
  void Open(GameUi& ui);

  LinkLabel* NewSeasonLink() const { return newSeason_; }
  /// Names shown: positions 1, 2, 3, 17, 18 for the leaders, 15, 16, 32 for the outsiders.
  QString Leader(int index) const { return leaders_[static_cast<std::size_t>(index)]->text(); }
  QString Outsider(int index) const { return outsiders_[static_cast<std::size_t>(index)]->text(); }
  QString CupWinner() const;

 protected:
  void OnOpen() override;
  void OnCloseButton() override;

 private:
  void Activate();
  void StartSeason();

  GameUi* ui_ = nullptr;                 ///< the screens of the week being played
  SeasonEndView view_{};                 ///< what the screen shows, taken when it shows
  std::array<QLabel*, 5> leaders_{};     ///< top league 1st..3rd, first league 1st and 2nd
  std::array<QLabel*, 3> outsiders_{};   ///< top league 15th and 16th, first league 16th
  QLabel* cupWinner_;                    ///< the winner of the final
  LinkLabel* newSeason_;                 ///< "Начать новый сезон"
};

}  // namespace turvel
