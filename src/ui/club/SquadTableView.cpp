#include "club/SquadTableView.h"

#include <QLabel>

#include "widgets/ColumnList.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kHeaderHeight = 18;  ///< the head texts' line above the lists

/// Width of a column in pixels: wide enough for its longest text at the lists' 12-pixel letters.
constexpr int WidthOf(SquadColumn kind) {
  switch (kind) {
    case SquadColumn::Number: return 44;
    case SquadColumn::Name: return 184;
    case SquadColumn::Games:
    case SquadColumn::Goals:
    case SquadColumn::Injury: return 30;
    case SquadColumn::Position: return 26;
    default: return 36;  // the four skills, " 12.5"
  }
}

QString AccessibleNameOf(SquadColumn kind) {
  switch (kind) {
    case SquadColumn::Number: return QStringLiteral("Номер");
    case SquadColumn::Name: return QStringLiteral("Имя и фамилия");
    case SquadColumn::Speed: return QStringLiteral("Скорость");
    case SquadColumn::Shooting: return QStringLiteral("Удар");
    case SquadColumn::Tackling: return QStringLiteral("Отбор");
    case SquadColumn::Dribbling: return QStringLiteral("Ведение");
    case SquadColumn::Games: return QStringLiteral("Игры");
    case SquadColumn::Goals: return QStringLiteral("Мячи");
    case SquadColumn::Position: return QStringLiteral("Амплуа");
    case SquadColumn::Injury: return QStringLiteral("Пропуск игр по травме");
  }
  return {};
}

}  // namespace

SquadTableView::SquadTableView(QWidget* parent, QWidget* inert, std::span<const SquadColumn> kinds, QPoint topLeft) {
  int x = topLeft.x();
  for (SquadColumn kind : kinds) {
    const int width = WidthOf(kind);
    QLabel* header = AddText(parent, QString(), kLinkBlue, 11, {x, topLeft.y(), width, kHeaderHeight});
    header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* column = new ColumnList(parent);
    column->setGeometry(x, topLeft.y() + kHeaderHeight, width, kSquadTableRows * ColumnList::kRowHeight);
    column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setTextElideMode(Qt::ElideNone);  // the separator's dashes end at the column's edge
    column->setAccessibleName(AccessibleNameOf(kind));
    if (kind == SquadColumn::Name) {
      nameColumn_ = column;
    } else {
      column->PassFocusTo(inert);
    }
    headers_.push_back(header);
    columns_.push_back(column);
    x += width;
  }
}

void SquadTableView::Fill(const std::vector<TableColumn>& table) {
  for (std::size_t k = 0; k < columns_.size() && k < table.size(); ++k) {
    headers_[k]->setText(ToQString(table[k].Header));
    QStringList rows;
    for (const std::string& row : table[k].Rows) rows << ToQString(row);
    columns_[k]->clear();
    columns_[k]->addItems(rows);
  }
}

QString SquadTableView::Header(int column) const { return headers_.at(static_cast<std::size_t>(column))->text(); }

}  // namespace turvel
