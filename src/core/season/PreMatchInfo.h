// The pre-match comparison: the user's club and its next opponent side by
// side, for the coming league match or the coming cup tie.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/Display.h"
#include "data/GameState.h"
#include "data/Translatable.h"
#include "season/Cup.h"

namespace turvel {

/// The cup stage ahead in a round, the one whose cup day is this round or the
/// next to come: rounds 1..6 the 1/16 finals, 7..11 the 1/8, 12..16 the 1/4,
/// 17..21 the 1/2, 22..26 the final; none from round 27 on.
const CupStage* NextCupStage(int currentRound);
/// The comparison's name of a stage, a marked word: as the cup's, but "Финал"
/// (context "PreMatchInfo") for the final.
TextArgument PreMatchStageText(const CupStage& stage);
/// The user's tie in the stage ahead (0 when the club is out or the cup is over).
int UserCupTie(const GameState& state);

/// One club's column of the comparison.
struct PreMatchSide {
  std::string Name;        ///< the full club-name entry
  std::string League;      ///< "Высшая" or "Первая" (context "PreMatchInfo")
  std::string Place;       ///< place within the league
  std::array<std::string, 4> Ratings;  ///< goalkeeper, defence, midfield, attack as tenths
  std::string Tactic;      ///< the tactic name (context "LeagueData")
};

/// What the comparison fills. Cells of a side that is absent keep whatever
/// the screen showed before.
struct PreMatchInfo {
  static constexpr std::array<std::string_view, 7> kRowCaptions = {
      Translatable("PreMatchInfo", "Лига"),       Translatable("PreMatchInfo", "Место в лиге"),
      Translatable("PreMatchInfo", "Вратари"),    Translatable("PreMatchInfo", "Защита"),
      Translatable("PreMatchInfo", "Полузащита"), Translatable("PreMatchInfo", "Атака"),
      Translatable("PreMatchInfo", "Тактика")};
  static constexpr Rgb kTopLineColour = kTextYellow;  ///< the competition line
  static constexpr Rgb kNamesColour = kTextWhite;     ///< the two club names heading the columns
  static constexpr Rgb kCaptionColour = kTextAqua;    ///< the row captions
  TextPattern TopLine;               ///< the competition line
  std::optional<PreMatchSide> Home;  ///< left column
  std::optional<PreMatchSide> Guest; ///< right column
};

/// League mode: "Чемпионат России :  " + round + " тур", then the user's
/// league match of the current round with the home side on the left. After
/// round 30 no league match is ahead: the top line carries no round and
/// nothing else is filled.
PreMatchInfo LeaguePreMatchInfo(const GameState& state);

/// Cup mode: "Кубок России :  " + stage text, then the user's tie of the stage
/// ahead with TeamA on the left; only the top line once the user is out or the
/// cup is over.
PreMatchInfo CupPreMatchInfo(const GameState& state);

/// Which match the comparison shows, chosen by the link that opens it.
enum class ComparisonMode {
  League = 1,  ///< "Игра в чемпионате"
  Cup = 2,     ///< "Игра в кубке"
};
/// The comparison in either mode, as the screen fills itself when shown.
PreMatchInfo PreMatchInfoFor(const GameState& state, ComparisonMode mode);

}  // namespace turvel
