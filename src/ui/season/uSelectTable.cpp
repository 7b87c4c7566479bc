#include "season/uSelectTable.h"

#include "club/uTeamInfo.h"
#include "data/SoundNames.h"
#include "match/uInfo.h"
#include "media/SoundInterface.h"
#include "season/uCalendar.h"
#include "season/uKubok.h"
#include "season/uTables.h"
#include "shell/ClubHistory.h"
#include "shell/uSt.h"
#include "widgets/ScreenContext.h"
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
    : GameScreen(context, parent),
      calendar_(new TfmCalendar(context, this)),
      history_(new TfmSt(context, this)),
      teamInfo_(new TfmTeamInfo(context, *history_, *calendar_, this)),
      tables_(new TfmTables(context, *teamInfo_, this)),
      kubok_(new TfmKubok(context, this)),
      info_(new TfmInfo(context, this)) {
  setWindowTitle(QStringLiteral("Таблицы"));
  dateLine_ = AddText(this, QString(), Qt::yellow, 22, kDateLinePlace);
  const auto hubLinks = TablesHubLinks(context.Game);
  for (std::size_t i = 0; i < hubLinks.size(); ++i) {
    LinkLabel* link = AddLink(ToQString(hubLinks[i].Text), kLinksLeft, kFirstLinkTop + static_cast<int>(i) * kLinkStep);
    MakeBold(link, kLinkSize);
    link->adjustSize();
    link->setAccessibleName(link->text());
    const TablesLink which = hubLinks[i].Link;
    connect(link, &LinkLabel::Pressed, this, [this, which] { OnLink(which); });
    links_[i] = link;
  }
}

void TfmSelectTable::Open() {
  Fill();
  exec();
}

void TfmSelectTable::Fill() {
  const GameState& game = Context().Game;
  dateLine_->setText(ToQString(TablesHubDateLine(game)));
  for (const HubLink& link : TablesHubLinks(game)) Link(link.Link)->setEnabled(link.Enabled);
  Links().Highlight(0);
}

void TfmSelectTable::OnLink(TablesLink link) {
  Sound().PlaySound(kSoundClick);
  GameState& game = Context().Game;
  switch (link) {
    case TablesLink::TopLeague:
      tables_->Open(1);
      break;
    case TablesLink::FirstLeague:
      tables_->Open(2);
      break;
    case TablesLink::Cup:
      kubok_->Open();
      break;
    case TablesLink::Statistics:
      history_->Open(UserStandingPosition(game));
      break;
    case TablesLink::LeagueMatch:
      info_->Open(ComparisonMode::League);
      break;
    case TablesLink::CupMatch:
      info_->Open(ComparisonMode::Cup);
      break;
    case TablesLink::Calendar:
      calendar_->Open(game.UserTeam);
      break;
  }
  Links().Highlight(0);
}

}  // namespace turvel
