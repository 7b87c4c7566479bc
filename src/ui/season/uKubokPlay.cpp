#include "season/uKubokPlay.h"

#include <QLabel>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "season/Cup.h"
#include "season/RoundScreenTexts.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kMostTies = 16;  // the 1/16 finals, the longest stage
constexpr QRect kCaptionPlace{20, 16, 573, 32};
constexpr QPoint kLinesCorner{20, 64};  // the score lines' top-left corner
constexpr int kLinesWidth = 250;

}  // namespace

TfmKubokPlay::TfmKubokPlay(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Кубок России"));
  caption_ = AddText(this, QString(), Qt::yellow, 22, kCaptionPlace);
  lines_ = std::make_unique<ScoreLines>(this, kLinesCorner.x(), kLinesCorner.y(), kLinesWidth, kMostTies);
}

TfmKubokPlay::~TfmKubokPlay() = default;

void TfmKubokPlay::Open(GameUi& ui) {
  // The stage is played as the screen opens; the user's tie in the match
  // window comes first, so it runs before this window is up.
  stage_ = &PlayCupRound(Context().Game, ui);
  GameScreen::Open();
}

void TfmKubokPlay::OnOpen() {
  // No tune has this name: asking for it silences whatever played.
  Sound().PlayMusic(kTuneCupRound);
  const CupRoundScreen screen = CupRoundTexts(Context().Game, *stage_);
  caption_->setText(Translated(screen.Caption));
  lines_->Show(screen.Lines);
}

void TfmKubokPlay::OnCloseButton() {
  Sound().StopMusic();
  Sound().PlaySound(kSoundClick);
  done(QDialog::Accepted);
}

QString TfmKubokPlay::Caption() const { return caption_->text(); }

}  // namespace turvel
