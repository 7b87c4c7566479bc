#include "club/uSelectTactic.h"

#include <QPainter>
#include <QPixmap>

#include "club/Tactics.h"
#include "data/LeagueData.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/Accessibility.h"
#include "widgets/Announcer.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

const QColor kHeadingYellow{255, 255, 0};  ///< the screen's heading
constexpr QRect kHeadingPlace{20, 16, 573, 34};
constexpr QPoint kFirstLabel{60, 110};  ///< the "Штурм" label; the others follow below it
constexpr int kLabelStep = 44;          ///< distance between the tactic labels
constexpr int kLabelPixels = 20;        ///< size of the tactic labels' letters
constexpr QRect kDrawingArea{290, 72, 289, 257};

}  // namespace

/// The drawing area: the pitch picture in its top-left corner and the eight
/// figures of the tactic copied over it.
class FormationView : public QWidget {
 public:
  explicit FormationView(QWidget* parent)
      : QWidget(parent),
        pitch_(QStringLiteral(":/pictures/tactic_pitch.png")),
        figure_(QStringLiteral(":/pictures/tactic_player.png")) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  void ShowTactic(int tacticCode) {
    figures_.clear();
    if (const std::optional<Formation> formation = FormationFigures(tacticCode)) {
      for (const Point& corner : *formation) figures_.push_back({corner.X, corner.Y});
    }
    update();
  }
  const std::vector<QPoint>& Figures() const { return figures_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, pitch_);
    for (const QPoint& corner : figures_) painter.drawPixmap(corner, figure_);
  }

 private:
  QPixmap pitch_;                ///< the own half with the goalkeeper and two defenders
  QPixmap figure_;               ///< one footballer on the pitch's green
  std::vector<QPoint> figures_;  ///< top-left corners of the figures to draw
};

TfmSelectTactic::TfmSelectTactic(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Смена тактики команды"));
  AddText(this, tr("Смена тактики команды"), kHeadingYellow, 22, kHeadingPlace);
  for (int code = 0; code < kTacticCount; ++code) {
    auto* label = new LinkLabel(Translated("LeagueData", TacticName(code)), this);
    MakeBold(label, kLabelPixels);
    label->move(kFirstLabel.x(), kFirstLabel.y() + kLabelStep * code);
    label->adjustSize();
    label->setAccessibleName(tr("Тактика: ") + label->text());
    connect(label, &LinkLabel::Pressed, this, [this, code] { ChooseTactic(code); });
    labels_[static_cast<std::size_t>(code)] = label;
  }
  formation_ = new FormationView(this);
  formation_->setGeometry(kDrawingArea);
  formation_->setAccessibleName(tr("Расстановка игроков"));
}

void TfmSelectTactic::OnOpen() {
  ShowTactic();
  // Said with the title as the window opens.
  setAccessibleDescription(CurrentTacticText());
}

QString TfmSelectTactic::CurrentTacticText() const {
  return tr("Текущая тактика: %1")
      .arg(Translated("LeagueData", TacticName(Context().Game.Tactic[Context().Game.UserTeam])));
}

void TfmSelectTactic::ShowTactic() {
  const int tactic = Context().Game.Tactic[Context().Game.UserTeam];
  const std::array<Rgb, kTacticCount> colours = TacticLabelColours(tactic);
  for (std::size_t k = 0; k < labels_.size(); ++k) labels_[k]->SetTextColor(ToQColor(colours[k]));
  formation_->ShowTactic(tactic);
  for (std::size_t k = 0; k < labels_.size(); ++k) {
    SetLinkState(labels_[k], static_cast<int>(k) == tactic ? tr("текущая") : QString());
  }
  // The picture is read as the tactic it draws.
  formation_->setAccessibleName(tr("Расстановка игроков: %1").arg(Translated("LeagueData", TacticName(tactic))));
}

void TfmSelectTactic::ChooseTactic(int tacticCode) {
  Sound().PlaySound(kSoundInverse);
  SetUserTactic(Context().Game, tacticCode);
  ShowTactic();
  Say(this, tr("Выбрана тактика: %1").arg(Translated("LeagueData", TacticName(tacticCode))));
}

std::vector<QPoint> TfmSelectTactic::DrawnFigures() const { return formation_->Figures(); }

}  // namespace turvel
