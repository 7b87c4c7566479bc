/*
 * A yes/no question in the screens' frame without "X". The constructor lays out two labels and two
 * command buttons. Ask fills the labels and blocks in Open() until done() ends the dialog, then
 * turns its result into a bool. "Да" accepts it, while "Нет" and Escape both go through
 * OnCloseButton, which rejects it.
 */
#include "widgets/ConfirmScreen.h"

#include <QLabel>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

// The texts keep 10 pixels from each side, so each is 400 pixels wide.
constexpr QRect kQuestionPlace{10, 18, ConfirmScreen::kWidth - 20, 28};
constexpr QRect kDetailPlace{10, 52, ConfirmScreen::kWidth - 20, 24};
// The two 80-pixel buttons span 110..190 and 230..310, so the 40-pixel gap between them is centred
// on 210, half of kWidth.
constexpr QRect kYesPlace{110, 98, 80, 35};
constexpr QRect kNoPlace{230, 98, 80, 35};

}  // namespace

ConfirmScreen::ConfirmScreen(ScreenContext& context, QWidget* parent)
    : GameScreen(context, parent, {.Width = kWidth, .Height = kHeight, .HasCloseButton = false}) {
  setWindowTitle(tr("Вопрос"));
  question_ = AddText(this, QString(), QColor(255, 255, 0), 18, kQuestionPlace);
  detail_ = AddText(this, QString(), Qt::white, 14, kDetailPlace);
  yes_ = AddCommandButton(tr("Да"), kYesPlace);
  no_ = AddCommandButton(tr("Нет"), kNoPlace);
  connect(yes_, &ColorButton::clicked, this, [this] {
    Sound().PlaySound(kSoundClick);
    done(QDialog::Accepted);
  });
  connect(no_, &ColorButton::clicked, this, [this] { OnCloseButton(); });
}

bool ConfirmScreen::Ask(const QString& question, const QString& detail) {
  question_->setText(question);
  detail_->setText(detail);
  Open();
  // Read only after Open() has returned, when exec() has ended and done() has set the result.
  return result() == QDialog::Accepted;
}

QString ConfirmScreen::Question() const {
  // An empty detail gives the question alone, with no trailing space.
  return detail_->text().isEmpty() ? question_->text() : question_->text() + QLatin1Char(' ') + detail_->text();
}

// The focus set here survives, because showEvent clears any earlier focus before calling OnOpen;
// Enter then answers "Нет".
void ConfirmScreen::OnOpen() {
  // A screen reader reads the two lines with the title as the dialog opens.
  no_->setFocus(Qt::OtherFocusReason);
}

// Rejects where the base class accepts, so Escape counts as "Нет".
void ConfirmScreen::OnCloseButton() {
  Sound().PlaySound(kSoundClick);
  done(QDialog::Rejected);
}

}  // namespace turvel
