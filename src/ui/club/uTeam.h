// The squad screen "Состав команды": the user's 18 places, the line ratings and
// the tactic; marking and exchanging places, and the way to training, tactics and selling.
#pragma once

#include <array>
#include <memory>

#include "club/SquadTableView.h"
#include "club/Team.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class ColorButton;
class InertFocus;

class TfmTeam : public GameScreen {
  Q_OBJECT

 public:
  /// The buttons, in the order they stand.
  enum Button { kTraining, kExchange, kTactics, kSale, kButtonCount };

  explicit TfmTeam(ScreenContext& context, QWidget* parent = nullptr);
  ~TfmTeam() override;

  ColorButton* ButtonAt(Button button) const { return buttons_.at(button); }
  const SquadTableView& Table() const { return *table_; }
  QString ClubName() const;
  QString CityLine() const;
  QString Rating(int line) const;  ///< 0 goalkeeper, 1 defence, 2 midfield, 3 attack
  QString TacticLine() const;
  const SquadMarks& Marks() const { return marks_; }
  QWidget* Inert() const;

 protected:
  /// Fills the screen from the game.
  void OnOpen() override;
  /// Besides the frame, shows the user's current tactic (an unknown code keeps the old text).
  void paintEvent(QPaintEvent* event) override;

 private:
  /// Rebuilds everything below the club's name from the game; clears the marks.
  void ShowSquad();
  /// Shows the table with the current marks: "* " and yellow letters on marked names.
  void ShowTable(const std::vector<TableColumn>& table);
  void RowClicked(int row);
  void OnTraining();
  void OnExchange();
  void OnTactics();
  void OnSale();

  SquadMarks marks_;                              ///< the marked places, while the screen is open
  InertFocus* inert_;                             ///< holds the focus when the screen opens
  QLabel* clubName_;                              ///< the club's name
  QLabel* cityLine_;                              ///< "г. " + city
  std::array<QLabel*, 4> ratings_{};              ///< the four line ratings
  QLabel* tacticLine_;                            ///< the tactic's name
  std::unique_ptr<SquadTableView> table_;         ///< the player table
  std::array<ColorButton*, kButtonCount> buttons_{};  ///< "Тренинг", "Замена", "Тактика", "Продажа"
};

}  // namespace turvel
