#include "season/uTables.h"

#include <QPainter>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "season/LeagueViews.h"
#include "widgets/AccessibleTable.h"
#include "widgets/GameColors.h"
#include "widgets/HoverLabel.h"
#include "widgets/Placement.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenDirectory.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr std::array<ColumnPlace, TfmTables::kColumns> kColumnPlaces{
    {{20, 56}, {80, 270}, {354, 40}, {396, 40}, {438, 40}, {480, 62}, {546, 50}}};
constexpr QRect kFrame{14, 14, 585, 350};   // the white frame round the table
constexpr int kHeadTop = 20;
constexpr int kFirstRowTop = 44;
constexpr int kRowHeight = 19;
constexpr int kTextSize = 13;
constexpr QPoint kResultsLinkAt{20, 378};

}  // namespace

TfmTables::TfmTables(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Турнирная таблица"));
  for (int c = 0; c < kColumns; ++c) {
    const ColumnPlace& place = kColumnPlaces[static_cast<std::size_t>(c)];
    AccessibleTable::ReadThroughTable(AddText(this, Translated("LeagueViews", LeagueTable::kHeads[static_cast<std::size_t>(c)]),
                                              Qt::cyan, kTextSize, place.Cell(kHeadTop, kRowHeight)));
    for (int r = 0; r < kLeagueSize; ++r) {
      const QRect cell = place.Cell(kFirstRowTop + r * kRowHeight, kRowHeight);
      QLabel* label = nullptr;
      if (c == 1) {
        auto* name = new HoverLabel(this);
        MakeBold(name, kTextSize);
        name->setGeometry(cell);
        name->setAccessibleName(tr("Команда на %1 месте").arg(r + 1));
        connect(name, &HoverLabel::Hovered, this, [this, r] {
          Links().Highlight(0);
          ShowHover(r + 1);
        });
        connect(name, &HoverLabel::Pressed, this, [this, r] { OnClubPressed(r + 1); });
        label = name;
      } else {
        label = AddText(this, QString(), kListText, kTextSize, cell);
        AccessibleTable::ReadThroughTable(label);
      }
      if (c == 1) label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = label;
    }
  }
  // Read row by row; the club names stay links of their own as well, to be pressed.
  TableCells table;
  table.Rows = [] { return kLeagueSize; };
  table.Columns = [] { return kColumns; };
  table.Head = [](int column) { return Translated("LeagueViews", LeagueTable::kHeads[static_cast<std::size_t>(column)]); };
  table.Text = [this](int row, int column) { return Row(row + 1).at(column); };
  table.Place = [this](int row, int column) {
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]->geometry();
  };
  table_ = new AccessibleTable(windowTitle(), this, kFrame, std::move(table));
  resultsLink_ = AddLink(Translated("LeagueViews", LeagueTable::kResultsLink), kResultsLinkAt.x(), kResultsLinkAt.y());
  MakeBold(resultsLink_, 16);
  resultsLink_->adjustSize();
  resultsLink_->setAccessibleName(resultsLink_->text());
  connect(resultsLink_, &LinkLabel::Pressed, this, [this] { OnResultsLink(); });
}

void TfmTables::Open(int league) {
  league_ = league;
  GameScreen::Open();
}

void TfmTables::OnOpen() {
  Fill(league_);
  ShowHover(0);
}

void TfmTables::Fill(int league) {
  league_ = league;
  const LeagueTable table = LeagueTableOf(Context().Game, league);
  for (int r = 0; r < kLeagueSize; ++r) {
    const LeagueTableRow& row = table.Rows[static_cast<std::size_t>(r)];
    const std::array<const std::string*, kColumns> texts = {&row.Number, &row.Club,  &row.Won,   &row.Drawn,
                                                            &row.Lost,   &row.Goals, &row.Points};
    for (int c = 0; c < kColumns; ++c) {
      cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->setText(
          ToQString(*texts[static_cast<std::size_t>(c)]));
    }
  }
  table_->Refilled();
  ShowHover(0);
}

QStringList TfmTables::Row(int row) const {
  QStringList texts;
  for (const QLabel* cell : cells_[static_cast<std::size_t>(row - 1)]) texts << cell->text();
  return texts;
}

HoverLabel* TfmTables::ClubName(int row) const {
  return static_cast<HoverLabel*>(cells_[static_cast<std::size_t>(row - 1)][1]);
}

void TfmTables::ShowHover(int row) {
  const LeagueTableColours colours = LeagueTableColoursFor(row, false);
  for (int r = 1; r <= kLeagueSize; ++r) ClubName(r)->SetTextColor(ToQColor(colours.Names[static_cast<std::size_t>(r - 1)]));
}

void TfmTables::mouseMoveEvent(QMouseEvent* event) {
  GameScreen::mouseMoveEvent(event);
  ShowHover(0);
}

void TfmTables::paintEvent(QPaintEvent* event) {
  GameScreen::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Qt::white);
  painter.drawRect(kFrame);
}

void TfmTables::OnClubPressed(int row) {
  Sound().PlaySound(kSoundInverse);
  if (ScreenDirectory* screens = Context().Screens) screens->OpenTeamInfo(StandingPositionOfRow(league_, row));
  ShowHover(0);
}

void TfmTables::OnResultsLink() {
  Sound().PlaySound(kSoundClick);
  if (ScreenDirectory* screens = Context().Screens) screens->OpenResultsGrid(league_);
  Links().Highlight(0);
}

}  // namespace turvel
