// Another club's squad, read-only, with links to its history and its calendar.
#pragma once

#include <QLabel>
#include <array>
#include <memory>

#include "club/SquadTableView.h"
#include "club/TeamInfo.h"
#include "widgets/GameScreen.h"

namespace turvel {

class ColorButton;

class TfmTeamInfo : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmTeamInfo(ScreenContext& context, QWidget* parent = nullptr);

  /// Shows the club at standing position 1..32 and returns when it is closed.
  void Open(int standingPosition);
  /// Fills the screen for the club at standing position 1..32 without opening it.
  void Fill(int standingPosition);

  QString ClubName() const { return name_->text(); }
  QString CityLine() const { return city_->text(); }
  QString Tactic() const { return tactic_->text(); }
  /// Goalkeeper, defence, midfield and attack ratings.
  QStringList Ratings() const;
  /// The heads and rows of the player table, column by column.
  QStringList Column(int column) const;
  const SquadTableView& Players() const { return *players_; }
  ColorButton* HistoryButton() const { return historyButton_; }
  ColorButton* CalendarButton() const { return calendarButton_; }

 protected:
  void OnOpen() override;

 private:
  void OnHistory();
  void OnCalendar();

  int slot_ = 0;                        ///< the club shown: its TeamSlot
  int standingPosition_ = 0;            ///< and its standing position
  QLabel* name_;                        ///< the club name
  QLabel* city_;                        ///< "г. " + city
  QLabel* tactic_;                      ///< the tactic name after "Тактика :"
  std::array<QLabel*, 4> ratings_{};    ///< the four line ratings
  std::unique_ptr<SquadTableView> players_;  ///< the player table
  ColorButton* historyButton_;          ///< "Статистика"
  ColorButton* calendarButton_;         ///< "Календарь"
};

}  // namespace turvel
