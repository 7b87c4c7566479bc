#include "season/uError.h"

#include <QAccessible>
#include <QLabel>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "season/Messages.h"
#include "widgets/ColorButton.h"
#include "widgets/FittedText.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kTitlePlace{20, 40, 573, 40};
constexpr QRect kFirstLinePlace{20, 110, 573, 30};  // the three lines stand kLineStep apart
constexpr int kLinePixels = 20;                      // the lines' letters, smaller for a line too long
constexpr int kLineStep = 34;
constexpr int kPictureWidth = 160;
constexpr int kPictureTop = 222;

}  // namespace

TfmError::TfmError(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Ошибка"));
  title_ = AddText(this, QString(), kLinkRed, 28, kTitlePlace);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    lines_[i] = AddText(this, QString(), kCommandLime, kLinePixels, kFirstLinePlace.translated(0, kLineStep * static_cast<int>(i)));
  }
  picture_ = AddPicture(this, QStringLiteral(":/pictures/champion.png"), (kWidth - kPictureWidth) / 2, kPictureTop);
  picture_->hide();
}

void TfmError::ShowMessage(int messageCode, const TextPattern& reason) {
  SetMessageCode(messageCode);
  reason_ = reason;
  Open();
  reason_ = {};
}

void TfmError::OnOpen() {
  const Message message = OpenMessage(Context().Game, messageCode_, reason_);
  title_->setText(Translated("Messages", message.Title));
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // A line with a long name (a world's players may have the widest
    // letters) gets smaller letters, so that it is shown whole.
    const QString line = Translated(message.Lines[i]);
    lines_[i]->setFont(FontToFit(BoldFont(lines_[i]->font(), kLinePixels), line, kFirstLinePlace.width()));
    lines_[i]->setText(line);
  }
  if (message.PictureShown) picture_->show();
  if (!message.Music.empty()) Sound().PlayMusic(message.Music);
  // Announced as it opens: the text as the dialog's description, the focus on
  // its close control, and an alert for a screen reader.
  QStringList text{title_->text()};
  for (const QLabel* line : lines_) {
    if (!line->text().trimmed().isEmpty()) text << line->text().trimmed();
  }
  setAccessibleDescription(text.join(QLatin1Char(' ')));
  CloseButton()->setFocus(Qt::OtherFocusReason);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void TfmError::OnCloseButton() {
  Sound().PlaySound(kSoundClick);
  Sound().StopMusic();
  picture_->hide();
  done(QDialog::Accepted);
}

QString TfmError::Title() const { return title_->text(); }
QString TfmError::Line(int line) const { return lines_[static_cast<std::size_t>(line - 1)]->text(); }
bool TfmError::PictureShown() const { return picture_->isVisibleTo(this); }

}  // namespace turvel
