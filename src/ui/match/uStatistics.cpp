#include "match/uStatistics.h"

#include "match/MatchController.h"
#include "match/MatchStatistics.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kRows = 9;        ///< rows of the statistics table
constexpr int kFirstRowY = 70;  ///< top of the first row's texts
constexpr int kRowStep = 32;    ///< distance between rows
constexpr int kTextHeight = 26;  ///< the height the row's texts are centred in
constexpr int kTextPixels = 15;
const QColor kHeadingYellow{255, 255, 0};  ///< the screen's heading
constexpr QRect kHeadingPlace{20, 16, GameScreen::kWidth - 40, 34};
// A row's three columns: caption, home value, guest value; a table cell keeps
// its text kCellMargin clear of its edges, so the left-aligned captions'
// column starts that much further left than the captions.
constexpr int kCellMargin = 3;
constexpr std::array<ColumnPlace, 3> kColumns{{{30 - kCellMargin, 230 + kCellMargin}, {265, 160}, {430, 160}}};
constexpr QRect kTacticButtonPlace{440, 375, 100, 35};

}  // namespace

TfmStatistics::TfmStatistics(ScreenContext& context, QWidget* parent)
    : GameScreen(context, parent) {
  setWindowTitle(tr("Статистика"));
  AddText(this, tr("Статистика матча"), kHeadingYellow, 22, kHeadingPlace);
  // The rows are as tall as the step between them, their texts centred where they always stood.
  table_ = new GameTable(this, tr("Статистика матча"), {tr("Статистика матча"), QString(), QString()}, kColumns,
                         kFirstRowY - (kRowStep - kTextHeight) / 2, kRows * kRowStep);
  table_->setFont(BoldFont(table_->font(), 0));
  table_->SetTextPixels(kTextPixels);
  table_->SetRowHeight(kRowStep);
  table_->SetBackground(Qt::black);
  table_->SetTextColor(Qt::white);
  table_->SetColumnAlignment(1, Qt::AlignCenter);
  table_->SetColumnAlignment(2, Qt::AlignCenter);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->Model().SetLeadColumn(0);  // a value is spoken with its row's caption
  tacticButton_ = AddCommandButton(tr("Тактика"), kTacticButtonPlace);
  connect(tacticButton_, &ColorButton::clicked, this, [this] {
    controller_->TacticClicked();
    Fill();
  });
}

void TfmStatistics::Fill() {
  const std::vector<StatisticsRow> rows =
      StatisticsRows(controller_->Match(), controller_->LeftClubName(), controller_->RightClubName());
  // The value columns are spoken under the clubs they belong to.
  table_->Model().SetHeads({tr("Статистика матча"), ToQString(controller_->LeftClubName()),
                            ToQString(controller_->RightClubName())});
  std::vector<GameRow> shown;
  for (std::size_t row = 0; row < static_cast<std::size_t>(kRows); ++row) {
    const bool filled = row < rows.size();
    const auto value = [&](const std::string& text, const QColor& color) {
      GameCell cell;
      if (filled) {
        cell.Text = rows[row].ValueContext != nullptr ? Translated(rows[row].ValueContext, text) : ToQString(text);
      }
      cell.Color = color;
      return cell;
    };
    shown.push_back(GameRow({filled ? Translated("MatchStatistics", rows[row].Caption) : QString(),
                             value(filled ? rows[row].ValueA : std::string(), kLinkBlue),
                             value(filled ? rows[row].ValueB : std::string(), kLinkRed)}));
  }
  table_->Fill(std::move(shown));
}

void TfmStatistics::Open(MatchController& match) {
  controller_ = &match;
  GameScreen::Open();
}

void TfmStatistics::OnOpen() { Fill(); }

int TfmStatistics::RowCount() const { return table_->Model().rowCount(); }
QString TfmStatistics::Caption(int row) const { return table_->Model().Cell(row, 0).Text; }
QString TfmStatistics::ValueA(int row) const { return table_->Model().Cell(row, 1).Text; }
QString TfmStatistics::ValueB(int row) const { return table_->Model().Cell(row, 2).Text; }

}  // namespace turvel
