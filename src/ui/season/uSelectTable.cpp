/*
 * Builds the tables hub: a date line and one bold link per entry of TablesHubLinks, stacked
 * kLinkStep apart from kFirstLinkTop. Each open refills the date and the links' enabled state from
 * the game state. A pressed link plays a click, opens its screen through the screen directory and
 * then moves the highlight back to the first link.
 */
#include "season/uSelectTable.h"

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "shell/ClubHistory.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenDirectory.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kDateLinePlace{10, 24, 593, 30};
constexpr int kLinksLeft = 200;
constexpr int kFirstLinkTop = 84;
constexpr int kLinkStep = 40;
constexpr int kLinkSize = 20;

}  // namespace

TfmSelectTable::TfmSelectTable(ScreenContext& context, QWidget* parent)
    : GameScreen(context, parent) {
  setWindowTitle(tr("Таблицы"));
  dateLine_ = AddText(this, QString(), Qt::yellow, 22, kDateLinePlace);
  const auto hubLinks = TablesHubLinks(context.Game);
  // links_ is filled by position in TablesHubLinks, but Link() reads it by the TablesLink value,
  // so Fill enables the right links only if the hub lists them in enum order.
  for (std::size_t i = 0; i < hubLinks.size(); ++i) {
    LinkLabel* link = AddLink(Translated("LeagueViews", hubLinks[i].Text), kLinksLeft, kFirstLinkTop + static_cast<int>(i) * kLinkStep);
    MakeBold(link, kLinkSize);
    link->adjustSize();
    link->setAccessibleName(link->text());
    // The target is captured by value, so each link keeps its own target after the loop moves on.
    const TablesLink which = hubLinks[i].Link;
    connect(link, &LinkLabel::Pressed, this, [this, which] { OnLink(which); });
    links_[i] = link;
  }
}

void TfmSelectTable::OnOpen() { Fill(); }

void TfmSelectTable::Fill() {
  const GameState& game = Context().Game;
  dateLine_->setText(Translated(TablesHubDateLine(game)));
  for (const HubLink& link : TablesHubLinks(game)) Link(link.Link)->setEnabled(link.Enabled);
  Links().Highlight(0);
}

void TfmSelectTable::OnLink(TablesLink link) {
  Sound().PlaySound(kSoundClick);
  GameState& game = Context().Game;
  ScreenDirectory& screens = Screens();
  switch (link) {
    case TablesLink::TopLeague:
      screens.OpenLeagueTable(1);
      break;
    case TablesLink::FirstLeague:
      screens.OpenLeagueTable(2);
      break;
    case TablesLink::Cup:
      screens.OpenCup();
      break;
    case TablesLink::Statistics:
      // The club history is opened by the user's standing position, not by the team, unlike the
      // calendar below.
      screens.OpenClubHistory(UserStandingPosition(game));
      break;
    case TablesLink::LeagueMatch:
      screens.OpenComparison(ComparisonMode::League);
      break;
    case TablesLink::CupMatch:
      screens.OpenComparison(ComparisonMode::Cup);
      break;
    case TablesLink::Calendar:
      screens.OpenCalendar(game.UserTeam);
      break;
  }
  // The highlight goes back to the first link once the chosen screen's call returns.
  Links().Highlight(0);
}

}  // namespace turvel
