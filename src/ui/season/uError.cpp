#include "season/uError.h"

#include <QLabel>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "season/Messages.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {

TfmError::TfmError(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(QStringLiteral("Ошибка"));
  title_ = AddText(this, QString(), kLinkRed, 28, {20, 40, 573, 40});
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    lines_[i] = AddText(this, QString(), kCommandLime, 20, {20, 110 + 34 * static_cast<int>(i), 573, 30});
  }
  picture_ = AddPicture(this, QStringLiteral(":/pictures/champion.png"), (kWidth - 160) / 2, 222);
  picture_->hide();
}

void TfmError::ShowMessage(int messageCode) {
  SetMessageCode(messageCode);
  exec();
}

void TfmError::OnOpen() {
  const Message message = OpenMessage(Context().Game, messageCode_);
  title_->setText(ToQString(message.Title));
  for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i]->setText(ToQString(message.Lines[i]));
  if (message.PictureShown) picture_->show();
  if (!message.Music.empty()) Sound().PlayMusic(message.Music);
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
