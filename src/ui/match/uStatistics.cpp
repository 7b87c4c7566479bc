#include "match/uStatistics.h"

#include "match/MatchController.h"
#include "match/MatchStatistics.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kRows = 9;        ///< rows of the statistics table
constexpr int kFirstRowY = 70;  ///< top of the first row
constexpr int kRowStep = 32;    ///< distance between rows
const QColor kHeadingYellow{255, 255, 0};  ///< the screen's heading
constexpr QRect kHeadingPlace{20, 16, GameScreen::kWidth - 40, 34};
// A row's three cells, at the row's top: caption, home value, guest value.
constexpr QRect kCaptionCell{30, 0, 230, 26};
constexpr QRect kValueACell{265, 0, 160, 26};
constexpr QRect kValueBCell{430, 0, 160, 26};
constexpr QRect kTacticButtonPlace{440, 375, 100, 35};

QLabel* AddCell(QWidget* parent, const QColor& color, const QRect& place, Qt::Alignment alignment) {
  QLabel* cell = AddText(parent, QString(), color, 15, place);
  cell->setAlignment(alignment | Qt::AlignVCenter);
  return cell;
}

}  // namespace

TfmStatistics::TfmStatistics(ScreenContext& context, MatchController& controller, QWidget* parent)
    : GameScreen(context, parent), controller_(controller) {
  setWindowTitle(tr("Статистика"));
  AddText(this, tr("Статистика матча"), kHeadingYellow, 22, kHeadingPlace);
  for (int row = 0; row < kRows; ++row) {
    const int y = kFirstRowY + kRowStep * row;
    captions_.push_back(AddCell(this, Qt::white, kCaptionCell.translated(0, y), Qt::AlignLeft));
    valuesA_.push_back(AddCell(this, kLinkBlue, kValueACell.translated(0, y), Qt::AlignHCenter));
    valuesB_.push_back(AddCell(this, kLinkRed, kValueBCell.translated(0, y), Qt::AlignHCenter));
  }
  tacticButton_ = AddCommandButton(tr("Тактика"), kTacticButtonPlace);
  connect(tacticButton_, &ColorButton::clicked, this, [this] {
    controller_.TacticClicked();
    Fill();
  });
}

void TfmStatistics::Fill() {
  const std::vector<StatisticsRow> rows =
      StatisticsRows(controller_.Match(), controller_.LeftClubName(), controller_.RightClubName());
  for (std::size_t row = 0; row < captions_.size(); ++row) {
    const bool filled = row < rows.size();
    const auto value = [&](const std::string& text) {
      if (!filled) return QString();
      return rows[row].ValueContext != nullptr ? Translated(rows[row].ValueContext, text) : ToQString(text);
    };
    captions_[row]->setText(filled ? Translated("MatchStatistics", rows[row].Caption) : QString());
    valuesA_[row]->setText(value(rows[row].ValueA));
    valuesB_[row]->setText(value(rows[row].ValueB));
  }
}

void TfmStatistics::OnOpen() { Fill(); }

QString TfmStatistics::Caption(int row) const { return captions_.at(static_cast<std::size_t>(row))->text(); }
QString TfmStatistics::ValueA(int row) const { return valuesA_.at(static_cast<std::size_t>(row))->text(); }
QString TfmStatistics::ValueB(int row) const { return valuesB_.at(static_cast<std::size_t>(row))->text(); }

}  // namespace turvel
