// The tables hub: the date, and the links to the league tables, the cup, the
// club history, the pre-match comparisons and the calendar.
#pragma once

#include <QLabel>
#include <array>

#include "season/LeagueViews.h"
#include "widgets/GameScreen.h"

namespace turvel {

class TfmCalendar;
class TfmInfo;
class TfmKubok;
class TfmSt;
class TfmTables;
class TfmTeamInfo;

class TfmSelectTable : public GameScreen {
  Q_OBJECT

 public:
  /// Creates the screens the hub leads to.
  explicit TfmSelectTable(ScreenContext& context, QWidget* parent = nullptr);

  /// Shows the hub and returns when it is closed.
  void Open();
  /// Fills the date line and enables the links without opening the hub.
  void Fill();

  QString DateLine() const { return dateLine_->text(); }
  LinkLabel* Link(TablesLink link) const { return links_[static_cast<std::size_t>(link)]; }

  TfmTables& TablesScreen() const { return *tables_; }
  TfmKubok& CupScreen() const { return *kubok_; }
  TfmSt& HistoryScreen() const { return *history_; }
  TfmInfo& ComparisonScreen() const { return *info_; }
  TfmCalendar& CalendarScreen() const { return *calendar_; }
  TfmTeamInfo& TeamInfoScreen() const { return *teamInfo_; }

 private:
  void OnLink(TablesLink link);

  QLabel* dateLine_;                                     ///< the date, or the year after the last round
  std::array<LinkLabel*, kTablesLinkCount> links_{};     ///< in screen order
  TfmCalendar* calendar_;                                ///< a club's calendar
  TfmSt* history_;                                       ///< the club history and its graph
  TfmTeamInfo* teamInfo_;                                ///< another club's view
  TfmTables* tables_;                                    ///< the league table and its results grid
  TfmKubok* kubok_;                                      ///< the cup bracket
  TfmInfo* info_;                                        ///< the pre-match comparison
};

}  // namespace turvel
