/*
 * Builds the about box: two pictures, the title texts, a version line, and four lines inside a
 * panel that clips them. Opening plays the about tune, puts the lines back at kStartTops and
 * starts a timer that moves them up one pixel every kTickMs. Closing stops the timer and the
 * music, then accepts the dialog.
 */
#include "shell/uAbout.h"

#include <QLabel>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QPoint kLeftPictureAt{20, 16};
constexpr QPoint kRightPictureAt{473, 16};
constexpr QRect kTitlePlace{150, 20, 313, 50};
constexpr QRect kSubtitlePlace{150, 74, 313, 28};
constexpr QRect kPanelPlace{40, 140, 533, 200};  // the scrolling lines run inside it
constexpr int kLineHeight = 22;
constexpr QRect kVersionPlace{20, 382, 400, 20};

}  // namespace

TfmAbout::TfmAbout(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("О программе"));
  AddPicture(this, QStringLiteral(":/pictures/about1.png"), kLeftPictureAt.x(), kLeftPictureAt.y());
  AddPicture(this, QStringLiteral(":/pictures/about2.png"), kRightPictureAt.x(), kRightPictureAt.y());
  AddText(this, tr("\"ФК Турвель\""), kLinkBlue, 36, kTitlePlace);
  AddText(this, tr("Менеджер по футболу"), kCommandLime, 18, kSubtitlePlace);

  panel_ = new QWidget(this);
  panel_->setGeometry(kPanelPlace);
  const std::array<QString, 4> texts{
      tr("Чемпионат России по футболу в высшей и первой лигах!"),
      tr("Кубок России!"),
      tr("Анимация матчей!"),
      tr("Оригинальные саунд-треки!"),
  };
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // The lines are children of panel_, so their tops are panel coordinates and they disappear at
    // its edges.
    lines_[i] = AddText(panel_, texts[i], QColor(255, 255, 0), 15, {0, kStartTops[i], kPanelPlace.width(), kLineHeight});
  }

  AddText(this, tr("Версия 1.90b от 4 сентября 2001 года"), kLinkRed, 13, kVersionPlace)
      ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  scrollTimer_.setInterval(kTickMs);
  connect(&scrollTimer_, &QTimer::timeout, this, &TfmAbout::ScrollLines);
}

void TfmAbout::PutLinesAtStart() {
  for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i]->move(0, kStartTops[i]);
}

void TfmAbout::ScrollLines() {
  for (QLabel* line : lines_) line->move(0, line->y() - 1);
  // The fourth line goes from 182 to -40 in 222 ticks, about 5.5 seconds at 25 ms each, before all
  // four jump back.
  if (lines_.back()->y() <= kLastTopLimit) PutLinesAtStart();
}

std::array<int, 4> TfmAbout::LineTops() const {
  return {lines_[0]->y(), lines_[1]->y(), lines_[2]->y(), lines_[3]->y()};
}

void TfmAbout::OnOpen() {
  Sound().PlayMusic(kTuneAbout);
  PutLinesAtStart();
  scrollTimer_.start();
}

void TfmAbout::OnCloseButton() {
  // The timer stops before the dialog closes, so no scroll steps run on a closed screen.
  scrollTimer_.stop();
  Sound().PlaySound(kSoundClick);
  Sound().StopMusic();
  done(QDialog::Accepted);
}

}  // namespace turvel
