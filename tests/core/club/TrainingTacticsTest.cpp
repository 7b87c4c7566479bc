// Training focus and tactics of the user's club.
#include <gtest/gtest.h>

#include "ClubFixtures.h"
#include "ScriptedRandom.h"
#include "club/Tactics.h"
#include "club/Training.h"

namespace turvel {
namespace {

// Row 12 is place 12. There is one option for each training kind, labelled from kTrainingLabels,
// and only the option matching the stored focus (3) is red and Current.
TEST(Training, OptionsShowTheFocusInRed) {
  HandBuiltState built(1);
  GameState& state = *built.state;
  const int p = built.Put(1, 12, kMidfielder);
  state.TrainingFocus[p] = 3;
  const TrainingOptions options = TrainingRowClicked(state, 12);
  for (int k = 0; k < kTrainingKinds; ++k) {
    EXPECT_EQ(options[static_cast<std::size_t>(k)].Text, kTrainingLabels[static_cast<std::size_t>(k)]);
    EXPECT_EQ(options[static_cast<std::size_t>(k)].Colour, k == 3 ? kRgbLinkRed : kRgbLinkBlue) << k;
    EXPECT_EQ(options[static_cast<std::size_t>(k)].Current, k == 3) << k;
  }
  // PrintTrain takes the player's id rather than a table row. A stored focus of 9 matches no
  // option.
  state.TrainingFocus[p] = 9;  // outside 0..4: all blue, none current
  for (const auto& option : PrintTrain(state, p)) {
    EXPECT_EQ(option.Colour, kRgbLinkBlue);
    EXPECT_FALSE(option.Current);
  }
  EXPECT_EQ(kTrainingLabels[0], "Нет тренировок");
  EXPECT_EQ(kTrainingLabels[4], "Техника (ведение)");
}

TEST(Training, NewTrainNeedsAPlayerOnTheSelectedRow) {
  HandBuiltState built(1);
  GameState& state = *built.state;
  const int p = built.Put(1, 1, kGoalkeeper);
  state.TrainingFocus[p] = 2;
  const auto before = state.TrainingFocus;
  // The test expects these four rows to give kMessageNothingDone with the focus bytes unchanged,
  // and empty option texts, as if no player were selected.
  for (int row : {-1, 11, 5, 19}) {  // none selected, the separator, an empty place, past the end
    EXPECT_EQ(NewTrain(state, row, TrainingFocus::None), kMessageNothingDone) << row;
    EXPECT_EQ(TrainingRowClicked(state, row)[0].Text, "") << row;
  }
  // The whole focus array is compared byte by byte, so a write to any player fails the test, not
  // only a write to the goalkeeper.
  EXPECT_EQ(std::memcmp(&before, &state.TrainingFocus, sizeof before), 0);

  // Row 0 is the goalkeeper on place 1. TrainingFocus::None is stored as byte 0, and afterwards
  // option 0 is the red one.
  ASSERT_EQ(NewTrain(state, 0, TrainingFocus::None), kMessageNone);
  EXPECT_EQ(state.TrainingFocus[p], 0);
  const TrainingOptions shown = TrainingRowClicked(state, 0);
  EXPECT_EQ(shown[0].Colour, kRgbLinkRed);
  EXPECT_EQ(shown[2].Colour, kRgbLinkBlue);
}

// Option indices 0 to 4 map to None, Speed, Shooting, Tackling and Dribbling. The stored byte
// equals the option index, and after each click only that option shows red.
TEST(Training, OptionsSetTheirFocusInOrderAndAClickStoresIt) {
  HandBuiltState built(1);
  GameState& state = *built.state;
  const int p = built.Put(1, 12, kForward);
  const TrainingFocus order[] = {TrainingFocus::None, TrainingFocus::Speed, TrainingFocus::Shooting,
                                 TrainingFocus::Tackling, TrainingFocus::Dribbling};
  for (int option = 0; option < kTrainingKinds; ++option) {
    SCOPED_TRACE(option);
    EXPECT_EQ(TrainingOptionFocus(option), order[option]);
    ASSERT_EQ(NewTrain(state, 12, TrainingOptionFocus(option)), kMessageNone);
    EXPECT_EQ(state.Focus(p), order[option]);
    EXPECT_EQ(state.TrainingFocus[p], option);
    const TrainingOptions shown = TrainingRowClicked(state, 12);
    for (int k = 0; k < kTrainingKinds; ++k) {
      EXPECT_EQ(shown[static_cast<std::size_t>(k)].Colour, k == option ? kRgbLinkRed : kRgbLinkBlue) << k;
    }
  }
}

// Each pass scripts one draw over kSkillCount values that answers `drawn`. DrawSkillFocus must
// turn that answer into the focus on the same skill index.
TEST(Training, DrawSkillFocusDrawsOnceOutOfFour) {
  for (int drawn = 0; drawn < kSkillCount; ++drawn) {
    ScriptedRandom random({{kSkillCount, drawn}});
    ScopedRandomSource scope(random);
    EXPECT_EQ(DrawSkillFocus(), FocusOnSkill(static_cast<SkillIndex>(drawn)));
  }
}

TEST(Tactics, SetTacticAndFormation) {
  HandBuiltState built(7);
  // The user is in slot 7, so only Tactic[7] changes; slot 6 keeps the zero it already had.
  SetUserTactic(*built.state, 3);
  EXPECT_EQ(built.state->Tactic[7], 3);
  EXPECT_EQ(built.state->Tactic[6], 0);

  const auto storm = FormationFigures(0);
  ASSERT_TRUE(storm.has_value());
  EXPECT_EQ(storm->front(), (Point{50, 170}));
  EXPECT_EQ(storm->back(), (Point{132, 70}));
  EXPECT_EQ(FormationFigures(1)->at(5), (Point{132, 155}));
  EXPECT_EQ(FormationFigures(2)->at(7), (Point{220, 75}));
  EXPECT_EQ(FormationFigures(3)->at(1), (Point{103, 140}));
  // Only codes 0 to 3 have formations. Both 4 and −1 give no value.
  EXPECT_FALSE(FormationFigures(4).has_value());
  EXPECT_FALSE(FormationFigures(-1).has_value());
  // "Крепость" stands nearer the own goal than "Штурм", figure by figure.
  for (int i = 0; i < kFormationFigures; ++i) {
    // The check is Y ≤ the "Штурм" Y, written as "less than Y + 1". For example, figure 1 has Y
    // 110 against 170.
    EXPECT_LT(FormationFigures(3)->at(static_cast<std::size_t>(i)).Y, storm->at(static_cast<std::size_t>(i)).Y + 1);
  }

  // Only the label of the given tactic is red. Code 4 matches no label, so all of them stay blue.
  const auto colours = TacticLabelColours(2);
  EXPECT_EQ(colours[2], kRgbLinkRed);
  EXPECT_EQ(colours[0], kRgbLinkBlue);
  for (const Rgb& c : TacticLabelColours(4)) EXPECT_EQ(c, kRgbLinkBlue);
}

// The full point table covers four tactics with eight figures each. Failure messages number the
// figures from 1.
TEST(Tactics, EveryFigureOfTheFourFormations) {
  const Formation expected[kTacticCount] = {
      {{{50, 170}, {90, 160}, {167, 160}, {214, 170}, {80, 100}, {132, 120}, {180, 100}, {132, 70}}},  // "Штурм"
      {{{50, 170}, {85, 120}, {172, 120}, {214, 170}, {70, 90}, {132, 155}, {190, 90}, {132, 75}}},    // "Атака"
      {{{60, 150}, {98, 120}, {165, 120}, {205, 150}, {40, 75}, {95, 80}, {170, 80}, {220, 75}}},      // "Защита"
      {{{60, 110}, {103, 140}, {160, 140}, {205, 110}, {40, 55}, {95, 75}, {170, 75}, {220, 55}}},     // "Крепость"
  };
  for (int tactic = 0; tactic < kTacticCount; ++tactic) {
    SCOPED_TRACE(tactic);
    const auto figures = FormationFigures(tactic);
    ASSERT_TRUE(figures.has_value());
    for (int i = 0; i < kFormationFigures; ++i) {
      EXPECT_EQ(figures->at(static_cast<std::size_t>(i)), expected[tactic][static_cast<std::size_t>(i)]) << "figure " << i + 1;
    }
  }
}

}  // namespace
}  // namespace turvel
