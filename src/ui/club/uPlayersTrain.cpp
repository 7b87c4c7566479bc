/*
 * Shows the user's squad with its training columns beside a column of option links, one for each
 * training kind. Choosing a row selects it and asks the core which options that player has.
 * Pressing an option sets the training of the selected row through NewTrain and, when that
 * succeeds, rebuilds the options for the same row. Opening the screen refills the table, empties
 * the options and puts the focus on an inert widget.
 */
#include "club/uPlayersTrain.h"

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/GameTable.h"
#include "widgets/GameColors.h"
#include "widgets/InertFocus.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

const QColor kHeadingYellow{255, 255, 0};  ///< the screen's heading
constexpr QRect kHeadingPlace{10, 8, 593, 30};
constexpr QPoint kTableCorner{10, 44};    ///< top-left corner of the table's head line
constexpr QPoint kFirstOption{446, 80};  ///< "Нет тренировок"; the other options follow below it
constexpr int kOptionStep = 34;          ///< distance between the option labels
constexpr int kOptionPixels = 14;        ///< size of the options' letters
constexpr int kOptionWidth = 160;        ///< room for "Техника (ведение)"
constexpr int kOptionHeight = 22;

}  // namespace

TfmPlayersTrain::TfmPlayersTrain(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Тренировочный процесс"));
  AddText(this, tr("Тренировочный процесс"), kHeadingYellow, 20, kHeadingPlace);
  inert_ = new InertFocus(this);
  table_ = std::make_unique<SquadTableView>(this, windowTitle(), kTrainingColumns, kTableCorner);
  GameTable* table = table_->Table();
  // A chosen row also becomes the selected one, so OptionClicked's SelectedRow is the row chosen
  // last.
  table->SetSelectsChosenRow(true);
  table->SetSelectionShown(table_->NameColumn(), true);
  table->SetSelectionColors(ToQColor(kTrainingSelectionColour), kListText);
  connect(table, &GameTable::RowChosen, this, &TfmPlayersTrain::RowClicked);

  for (int focus = 0; focus < kTrainingKinds; ++focus) {
    auto* option = new LinkLabel(QString(), this);
    MakeBold(option, kOptionPixels);
    // Option k stands at y = 80 + 34·k: focus 2 at 148.
    option->setGeometry(kFirstOption.x(), kFirstOption.y() + kOptionStep * focus, kOptionWidth, kOptionHeight);
    // The spoken name is set once here; ShowOptions later writes the visible text, which may be
    // empty.
    option->setAccessibleName(Translated("Training", kTrainingLabels[static_cast<std::size_t>(focus)]));
    connect(option, &LinkLabel::Pressed, this, [this, focus] { OptionClicked(focus); });
    options_[static_cast<std::size_t>(focus)] = option;
  }
}

TfmPlayersTrain::~TfmPlayersTrain() = default;

void TfmPlayersTrain::OnOpen() {
  table_->Fill(BuildSquadTable(Context().Game, Context().Game.UserTeam, kTrainingColumns));
  ShowOptions(EmptyTrainingOptions());
  // The inert widget takes the focus, so neither a row nor an option is active when the screen
  // opens.
  inert_->setFocus();
}

QWidget* TfmPlayersTrain::Inert() const { return inert_; }

// The options are read by index, so `options` must hold at least as many entries as there are
// labels.
void TfmPlayersTrain::ShowOptions(const TrainingOptions& options) {
  for (std::size_t k = 0; k < options_.size(); ++k) {
    options_[k]->setText(Translated("Training", options[k].Text));
    options_[k]->SetTextColor(ToQColor(options[k].Colour));
    options_[k]->setAccessibleDescription(options[k].Current ? tr("выбрано") : QString());
    // An option without a text shows nothing to press: Tab passes it by.
    MakeLabelTabStop(options_[k], !options_[k]->text().isEmpty());
  }
}

void TfmPlayersTrain::RowClicked(int row) {
  Sound().PlaySound(kSoundClick);
  ShowOptions(TrainingRowClicked(Context().Game, row));
}

void TfmPlayersTrain::OptionClicked(int option) {
  Sound().PlaySound(kSoundInverse);
  const int row = table_->Table()->SelectedRow();
  const MessageCode code = NewTrain(Context().Game, row, TrainingOptionFocus(option));
  Context().ShowMessage(code);
  // Only a training that was carried out rereads the row's options, so the new one shows as
  // current.
  if (code == kMessageNone) ShowOptions(TrainingRowClicked(Context().Game, row));
}

}  // namespace turvel
