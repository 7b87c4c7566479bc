#include "season/uGamePlay.h"

#include <QLabel>

#include "data/LeagueData.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "season/RoundScreenTexts.h"
#include "widgets/GameColors.h"
#include "widgets/InertFocus.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {

TfmGamePlay::TfmGamePlay(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(QStringLiteral("Игры текущего тура"));
  heading_ = AddText(this, QString(), kLinkBlue, 22, {30, 24, 420, 32});
  heading_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* inert = new InertFocus(this);
  lines_ = std::make_unique<ScoreLines>(this, inert, 30, 80, 170, kMatchesPerLeagueRound);
  AddPicture(this, QStringLiteral(":/pictures/splash.png"), 480, 80);
  leagueSwitch_ = AddLink(QString(), 30, 250);
  MakeBold(leagueSwitch_, 16);
  // The caption names the league it leads to; the name holds for both.
  leagueSwitch_->setAccessibleName(QStringLiteral("Перейти к результатам игр в другой лиге"));
  connect(leagueSwitch_, &LinkLabel::Pressed, this, &TfmGamePlay::SwitchLeague);
}

TfmGamePlay::~TfmGamePlay() = default;

void TfmGamePlay::Show(GameUi& ui) {
  shownLeague_ = LeagueOfSlot(Context().Game.UserTeam);
  // The round is played as the screen opens; the user's match window comes
  // first, so it runs before this window is up rather than inside its showing.
  matches_ = PlayLeagueRound(Context().Game, ui);
  heading_->setText(ToQString(RoundResultsHeading(Context().Game.CurrentRound)));
  ShowLeague();
  exec();
}

void TfmGamePlay::ShowLeague() {
  const LeagueRoundScreen screen = LeagueRoundTexts(Context().Game, matches_, shownLeague_);
  leagueSwitch_->setText(ToQString(screen.SwitchCaption));
  leagueSwitch_->adjustSize();
  lines_->Show(screen.Lines);
}

void TfmGamePlay::SwitchLeague() {
  Sound().PlaySound(kSoundInverse);
  shownLeague_ = shownLeague_ == 2 ? 1 : 2;
  ShowLeague();
}

void TfmGamePlay::OnCloseButton() {
  Sound().StopMusic();
  Sound().PlaySound(kSoundClick);
  CloseRoundResults(Context().Game);
  done(QDialog::Accepted);
}

QString TfmGamePlay::Heading() const { return heading_->text(); }

}  // namespace turvel
