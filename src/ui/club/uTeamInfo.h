// Another club's squad, read-only, with links to its history and its calendar.
#pragma once

#include <QLabel>
#include <array>
#include <vector>

#include "club/TeamInfo.h"
#include "widgets/GameScreen.h"

namespace turvel {

class ColorButton;
class ColumnList;
class TfmCalendar;
class TfmSt;

class TfmTeamInfo : public GameScreen {
  Q_OBJECT

 public:
  /// `history` and `calendar` are the screens its two buttons open.
  TfmTeamInfo(ScreenContext& context, TfmSt& history, TfmCalendar& calendar, QWidget* parent = nullptr);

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
  ColorButton* HistoryButton() const { return historyButton_; }
  ColorButton* CalendarButton() const { return calendarButton_; }

 private:
  void OnHistory();
  void OnCalendar();

  TfmSt& history_;                      ///< the club history
  TfmCalendar& calendar_;               ///< the club's calendar
  int slot_ = 0;                        ///< the club shown: its TeamSlot
  int standingPosition_ = 0;            ///< and its standing position
  QLabel* name_;                        ///< the club name
  QLabel* city_;                        ///< "г. " + city
  QLabel* tactic_;                      ///< the tactic name after "Тактика :"
  std::array<QLabel*, 4> ratings_{};    ///< the four line ratings
  std::vector<QLabel*> heads_;          ///< the heads of the player table
  std::vector<ColumnList*> columns_;    ///< the player table, one list per column
  ColorButton* historyButton_;          ///< "Статистика"
  ColorButton* calendarButton_;         ///< "Календарь"
};

}  // namespace turvel
