// The core's texts on real screens: with the English translation installed a
// marked word, a composed text with a translated argument and a plural come
// out in English; with the Russian (no translator) they stay as the core
// writes them.
#include <gtest/gtest.h>

#include <QTest>

#include "FakeSound.h"
#include "ModalDriver.h"
#include "ScriptedRandom.h"
#include "SimulatedStates.h"
#include "data/MessageCodes.h"
#include "data/Squad.h"
#include "menu/ScreenSet.h"
#include "season/LeagueViews.h"
#include "season/uError.h"
#include "season/uSelectTable.h"
#include "text/Translation.h"
#include "widgets/ColorButton.h"
#include "widgets/HoverLabel.h"
#include "widgets/ScreenContext.h"

namespace turvel {
namespace {

/// What the screens show in one language.
struct Shown {
  Language language;
  const char* topLeagueLink;  ///< a marked word
  const char* dateLine;       ///< a pattern whose month is translated too
  const char* injuryLines[3][3];  ///< the injury message for 1 and 3 games missed, and for 10
};

const Shown kLanguages[] = {
    {Language::kEnglish,
     "Top League",
     "March 29, 2001",
     {{"Goalkeeper ", "will miss 1 game.", "Diagnosis: food poisoning"},
      {"Goalkeeper ", "will miss 3 games.", "Diagnosis: torn muscle"},
      {"Goalkeeper ", "will miss 10 games.", "Diagnosis: broken leg"}}},
    {Language::kRussian,
     "Высшая лига",
     "29 марта 2001 года",
     {{"Вратарь ", "пропустит 1 игру.", "Диагноз: отравление"},
      {"Вратарь ", "пропустит 3 игры.", "Диагноз: надрыв мышцы"},
      {"Вратарь ", "пропустит 10 игр.", "Диагноз: перелом ноги"}}},
};

/// Every test leaves the application speaking Russian, as the others expect.
class CoreTexts : public testing::TestWithParam<Shown> {
 protected:
  void SetUp() override { ASSERT_EQ(InstallTranslation(GetParam().language), QString()); }
  void TearDown() override { EXPECT_TRUE(InstallTranslation(Language::kRussian).isEmpty()); }

  std::unique_ptr<GameState> game = SimulatedGame(1);
  FakeSound sound;
  Switches switches;
};

TEST_P(CoreTexts, TheTablesHubShowsItsLinkAndDate) {
  ScreenSet screens{*game, switches, sound, {}, nullptr};  // made after the translator, as the game makes them
  TfmSelectTable& hub = screens.TablesHub();
  hub.Fill();
  EXPECT_EQ(hub.Link(TablesLink::TopLeague)->text().toStdString(), GetParam().topLeagueLink);
  EXPECT_EQ(hub.DateLine().toStdString(), GetParam().dateLine);
}

TEST_P(CoreTexts, TheInjuryMessageHasItsPluralAndDiagnosis) {
  ScreenSet screens{*game, switches, sound, {}, nullptr};
  const int gamesMissed[] = {1, 3, 10};
  for (std::size_t k = 0; k < std::size(gamesMissed); ++k) {
    SCOPED_TRACE(gamesMissed[k]);
    ScriptedRandom script{{kElevenSize, 0}, {10, gamesMissed[k] - 1}};  // the goalkeeper, then the games
    ScopedRandomSource use(script);
    const auto& lines = GetParam().injuryLines[k];
    WhenShown<TfmError>([&lines](TfmError& shown) {
      EXPECT_TRUE(shown.Line(1).startsWith(QString::fromUtf8(lines[0]))) << shown.Line(1).toStdString();
      EXPECT_EQ(shown.Line(2).toStdString(), lines[1]);
      EXPECT_EQ(shown.Line(3).toStdString(), lines[2]);
      QTest::mouseClick(shown.CloseButton(), Qt::LeftButton);
    });
    screens.Message().ShowMessage(kMessageInjury);
    game->PlayerSeasonStats[PlayerAt(*game, game->UserTeam, 1)].InjuryRounds = 0;  // fit for the next case
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CoreTexts, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Shown>& info) {
                           return info.param.language == Language::kEnglish ? "English" : "Russian";
                         });

}  // namespace
}  // namespace turvel
