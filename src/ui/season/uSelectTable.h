// The tables hub: the date, and the links to the league tables, the cup, the
// club history, the pre-match comparisons and the calendar.
#pragma once

#include <QLabel>
#include <array>

#include "season/LeagueViews.h"
#include "widgets/GameScreen.h"

namespace turvel {

class TfmSelectTable : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmSelectTable(ScreenContext& context, QWidget* parent = nullptr);

  /// Fills the date line and enables the links without opening the hub.
  void Fill();

  QString DateLine() const { return dateLine_->text(); }
  LinkLabel* Link(TablesLink link) const { return links_[static_cast<std::size_t>(link)]; }

 protected:
  void OnOpen() override;

 private:
  void OnLink(TablesLink link);

  QLabel* dateLine_;                                     ///< the date, or the year after the last round
  std::array<LinkLabel*, kTablesLinkCount> links_{};     ///< in screen order
};

}  // namespace turvel
