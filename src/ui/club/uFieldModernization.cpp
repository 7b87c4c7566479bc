#include "club/uFieldModernization.h"

#include <QLabel>

#include "club/Finance.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/Accessibility.h"
#include "widgets/ColorButton.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kTextPixels = 18;
constexpr QRect kHeading{20, 14, 573, 36};
constexpr int kLeft = 50;  // left edge of the links and their value lines

/// One upgrade's place: its link and, below it, "Текущее значение:" and the value.
struct UpgradePlace {
  int linkY;
  int valueY;
};
constexpr UpgradePlace kSeatsPlace{110, 145};
constexpr UpgradePlace kPitchPlace{220, 255};
constexpr int kValueX = 280;      // left edge of the value after its caption
constexpr int kValueWidth = 300;  // room for any seat count
constexpr int kValueHeight = 24;  // the value line and its caption

QLabel* AddWhite(QWidget* parent, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  MakeBold(label, kTextPixels);
  QPalette white = label->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(white);
  label->setGeometry(place);
  return label;
}

}  // namespace

TfmFieldModernization::TfmFieldModernization(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Модернизация стадиона"));
  AddText(this, tr("Модернизация стадиона"), QColor(255, 255, 0), 24, kHeading);
  CloseButton()->setAccessibleName(tr("Закрыть"));
  const auto addUpgrade = [this](std::string_view text, const UpgradePlace& place, QLabel*& value) {
    LinkLabel* link = AddLink(Translated("Finance", text), kLeft, place.linkY);
    MakeBold(link, kTextPixels);
    link->adjustSize();
    link->setAccessibleName(link->text());
    QLabel* caption = AddWhite(this, Translated("Finance", StadiumScreen::kValueCaption),
                               {kLeft, place.valueY, kValueX - kLeft, kValueHeight});
    value = AddWhite(this, QString(), {kValueX, place.valueY, kValueWidth, kValueHeight});
    LabelFigure(value, {link, caption});
    return link;
  };
  seatsLink_ = addUpgrade(StadiumScreen::kSeatsLink, kSeatsPlace, seatsValue_);
  pitchLink_ = addUpgrade(StadiumScreen::kPitchLink, kPitchPlace, pitchValue_);
  connect(seatsLink_, &LinkLabel::Pressed, this, [this] { ShowUpgradeResult(BuySeats(Context().Game)); });
  connect(pitchLink_, &LinkLabel::Pressed, this, [this] { ShowUpgradeResult(ImprovePitch(Context().Game)); });
}

void TfmFieldModernization::OnOpen() { ShowValues(); }

void TfmFieldModernization::ShowValues() {
  const StadiumScreen values = StadiumValues(Context().Game);
  seatsValue_->setText(ToQString(values.Seats));
  pitchValue_->setText(ToQString(values.Pitch));
}

void TfmFieldModernization::ShowUpgradeResult(MessageCode result) {
  if (result != kMessageNone) {
    // A pitch already at its best shows nothing and plays no sound.
    Context().ShowMessage(result);
    return;
  }
  Sound().PlaySound(kSoundInverse);
  ShowValues();
}

}  // namespace turvel
