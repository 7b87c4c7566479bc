#include "season/uGamePlay.h"

#include <QLabel>

#include "data/LeagueData.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "season/RoundScreenTexts.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kHeadingPlace{30, 24, 420, 32};
constexpr QPoint kLinesCorner{30, 80};  // the score lines' top-left corner
constexpr int kLinesWidth = 170;
constexpr QPoint kPictureAt{480, 80};
constexpr QPoint kLeagueSwitchAt{30, 250};

}  // namespace

TfmGamePlay::TfmGamePlay(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Игры текущего тура"));
  heading_ = AddText(this, QString(), kLinkBlue, 22, kHeadingPlace);
  heading_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lines_ = std::make_unique<ScoreLines>(this, kLinesCorner.x(), kLinesCorner.y(), kLinesWidth,
                                        kMatchesPerLeagueRound);
  AddPicture(this, QStringLiteral(":/pictures/splash.png"), kPictureAt.x(), kPictureAt.y());
  leagueSwitch_ = AddLink(QString(), kLeagueSwitchAt.x(), kLeagueSwitchAt.y());
  MakeBold(leagueSwitch_, 16);
  // Read by its caption, which names the league it leads to, once it has one.
  leagueSwitch_->setAccessibleName(tr("Перейти к результатам игр в другой лиге"));
  connect(leagueSwitch_, &LinkLabel::Pressed, this, &TfmGamePlay::SwitchLeague);
}

TfmGamePlay::~TfmGamePlay() = default;

void TfmGamePlay::Open(GameUi& ui) {
  // The round is played as the screen opens; the user's match window comes
  // first, so it runs before this window is up rather than inside its showing.
  matches_ = PlayLeagueRound(Context().Game, ui);
  GameScreen::Open();
}

void TfmGamePlay::OnOpen() {
  shownLeague_ = LeagueOfSlot(Context().Game.UserTeam);
  heading_->setText(Translated(RoundResultsHeading(Context().Game.CurrentRound)));
  ShowLeague();
  // Said with the title as the window opens: the player's own match first.
  setAccessibleDescription(UserMatchText());
}

QString TfmGamePlay::UserMatchText() const {
  const GameState& game = Context().Game;
  const std::string own = SlotShortName(game, game.UserTeam);
  for (const ScoreLine& line : LeagueRoundTexts(game, matches_, LeagueOfSlot(game.UserTeam)).Lines) {
    if (line.Home != own && line.Away != own) continue;
    return tr("Ваш матч: %1 %2 : %3 %4")
        .arg(ToQString(line.Home))
        .arg(line.HomeGoals)
        .arg(line.AwayGoals)
        .arg(ToQString(line.Away));
  }
  return {};
}

void TfmGamePlay::ShowLeague() {
  const LeagueRoundScreen screen = LeagueRoundTexts(Context().Game, matches_, shownLeague_);
  leagueSwitch_->setText(Translated("RoundScreenTexts", screen.SwitchCaption));
  leagueSwitch_->setAccessibleName(leagueSwitch_->text());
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
