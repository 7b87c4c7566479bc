/*
 * Builds a two-column comparison form out of labels and fills it from the game's pre-match
 * figures. The constructor lays out the top line, one centred caption per row, and for each side a
 * wrapped name label followed by one figure label per caption. Each figure is tied for screen
 * readers to its side's name and its row's caption. Open stores the mode and opens the screen.
 * OnOpen then calls Fill, which asks PreMatchInfoFor that mode and writes each present side's
 * texts in row order; Side reads a column back.
 */
#include "season/uInfo.h"

#include "widgets/Accessibility.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kTopLinePlace{10, 20, 593, 28};
constexpr int kNamesTop = 70;        // the two club names
constexpr int kNamesHeight = 40;
constexpr int kFirstRowTop = 120;    // the first caption row
constexpr int kRowHeight = 32;
constexpr int kRowTextHeight = 24;
constexpr std::array<int, 2> kSideLeft{10, 413};  // home and guest cells
constexpr int kSideWidth = 190;
constexpr int kNameWidth = 290;                   // the names may use the middle too
constexpr std::array<int, 2> kNameLeft{10, 313};
constexpr QRect kCaptionColumn{210, 0, 193, 0};   // the captions, centred between the sides
constexpr int kTextSize = 16;
constexpr int kNameSize = 14;

// The texts the form starts with, before any mode has filled it.
const std::array<std::array<const char*, TfmInfo::kSideRows>, 2> kInitialTexts{{
    {"Хозяин", "Первая", "1", "7.7", "7.7", "7.7", "7.7", ""},
    {"Гость", "Первая", "2", "7.7", "7.7", "7.7", "7.7", ""},
}};

}  // namespace

TfmInfo::TfmInfo(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(QStringLiteral("Информация"));
  topLine_ = AddText(this, QString(), ToQColor(PreMatchInfo::kTopLineColour), 20, kTopLinePlace);
  std::vector<QLabel*> captions;  // the rows' captions, read with each side's figure
  for (std::size_t r = 0; r < PreMatchInfo::kRowCaptions.size(); ++r) {
    const int top = kFirstRowTop + static_cast<int>(r) * kRowHeight;
    // Caption r sits at 120 + r * 32, so the first caption is at 120 and the third at 184.
    captions.push_back(AddText(this, ToQString(PreMatchInfo::kRowCaptions[r]), ToQColor(PreMatchInfo::kCaptionColour),
                               kTextSize, {kCaptionColumn.x(), top, kCaptionColumn.width(), kRowTextHeight}));
  }
  for (std::size_t side = 0; side < 2; ++side) {
    sides_[side][0] = AddText(this, ToQString(kInitialTexts[side][0]), ToQColor(PreMatchInfo::kNamesColour),
                              kNameSize, {kNameLeft[side], kNamesTop, kNameWidth, kNamesHeight});
    sides_[side][0]->setWordWrap(true);
    for (int r = 1; r < kSideRows; ++r) {
      // Row 0 is the name, so figure row r shares the top of caption r - 1: r = 1 is at 120, and r
      // = 3 is at 184.
      const int top = kFirstRowTop + (r - 1) * kRowHeight;
      sides_[side][static_cast<std::size_t>(r)] =
          AddText(this, ToQString(kInitialTexts[side][static_cast<std::size_t>(r)]), kListText, kTextSize,
                  {kSideLeft[side], top, kSideWidth, kRowTextHeight});
      if (static_cast<std::size_t>(r - 1) < captions.size()) {
        const auto k = static_cast<std::size_t>(r);
        // The figure is named by its side's club name and by the caption on its own row, so a
        // reader hears both with the value.
        LabelFigure(sides_[side][k], {sides_[side][0], captions[k - 1]});
      }
    }
  }
}

void TfmInfo::Open(ComparisonMode mode) {
  mode_ = mode;
  GameScreen::Open();
}

void TfmInfo::OnOpen() { Fill(mode_); }

void TfmInfo::Fill(ComparisonMode mode) {
  const PreMatchInfo info = PreMatchInfoFor(Context().Game, mode);
  topLine_->setText(ToQString(info.TopLine));
  // Pointers to the two optionals let one loop serve home and guest. A side without a value is
  // skipped, so its labels keep the previous fill's texts, or the placeholders on the first fill.
  const std::array<const std::optional<PreMatchSide>*, 2> sides = {&info.Home, &info.Guest};
  for (std::size_t side = 0; side < 2; ++side) {
    if (!sides[side]->has_value()) continue;
    const PreMatchSide& shown = **sides[side];
    // This order must match the label rows and kInitialTexts: name, league, place, the four
    // ratings, then tactic.
    const std::array<const std::string*, kSideRows> texts = {&shown.Name,       &shown.League,     &shown.Place,
                                                             &shown.Ratings[0], &shown.Ratings[1], &shown.Ratings[2],
                                                             &shown.Ratings[3], &shown.Tactic};
    for (std::size_t r = 0; r < texts.size(); ++r) sides_[side][r]->setText(ToQString(*texts[r]));
  }
}

// side must be 0 or 1. The list holds the name first and then each figure, as the labels show them
// now.
QStringList TfmInfo::Side(int side) const {
  QStringList texts;
  for (const QLabel* cell : sides_[static_cast<std::size_t>(side)]) texts << cell->text();
  return texts;
}

}  // namespace turvel
