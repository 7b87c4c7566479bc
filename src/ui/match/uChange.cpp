#include "match/uChange.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHideEvent>
#include <QListWidget>
#include <algorithm>

#include "data/SoundNames.h"
#include "match/MatchController.h"
#include "media/SoundInterface.h"
#include "widgets/GameColors.h"
#include "widgets/LinkLabel.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

/// White names on navy in rows small enough for eleven lines.
const QString kListStyle = QStringLiteral(
    "QListWidget { background: rgb(0,0,128); color: white; border: none; }"
    "QListWidget::item { height: 12px; }");
constexpr int kNamePixels = 11;         ///< the names' usual font size
constexpr int kSmallestNamePixels = 7;  ///< long names shrink the font down to this
constexpr int kNameMargin = 4;          ///< room the list keeps on either side of a name
constexpr QRect kStartingPlace{6, 6, 131, 134};
constexpr QRect kReservesPlace{143, 6, 131, 134};
constexpr QPoint kReplaceAt{30, 143};
constexpr QPoint kExitAt{190, 143};

void SetLinkFont(LinkLabel* link, bool underlined) {
  QFont font = BoldFont(link->font());
  font.setUnderline(underlined);
  link->setFont(font);
}

QListWidget* AddList(QWidget* parent, const QRect& place) {
  auto* list = new QListWidget(parent);
  list->setStyleSheet(kListStyle);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setGeometry(place);
  list->setTextElideMode(Qt::ElideRight);  // a name too wide ends in "...", read whole from its item
  QFont names = list->font();
  names.setPixelSize(kNamePixels);
  list->setFont(names);
  return list;
}

}  // namespace

TfmChange::TfmChange(ScreenContext& context, MatchController& controller, QWidget* parent)
    : GameScreen(context, parent,
                 {.Width = kWidth, .Height = kHeight, .Text = std::nullopt, .HasCloseButton = false,
                  .StaysOnTop = true}),
      controller_(controller) {
  setWindowTitle(tr("Замена игроков"));

  starting_ = AddList(this, kStartingPlace);
  reserves_ = AddList(this, kReservesPlace);
  starting_->setAccessibleName(tr("Игроки на поле"));
  reserves_->setAccessibleName(tr("Запасные"));
  starting_->viewport()->installEventFilter(this);
  reserves_->viewport()->installEventFilter(this);

  replace_ = new LinkLabel(tr("Заменить"), this);
  exit_ = new LinkLabel(tr("Выход"), this);
  for (LinkLabel* link : {replace_, exit_}) {
    SetLinkFont(link, false);
    link->installEventFilter(this);
  }
  replace_->move(kReplaceAt);
  replace_->adjustSize();
  exit_->move(kExitAt);
  exit_->adjustSize();
  connect(replace_, &LinkLabel::Pressed, this, &TfmChange::Replace);
  connect(exit_, &LinkLabel::Pressed, this, [this] {
    Sound().PlaySound(kSoundClick);
    done(QDialog::Rejected);
  });
}

void TfmChange::Fill() {
  const SubstitutionLists& lists = controller_.Lists();
  starting_->clear();
  reserves_->clear();
  for (const std::string& name : lists.Starting) starting_->addItem(ToQString(name));
  for (const std::string& name : lists.Reserves) reserves_->addItem(ToQString(name));
  FitNames(starting_);
  FitNames(reserves_);
  starting_->setCurrentRow(0);
  if (reserves_->count() > 0) reserves_->setCurrentRow(0);
}

void TfmChange::FitNames(QListWidget* list) {
  const int room = list->width() - 2 * kNameMargin;
  QFont names = list->font();
  for (int pixels = kNamePixels; pixels >= kSmallestNamePixels; --pixels) {
    names.setPixelSize(pixels);
    const QFontMetrics metrics(names);
    int widest = 0;
    for (int row = 0; row < list->count(); ++row) {
      widest = std::max(widest, metrics.horizontalAdvance(list->item(row)->text()));
    }
    if (widest <= room) break;
  }
  list->setFont(names);
}

void TfmChange::Replace() {
  controller_.ConfirmSubstitution(starting_->currentRow() + 1, reserves_->currentRow() + 1);
  Fill();
  done(QDialog::Accepted);
}

void TfmChange::UnderlineLink(LinkLabel* link) {
  SetLinkFont(replace_, link == replace_);
  SetLinkFont(exit_, link == exit_);
}

bool TfmChange::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && (watched == replace_ || watched == exit_)) {
    UnderlineLink(static_cast<LinkLabel*>(watched));
  } else if (event->type() == QEvent::Leave && (watched == replace_ || watched == exit_)) {
    UnderlineLink(nullptr);
  } else if (event->type() == QEvent::MouseButtonPress) {
    // A press in one list hands the keyboard to the other, once the press has selected its line.
    QListWidget* other = watched == starting_->viewport() ? reserves_ : starting_;
    Sound().PlaySound(kSoundClick);
    QMetaObject::invokeMethod(other, [other] { other->setFocus(); }, Qt::QueuedConnection);
  }
  return GameScreen::eventFilter(watched, event);
}

void TfmChange::OnOpen() {
  Fill();
  starting_->setFocus();
}

void TfmChange::showEvent(QShowEvent* event) {
  GameScreen::showEvent(event);
  if (event->spontaneous()) return;
  adjustPosition(parentWidget());
  setAttribute(Qt::WA_Moved, false);  // the next showing is placed over the window again
}

void TfmChange::OnCloseButton() { done(QDialog::Rejected); }

void TfmChange::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) UnderlineLink(nullptr);
  GameScreen::hideEvent(event);
}

}  // namespace turvel
