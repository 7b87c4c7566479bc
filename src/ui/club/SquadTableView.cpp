#include "club/SquadTableView.h"

#include <QCoreApplication>
#include <QLabel>

#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "widgets/ScreenAccessible.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kHeaderHeight = 18;  ///< the head texts' line above the rows
constexpr int kNameIndent = 3;     ///< the rows' own text margin, so the name's head stands over the names
const QColor kMarkedYellow{255, 255, 0};  ///< a marked player's name

/// Width of a column in pixels: wide enough for its head and for its longest
/// text a save may hold, margins included: "* " and the longest name, a skill
/// of " 999.9", a count of "  255".
constexpr int WidthOf(SquadColumn kind) {
  switch (kind) {
    case SquadColumn::Number: return 44;
    case SquadColumn::Name: return 158;
    case SquadColumn::Games:
    case SquadColumn::Goals:
    case SquadColumn::Injury: return 34;
    case SquadColumn::Position: return 22;
    default: return 41;  // the four skills
  }
}

/// What a screen reader calls a column: its whole name, where the head drawn is a letter or two.
QString SpokenHeadOf(SquadColumn kind) {
  switch (kind) {
    case SquadColumn::Number: return QCoreApplication::translate("turvel::SquadTableView", "Номер");
    case SquadColumn::Name: return QCoreApplication::translate("turvel::SquadTableView", "Имя и фамилия");
    case SquadColumn::Speed: return QCoreApplication::translate("turvel::SquadTableView", "Скорость");
    case SquadColumn::Shooting: return QCoreApplication::translate("turvel::SquadTableView", "Удар");
    case SquadColumn::Tackling: return QCoreApplication::translate("turvel::SquadTableView", "Отбор");
    case SquadColumn::Dribbling: return QCoreApplication::translate("turvel::SquadTableView", "Ведение");
    case SquadColumn::Games: return QCoreApplication::translate("turvel::SquadTableView", "Игры");
    case SquadColumn::Goals: return QCoreApplication::translate("turvel::SquadTableView", "Мячи");
    case SquadColumn::Position: return QCoreApplication::translate("turvel::SquadTableView", "Амплуа");
    case SquadColumn::Injury: return QCoreApplication::translate("turvel::SquadTableView", "Пропуск игр по травме");
  }
  return {};
}

}  // namespace

SquadTableView::SquadTableView(QWidget* parent, const QString& name, std::span<const SquadColumn> kinds,
                               QPoint topLeft, std::span<const int> widths, int textPixels) {
  std::vector<ColumnPlace> places;
  QStringList heads;
  int x = topLeft.x();
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const SquadColumn kind = kinds[k];
    const int width = k < widths.size() ? widths[k] : WidthOf(kind);
    // Cyan heads like the other tables', centred over their figures; the
    // name's head starts where the names do.
    QLabel* header = AddText(parent, QString(), Qt::cyan, textPixels, {x, topLeft.y(), width, kHeaderHeight});
    if (kind == SquadColumn::Name) {
      header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      header->setIndent(kNameIndent);
      nameColumn_ = static_cast<int>(k);
    }
    // The heads are read as the table's column heads, not on their own.
    ReadThroughTable(header);
    headers_.push_back(header);
    places.push_back({x, width});
    heads << SpokenHeadOf(kind);
    x += width;
  }
  table_ = new GameTable(parent, name, heads, places, topLeft.y() + kHeaderHeight,
                         kSquadTableRows * GameTable::kRowHeight);
  table_->SetTextPixels(textPixels);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setTextElideMode(Qt::ElideNone);  // the separator's dashes end at the column's edge
  for (int column = 0; column < ColumnCount(); ++column) table_->SetClickable(column, column == nameColumn_);
  table_->Model().SetLeadColumn(nameColumn_);
  table_->SetEntryColumn(nameColumn_);
}

QString SquadCellText(const TableColumn& column, std::size_t row) {
  const std::string& text = column.Rows.at(row);
  return column.Kind == SquadColumn::Position ? Translated("SquadTable", text) : ToQString(text);
}

void SquadTableView::Fill(const std::vector<TableColumn>& table, const std::vector<int>& marked) {
  std::vector<GameRow> rows(kSquadTableRows);
  QStringList drawnHeads;
  for (std::size_t k = 0; k < headers_.size() && k < table.size(); ++k) {
    headers_[k]->setText(Translated("SquadTable", table[k].Header));
    drawnHeads << headers_[k]->text();
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row].Cells.emplace_back(SquadCellText(table[k], row));
  }
  if (drawnHeads != table_->Model().DrawnHeads()) table_->Model().SetDrawnHeads(drawnHeads);
  rows[kSeparatorRow].Passable = false;
  for (int row : marked) {
    if (nameColumn_ >= 0 && row >= 0 && row < kSquadTableRows) {
      std::vector<GameCell>& cells = rows[static_cast<std::size_t>(row)].Cells;
      if (static_cast<std::size_t>(nameColumn_) < cells.size()) cells[static_cast<std::size_t>(nameColumn_)].Color = kMarkedYellow;
    }
  }
  table_->Fill(std::move(rows));
  table_->SelectRows(marked);
}

void SquadTableView::CentreNameHead() {
  QLabel* head = headers_.at(static_cast<std::size_t>(nameColumn_));
  head->setAlignment(Qt::AlignCenter);
  head->setIndent(-1);
}

QString SquadTableView::Header(int column) const { return headers_.at(static_cast<std::size_t>(column))->text(); }

QStringList SquadTableView::ColumnTexts(int column) const {
  QStringList texts;
  for (int row = 0; row < table_->Model().rowCount(); ++row) texts << table_->Model().Cell(row, column).Text;
  return texts;
}

}  // namespace turvel
