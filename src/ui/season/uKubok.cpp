/*
 * Shows a cup bracket one stage at a time, with a link for each stage above a list of score lines.
 * The constructor creates the caption, the stage links and a ScoreLines list sized for 16 ties,
 * then lays the links out. Pressing a link plays a sound and calls SelectStage, which rebuilds the
 * caption and the lines from CupBracketOf for that stage. Opening calls Fill, which selects stage
 * 0 and shows only the links the bracket marks visible.
 */
#include "season/uKubok.h"

#include <algorithm>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kCaptionPlace{20, 12, 573, 30};
constexpr std::array<QPoint, kCupStageCount> kStageLinkPlaces{{{60, 50}, {170, 50}, {270, 50}, {370, 50}, {470, 50}}};
constexpr QRect kStageLinksRow{20, 50, 573, 30};  ///< where the stage links may stand when their places do not hold them
constexpr int kStageLinkGap = 16;  ///< the least room between two stage links
constexpr QPoint kLinesAt{20, 88};
constexpr int kNameWidth = 240;
constexpr int kMostTies = 16;  // the 1/16 finals

}  // namespace

TfmKubok::TfmKubok(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Кубок"));
  caption_ = AddText(this, QString(), Qt::yellow, 22, kCaptionPlace);
  for (int s = 0; s < kCupStageCount; ++s) {
    const QPoint& at = kStageLinkPlaces[static_cast<std::size_t>(s)];
    LinkLabel* link = AddLink(Translated("CupBracket", kBracketStageLinks[static_cast<std::size_t>(s)]), at.x(), at.y());
    MakeBold(link, 20);
    // adjustSize fits each link to its text, so PlaceStageLinks measures the real widths.
    link->adjustSize();
    link->setAccessibleName(tr("Стадия кубка %1").arg(link->text()));
    connect(link, &LinkLabel::Pressed, this, [this, s] {
      Sound().PlaySound(kSoundInverse);
      SelectStage(s);
    });
    stageLinks_[static_cast<std::size_t>(s)] = link;
  }
  PlaceStageLinks();
  lines_ = std::make_unique<ScoreLines>(this, kLinesAt.x(), kLinesAt.y(), kNameWidth, kMostTies);
}

TfmKubok::~TfmKubok() = default;

void TfmKubok::PlaceStageLinks() {
  bool fit = true;
  int total = 0;
  for (int s = 0; s < kCupStageCount; ++s) {
    const LinkLabel* link = stageLinks_[static_cast<std::size_t>(s)];
    total += link->width();
    // A link fits when its right end stays kStageLinkGap short of the next link's place. The last
    // link may reach the row's right edge.
    const int room = s + 1 < kCupStageCount ? kStageLinkPlaces[static_cast<std::size_t>(s) + 1].x() - kStageLinkGap
                                            : kStageLinksRow.right();
    fit = fit && link->x() + link->width() <= room;
  }
  if (fit) return;
  // Longer stage names (the English ones) share the row evenly from its left edge.
  const int gap = std::max(0, (kStageLinksRow.width() - total) / (kCupStageCount - 1));
  int x = kStageLinksRow.left();
  for (LinkLabel* link : stageLinks_) {
    link->move(x, kStageLinksRow.top());
    x += link->width() + gap;
  }
}

void TfmKubok::OnOpen() { Fill(); }

void TfmKubok::Fill() {
  SelectStage(0);
  const CupBracket bracket = CupBracketOf(Context().Game, 0);
  for (int s = 0; s < kCupStageCount; ++s) {
    stageLinks_[static_cast<std::size_t>(s)]->setVisible(bracket.StageVisible[static_cast<std::size_t>(s)]);
  }
}

void TfmKubok::SelectStage(int stage) {
  const CupBracket bracket = CupBracketOf(Context().Game, stage);
  caption_->setText(Translated(bracket.Caption));
  std::vector<QStringList> rows;
  for (const BracketLine& line : bracket.Lines) {
    // Each tie becomes six cells: the two clubs with a dash between them, then the two goal counts
    // with a dash between them.
    rows.push_back({ToQString(line.TeamA), QStringLiteral("-"), ToQString(line.TeamB), ToQString(line.GoalsA),
                    QStringLiteral("-"), ToQString(line.GoalsB)});
  }
  lines_->ShowRows(rows);
}

void TfmKubok::OnCloseButton() {
  Sound().PlaySound(kSoundClick);
  // The links are hidden as the screen closes, and the next Fill sets each link's visibility
  // again.
  for (LinkLabel* link : stageLinks_) link->hide();
  done(QDialog::Accepted);
}

}  // namespace turvel
