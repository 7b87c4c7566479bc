#include "season/uResultsSeason.h"

#include <QLabel>
#include <QTimer>

#include "data/LeagueData.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/Accessibility.h"
#include "widgets/FittedText.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kLeftColumn = 20;    // x of the top league's half
constexpr int kRightColumn = 316;  // x of the first league's half
constexpr int kHalfWidth = 277;    // width of each half
constexpr int kNameHeight = 20;    // height of a club's line, and the step from one to the next
constexpr QRect kHeadingPlace{20, 10, 573, 36};
constexpr int kLeagueTop = 54;         // "Высшая лига", "Первая лига"
constexpr int kLeagueHeight = 26;
constexpr int kLeadersTop = 86;        // "Лидеры", then the leaders' lines
constexpr int kFirstLeaderTop = 108;
constexpr int kOutsidersTop = 178;     // "Аутсайдеры", then the outsiders' lines
constexpr int kFirstOutsiderTop = 200;
constexpr int kCupTop = 258;           // "Кубок России", then the winner's line
constexpr int kCupWinnerTop = 280;
constexpr int kNewSeasonTop = 380;     // the link that starts the next season

/// A white line for a club name, left-aligned in its half.
QLabel* AddName(QWidget* screen, int x, int y) {
  QLabel* name = AddText(screen, QString(), kListText, 14, {x, y, kHalfWidth, kNameHeight});
  name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return name;
}

/// A yellow sub-heading, left-aligned in its half.
QLabel* AddSubHeading(QWidget* screen, const QString& text, int x, int y) {
  QLabel* heading = AddText(screen, text, Qt::yellow, 15, {x, y, kHalfWidth, kNameHeight});
  heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return heading;
}

}  // namespace

TfmResultsSeason::TfmResultsSeason(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Итоги сезона"));
  AddText(this, tr("Сезон закончен"), kCommandLime, 26, kHeadingPlace);
  QLabel* top =
      AddText(this, tr("Высшая лига"), kLinkRed, 18, {kLeftColumn, kLeagueTop, kHalfWidth, kLeagueHeight});
  QLabel* first =
      AddText(this, tr("Первая лига"), kLinkRed, 18, {kRightColumn, kLeagueTop, kHalfWidth, kLeagueHeight});
  std::array<QLabel*, 2> leadersHeads{};
  std::array<QLabel*, 2> outsidersHeads{};
  leadersHeads[0] = AddSubHeading(this, tr("Лидеры"), kLeftColumn, kLeadersTop);
  leadersHeads[1] = AddSubHeading(this, tr("Лидеры"), kRightColumn, kLeadersTop);
  leaders_ = {AddName(this, kLeftColumn, kFirstLeaderTop), AddName(this, kLeftColumn, kFirstLeaderTop + kNameHeight),
              AddName(this, kLeftColumn, kFirstLeaderTop + 2 * kNameHeight),
              AddName(this, kRightColumn, kFirstLeaderTop), AddName(this, kRightColumn, kFirstLeaderTop + kNameHeight)};
  outsidersHeads[0] = AddSubHeading(this, tr("Аутсайдеры"), kLeftColumn, kOutsidersTop);
  outsidersHeads[1] = AddSubHeading(this, tr("Аутсайдеры"), kRightColumn, kOutsidersTop);
  outsiders_ = {AddName(this, kLeftColumn, kFirstOutsiderTop),
                AddName(this, kLeftColumn, kFirstOutsiderTop + kNameHeight),
                AddName(this, kRightColumn, kFirstOutsiderTop)};
  QLabel* cupHead = AddSubHeading(this, tr("Кубок России"), kLeftColumn, kCupTop);
  cupWinner_ = AddName(this, kLeftColumn, kCupWinnerTop);
  // Each name is read with its league and its list: three leaders and two outsiders
  // of the top league on the left, two leaders and one outsider of the first on the right.
  for (std::size_t i = 0; i < leaders_.size(); ++i) {
    const std::size_t half = i < 3 ? 0 : 1;
    LabelFigure(leaders_[i], {half == 0 ? top : first, leadersHeads[half]});
  }
  for (std::size_t i = 0; i < outsiders_.size(); ++i) {
    const std::size_t half = i < 2 ? 0 : 1;
    LabelFigure(outsiders_[i], {half == 0 ? top : first, outsidersHeads[half]});
  }
  LabelFigure(cupWinner_, {cupHead});
  newSeason_ = AddLink(tr("Начать новый сезон"), kLeftColumn, kNewSeasonTop);
  MakeBold(newSeason_, 18);
  newSeason_->adjustSize();
  connect(newSeason_, &LinkLabel::Pressed, this, &TfmResultsSeason::StartSeason);
}

void TfmResultsSeason::Open(GameUi& ui) {
  ui_ = &ui;
  GameScreen::Open();
  Sound().StopMusic();
  SeasonEndClosed(Context().Game, view_);
}

void TfmResultsSeason::OnOpen() {
  view_ = ShowSeasonEnd(Context().Game);
  newSeason_->setVisible(view_.NewSeasonOffered);
  const auto name = [this](int slot) { return ToQString(SlotClubName(Context().Game, slot)); };
  for (std::size_t i = 0; i < leaders_.size(); ++i) SetElidedText(leaders_[i], name(view_.Leaders[i]));
  for (std::size_t i = 0; i < outsiders_.size(); ++i) SetElidedText(outsiders_[i], name(view_.Outsiders[i]));
  SetElidedText(cupWinner_, name(view_.CupWinner));
  // The announcements come once per opening, when the screen is up, not each
  // time it becomes active again after a message screen closed over it.
  QTimer::singleShot(0, this, &TfmResultsSeason::Activate);
}

void TfmResultsSeason::Activate() {
  ActivateSeasonEnd(Context().Game, *ui_);
  Sound().PlayMusic(kTuneShow);
}

void TfmResultsSeason::StartSeason() {
  Sound().PlaySound(kSoundClick);
  StartNewSeason(Context().Game);
  done(QDialog::Accepted);
}

void TfmResultsSeason::OnCloseButton() {
  Sound().PlaySound(kSoundClick);
  CloseSeasonEndByButton(Context().Game);
  done(QDialog::Accepted);
}

QString TfmResultsSeason::CupWinner() const { return cupWinner_->text(); }

}  // namespace turvel
