/*
 * Runs the live match window. It owns the pitch buffer and a MatchController built on the game,
 * the match, this window and that buffer. The window serves the controller with SetTimer,
 * ShowPopup, the sound calls and the sub-screen openers. Three timers (step, clock and score
 * speech) each feed the controller. After a step, a tick or a link press, ShowControllerState
 * copies the controller's competition, names, score, clock and link visibility onto the widgets
 * and repaints the pitch. saidGoalsA_ and saidGoalsB_ keep the score last spoken, so a goal
 * announcement can name the side that scored.
 */
#include "match/uVisual2.h"

#include <QKeyEvent>
#include <QLabel>

#include "match/PitchView.h"
#include "media/SoundInterface.h"
#include "widgets/Announcer.h"
#include "widgets/FittedText.h"
#include "widgets/GameColors.h"
#include "widgets/LiveText.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenDirectory.h"
#include "widgets/ScreenText.h"
#include "widgets/TDigit.h"

namespace turvel {
namespace {

constexpr int kPitchX = (GameScreen::kWidth - kPitchWidth) / 2;  ///< the pitch is centred
constexpr int kPitchY = 118;                                      ///< top of the pitch
// The links sit 14 pixels below the pitch; both start at the pitch's left edge, and the
// substitutions link is moved right later.
constexpr int kLinksY = kPitchY + kPitchHeight + 14;              ///< the two links under the pitch
constexpr QRect kCompetitionPlace{10, 12, GameScreen::kWidth - 20, 26};
constexpr QRect kLeftNamePlace{10, 54, 248, 26};
constexpr QRect kRightNamePlace{355, 54, 248, 26};
constexpr QRect kLeftDigitPlace{266, 46, 26, 42};
constexpr QRect kDashPlace{292, 46, 29, 42};  ///< the "-" between the two digits
constexpr QRect kRightDigitPlace{321, 46, 26, 42};
constexpr QRect kClockPlace{246, 90, 121, 22};
constexpr QRect kLivePlace{10, 46, GameScreen::kWidth - 20, 66};  ///< the names, the score and the clock

/// A club's name without its city in brackets: "Ураган (Пермь)" is "Ураган".
QString WithoutCity(const QString& name) {
  // A name without "(" is kept whole; otherwise the part before the first bracket is trimmed,
  // which drops the space before it.
  const qsizetype bracket = name.indexOf(QLatin1Char('('));
  return (bracket < 0 ? name : name.left(bracket)).trimmed();
}

}  // namespace

TfmVisual2::TfmVisual2(ScreenContext& context, MatchState& match, QWidget* parent)
    : GameScreen(context, parent),
      match_(match),
      controller_(context.Game, match, *this, &surface_) {
  setWindowTitle(tr("Игра"));
  competition_ = AddText(this, QString(), kLinkBlue, 18, kCompetitionPlace);
  leftName_ = AddText(this, QString(), Qt::white, 15, kLeftNamePlace);
  leftName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  rightName_ = AddText(this, QString(), Qt::white, 15, kRightNamePlace);
  rightName_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  leftDigit_ = new TDigit(this);
  leftDigit_->setGeometry(kLeftDigitPlace);
  AddText(this, QStringLiteral("-"), Qt::white, 20, kDashPlace);
  rightDigit_ = new TDigit(this);
  rightDigit_->setGeometry(kRightDigitPlace);
  clock_ = AddText(this, QString(), Qt::white, 16, kClockPlace);
  pitch_ = new PitchView(surface_, this);
  pitch_->move(kPitchX, kPitchY);
  pitch_->setAccessibleName(tr("Поле"));
  live_ = new LiveText(this, kLivePlace);
  announcer_ = &Announcer::Of(this);

  statisticsLink_ = AddLink(tr("Статистика"), kPitchX, kLinksY);
  substitutionsLink_ = AddLink(tr("Замены"), kPitchX, kLinksY);
  for (LinkLabel* link : {statisticsLink_, substitutionsLink_}) {
    MakeBold(link, 16);
    link->UnderlineWhenHighlighted();
    link->adjustSize();
  }
  // adjustSize above gives the width needed to line the link's right edge up with the pitch's
  // right edge.
  substitutionsLink_->move(kPitchX + kPitchWidth - substitutionsLink_->width(), kLinksY);
  // Both links stay hidden until ShowControllerState sets their visibility from the controller.
  statisticsLink_->hide();
  substitutionsLink_->hide();
  connect(statisticsLink_, &LinkLabel::Pressed, this, [this] {
    controller_.StatisticsClicked();
    Links().Highlight(0);
    // The window is redrawn after the controller has handled the press, since that handling may
    // change the score, the clock or the links.
    ShowControllerState();
  });
  connect(substitutionsLink_, &LinkLabel::Pressed, this, [this] {
    controller_.SubstitutionsClicked();
    Links().Highlight(0);
    ShowControllerState();
  });

  // The timers are only configured here; SetTimer starts and stops them when the controller asks.
  timers_[static_cast<std::size_t>(MatchTimer::Step)].setInterval(kStepIntervalMs);
  timers_[static_cast<std::size_t>(MatchTimer::Clock)].setInterval(kClockIntervalMs);
  timers_[static_cast<std::size_t>(MatchTimer::ScoreSpeech)].setInterval(kScoreSpeechIntervalMs);
  connect(&timers_[static_cast<std::size_t>(MatchTimer::Step)], &QTimer::timeout, this, &TfmVisual2::OnStepTimer);
  connect(&timers_[static_cast<std::size_t>(MatchTimer::Clock)], &QTimer::timeout, this, &TfmVisual2::OnClockTimer);
  connect(&timers_[static_cast<std::size_t>(MatchTimer::ScoreSpeech)], &QTimer::timeout, this,
          &TfmVisual2::OnScoreSpeechTimer);
}

void TfmVisual2::ShowModal(SubstitutionLists lists) {
  SetSubstitutionLists(std::move(lists));
  // closed_ is set only by OnCloseButton, so leaving by any other way still reaches FormClose
  // below.
  Open();
  // However the window went away, the round screen gets a settled score.
  if (!closed_) controller_.FormClose();
}

void TfmVisual2::OnOpen() {
  // closed_ is cleared on each opening, so a reopened window does not skip FormClose.
  closed_ = false;
  controller_.FormShow();
  ShowControllerState();
  // The spoken baseline starts at the current score. For example, opening at 1:0 and then reaching
  // 2:0 names the left side as the scorer.
  saidGoalsA_ = match_.LiveGoalsA;
  saidGoalsB_ = match_.LiveGoalsB;
  // Said with the window's title as it opens.
  setAccessibleDescription(ScoreAndClock());
}

QString TfmVisual2::ScoreLine() const {
  return tr("%1 %2 : %3 %4")
      .arg(WithoutCity(ToQString(controller_.LeftClubName())))
      .arg(match_.LiveGoalsA)
      .arg(match_.LiveGoalsB)
      .arg(WithoutCity(ToQString(controller_.RightClubName())));
}

QString TfmVisual2::ScoreAndClock() const { return tr("%1, %2").arg(ScoreLine(), clock_->text()); }

void TfmVisual2::keyPressEvent(QKeyEvent* event) {
  // The score key is consumed here and never reaches GameScreen; every other key goes on to it.
  if (event->key() == kScoreKey) {
    announcer_->Say(ScoreAndClock());
    return;
  }
  GameScreen::keyPressEvent(event);
}

void TfmVisual2::OnCloseButton() {
  // The controller is told first, and closed_ keeps ShowModal from calling FormClose a second
  // time; the redraw comes before the dialog is accepted.
  controller_.CloseClicked();
  closed_ = true;
  ShowControllerState();
  done(QDialog::Accepted);
}

void TfmVisual2::OnStepTimer() {
  controller_.Step();
  ShowControllerState();
}

void TfmVisual2::OnClockTimer() {
  controller_.ClockTick();
  ShowControllerState();
}

// Only the controller is ticked here; the screen is not redrawn on this timer.
void TfmVisual2::OnScoreSpeechTimer() { controller_.ScoreSpeechTick(); }

void TfmVisual2::ShowControllerState() {
  competition_->setText(Translated(controller_.CompetitionText()));
  const QString left = ToQString(controller_.LeftClubName());
  const QString right = ToQString(controller_.RightClubName());
  // The labels show the names elided to fit, while the live text below gets the full names.
  SetElidedText(leftName_, left);
  SetElidedText(rightName_, right);
  leftDigit_->SetValue(match_.LiveGoalsA);
  rightDigit_->SetValue(match_.LiveGoalsB);
  clock_->setText(ToQString(controller_.ClockLabel()));
  // This gives, for example, "<left> 2 - 1 <right>, <clock>" as one text for the live region.
  live_->SetState(tr("%1 %2 - %3 %4, %5")
                      .arg(left)
                      .arg(match_.LiveGoalsA)
                      .arg(match_.LiveGoalsB)
                      .arg(right, clock_->text()));
  statisticsLink_->setVisible(controller_.StatisticsLinkVisible());
  substitutionsLink_->setVisible(controller_.SubstitutionsLinkVisible());
  pitch_->update();
}

void TfmVisual2::SetTimer(MatchTimer timer, bool running) {
  // The MatchTimer value indexes timers_. Calling start on a running QTimer restarts its interval
  // from now.
  QTimer& chosen = timers_[static_cast<std::size_t>(timer)];
  if (running) {
    chosen.start();
  } else {
    chosen.stop();
  }
}

void TfmVisual2::ShowPopup(std::string_view text) {
  // The screen is redrawn first, so the score and clock shown agree with the event about to be
  // announced.
  ShowControllerState();
  const QString shown = Translated("MatchController", text);
  // An event that Spoken does not handle yields an empty text, so nothing is said, but the popup
  // is still shown.
  if (const QString spoken = Spoken(text); !spoken.isEmpty()) announcer_->Say(spoken);
  Screens().AnnounceMatchEvent(shown);
}

QString TfmVisual2::Spoken(std::string_view event) {
  const std::string_view said = event;
  QString spoken;
  // The event is compared in its untranslated form, as the controller passed it.
  if (said == "Старт") {
    spoken = tr("Старт. %1").arg(ScoreLine());
  } else if (said == "Гол") {
    // The side whose count went up scored; both when the window missed a goal.
    QStringList scorers;
    // The count is compared with the last spoken score. If the score was 1:0 when last said and is
    // now 2:1, both sides are named.
    if (match_.LiveGoalsA > saidGoalsA_) scorers << WithoutCity(leftName_->text());
    if (match_.LiveGoalsB > saidGoalsB_) scorers << WithoutCity(rightName_->text());
    spoken = scorers.isEmpty() ? tr("Гол. %1").arg(ScoreLine())
                               : tr("Гол: %1. %2").arg(scorers.join(QStringLiteral(", ")), ScoreLine());
  } else if (said == "Замена") {
    const SubstitutionLists& lists = controller_.Lists();
    // SubPlace and SubReserve count from 1. A zero wraps to a huge index and fails the bound
    // check, so an out-of-range pair is spoken as plain "Замена".
    const auto on = static_cast<std::size_t>(match_.SubPlace - 1);
    const auto off = static_cast<std::size_t>(match_.SubReserve - 1);
    spoken = on < lists.Starting.size() && off < lists.Reserves.size()
                 ? tr("Замена: %1 вместо %2").arg(ToQString(lists.Starting[on]), ToQString(lists.Reserves[off]))
                 : tr("Замена");
  } else if (said == "Дополнительно") {
    spoken = tr("Дополнительное время. %1").arg(ScoreLine());
  } else if (said == "Финиш") {
    spoken = tr("Финиш. %1").arg(ScoreLine());
  }
  // The baseline is updated after every event, whatever its kind, so the next "Гол" compares
  // against this score.
  saidGoalsA_ = match_.LiveGoalsA;
  saidGoalsB_ = match_.LiveGoalsB;
  return spoken;
}

void TfmVisual2::PlaySound(std::string_view name) { Sound().PlaySound(name); }
void TfmVisual2::PlayMusic(std::string_view name) { Sound().PlayMusic(name); }
bool TfmVisual2::IsMusicPlaying() { return Sound().IsMusicPlaying(); }
// The sub-screens are opened through the screen directory and given this window's controller.
void TfmVisual2::ShowStatistics() { Screens().OpenMatchStatistics(controller_); }

void TfmVisual2::ShowTactics() { Screens().OpenTactics(); }
void TfmVisual2::ShowSubstitutions() { Screens().OpenSubstitution(controller_); }
void TfmVisual2::ShowMessage(MessageCode messageCode) { Context().ShowMessage(messageCode); }

QString TfmVisual2::CompetitionText() const { return competition_->text(); }
QString TfmVisual2::LeftName() const { return leftName_->text(); }
QString TfmVisual2::RightName() const { return rightName_->text(); }
QString TfmVisual2::ClockText() const { return clock_->text(); }

}  // namespace turvel
