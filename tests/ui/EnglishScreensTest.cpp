// The screens in English: the main menu's names, the screens' titles and
// command buttons come from the English translation, and the Russian texts
// are back as written once it is removed. The windows the screen walk does
// not reach, the live match with its dialogs and the splash, show their
// English whole.
#include <gtest/gtest.h>

#include <QLabel>
#include <string>
#include <vector>

#include "FakeSound.h"
#include "ModalDriver.h"
#include "ShownWhole.h"
#include "SpokenLanguage.h"
#include "StateFixtures.h"
#include "TempDir.h"
#include "TestContext.h"
#include "club/uPlayersTrain.h"
#include "club/uTeam.h"
#include "club/uTransfer.h"
#include "match/uChange.h"
#include "match/uStatistics.h"
#include "match/uVisual2.h"
#include "menu/ScreenSet.h"
#include "menu/uTurvel.h"
#include "season/uKubok.h"
#include "shell/uAbout.h"
#include "shell/uSplash.h"
#include "widgets/ColorButton.h"
#include "widgets/LinkLabel.h"
#include "widgets/PictureButton.h"

namespace turvel {
namespace {

// Each test starts from an empty ZeroState game, default switches, a fake sound and a fresh
// temporary folder; tests that open club screens replace the game first.
class EnglishScreensTest : public testing::Test {
 protected:
  std::unique_ptr<GameState> game = ZeroState();
  Switches switches;
  FakeSound sound;
  TempDir folder;  ///< where the menu looks for its settings and saves

  /// The main menu's window title and the names of its six picture buttons, in Button order.
  std::vector<std::string> MainMenuTexts() {
    // A new menu is built on every call, so its texts follow whichever language is in force at
    // that moment.
    TfmTurvel menu(*game, switches, sound, /*soundDevicePresent=*/false, folder.Path());
    // The window title comes first, so each expected list holds seven entries: the title, then the
    // six button names.
    std::vector<std::string> texts{menu.windowTitle().toStdString()};
    for (int b = 0; b < TfmTurvel::kButtonCount; ++b) {
      // The cast relies on the Button values running from 0 to kButtonCount - 1 in order.
      const PictureButton* button = menu.ButtonAt(static_cast<TfmTurvel::Button>(b));
      // The hint is the name and the button's key.
      EXPECT_TRUE(button->toolTip().startsWith(button->accessibleName() + QStringLiteral(" (F"))) << b;
      texts.push_back(button->accessibleName().toStdString());
    }
    return texts;
  }
};

TEST_F(EnglishScreensTest, MainMenuNamesItsButtonsInEnglishAndInRussianAgainWithoutTheTranslation) {
  {
    // The English translation lives only inside this block; the second MainMenuTexts call after it
    // must read the Russian texts again.
    const EnglishScreens english;
    EXPECT_EQ(MainMenuTexts(), std::vector<std::string>({"Football Club Turvel", "Squad", "Finance report",
                                                         "Game options", "Next round", "Tables", "Quit"}));
  }
  EXPECT_EQ(MainMenuTexts(), std::vector<std::string>({"Футбольный клуб \"Турвель\"", "Состав команды",
                                                       "Финансовый отчет", "Настройка игры", "Следующий тур",
                                                       "Таблицы", "Выход"}));
}

TEST_F(EnglishScreensTest, ScreensShowTheirTitlesHeadsAndCommandButtonsInEnglish) {
  const EnglishScreens english;
  // The game is replaced before ScreenSet is built, because ScreenSet works over the game it is
  // given.
  game = NewGameState(20, 7);
  ScreenSet screens(*game, switches, sound, folder.Path(), nullptr);

  // The handler is set up before OpenSquad opens the screen; done(0) ends the screen's modal loop
  // so that OpenSquad returns and the next wait can begin.
  WhenShown<TfmTeam>([](TfmTeam& squad) {
    EXPECT_EQ(squad.windowTitle().toStdString(), "Squad");
    std::vector<std::string> captions;
    for (int b = 0; b < TfmTeam::kButtonCount; ++b) {
      captions.push_back(squad.ButtonAt(static_cast<TfmTeam::Button>(b))->text().toStdString());
    }
    EXPECT_EQ(captions, std::vector<std::string>({"Training", "Swap", "Tactics", "Sell"}));
    EXPECT_EQ(squad.ButtonAt(TfmTeam::kSale)->accessibleName().toStdString(), "Sell");
    squad.done(0);
  });
  screens.OpenSquad();

  WhenShown<TfmTransfer>([](TfmTransfer& buy) {
    EXPECT_EQ(buy.windowTitle().toStdString(), "Transfers");
    EXPECT_EQ(buy.BuyButton()->text().toStdString(), "Buy");
    EXPECT_EQ(buy.CloseButton()->accessibleName().toStdString(), "Close");
    buy.done(0);
  });
  screens.OpenTransfer();
  // Fails the test for any awaited screen that never showed.
  FinishScreenWaits();
}

TEST_F(EnglishScreensTest, TrainingOptionsCupLinksAndBuyHeadsReadWholeAndApart) {
  const EnglishScreens english;
  game = NewGameState(20, 7);
  game->CurrentRound = 27;  // every cup stage is offered
  ScreenSet screens(*game, switches, sound, folder.Path(), nullptr);

  WhenShown<TfmPlayersTrain>([](TfmPlayersTrain& training) {
    emit training.Table().Table()->RowChosen(0);  // a player: the five options are written
    // Checks every training option in turn: it must have text, show that text whole, and lie
    // inside the window; Option(4) is the fifth.
    for (int focus = 0; focus < kTrainingKinds; ++focus) {
      const LinkLabel* option = training.Option(focus);
      EXPECT_FALSE(option->text().isEmpty()) << focus;
      EXPECT_TRUE(ShowsWhole(*option)) << option->text().toStdString();
      EXPECT_TRUE(training.rect().contains(option->geometry())) << option->text().toStdString();
    }
    EXPECT_EQ(training.Option(4)->text().toStdString(), "Skill (dribbling)");
    training.done(0);
  });
  screens.OpenTraining();

  WhenShown<TfmKubok>([](TfmKubok& cup) {
    std::vector<std::string> links;
    // Every stage link must be visible, which is why the game is set to round 27 first.
    for (int stage = 0; stage < kCupStageCount; ++stage) {
      EXPECT_TRUE(cup.StageLink(stage)->isVisible()) << stage;
      links.push_back(cup.StageLink(stage)->text().toStdString());
    }
    // The links name the stages as the heading does.
    EXPECT_EQ(links, std::vector<std::string>({"Last 32", "Last 16", "Quarter-finals", "Semi-finals", "Final"}));
    // The heading names the first stage, so it ends in "Last 32".
    EXPECT_TRUE(cup.Caption().endsWith(QStringLiteral("Last 32"))) << cup.Caption().toStdString();
    // Both helpers list what they find wrong, so an empty list means nothing is cut or out of
    // place.
    EXPECT_EQ(MisplacedLinks(cup), std::vector<std::string>{});
    EXPECT_EQ(CutTexts(cup), std::vector<std::string>{});
    cup.done(0);
  });
  screens.OpenCup();

  WhenShown<TfmTransfer>([](TfmTransfer& buy) {
    // The heads stand apart: each one's letters end before the next one's begin.
    std::vector<const QLabel*> heads;
    // Heads are matched by exact text among all labels; a repeated text gives more than four and
    // stops the test at the ASSERT. The list order is taken as the left-to-right order on screen.
    for (const char* head : {"Price", "Pos", "Inj", "Club"}) {
      for (const QLabel* label : buy.findChildren<QLabel*>()) {
        if (label->text() == QString::fromLatin1(head)) heads.push_back(label);
      }
    }
    ASSERT_EQ(heads.size(), 4u);
    for (std::size_t h = 0; h + 1 < heads.size(); ++h) {
      // The head's text ends at its x plus the pixel width of its letters; e.g. a head at x 100
      // that is 30 pixels wide ends at 130, so the next head must start at 134 or later.
      const int end = heads[h]->x() + heads[h]->fontMetrics().horizontalAdvance(heads[h]->text());
      EXPECT_TRUE(ShowsWhole(*heads[h])) << heads[h]->text().toStdString();
      EXPECT_GE(heads[h + 1]->x() - end, 4) << heads[h]->text().toStdString() << " touches the next head";
    }
    buy.done(0);
  });
  screens.OpenTransfer();
  FinishScreenWaits();
}

TEST_F(EnglishScreensTest, MatchWindowItsDialogsAndTheSplashShowTheirEnglishWhole) {
  const EnglishScreens english;
  game = NewGameState(20, 7);
  ScreenSet screens(*game, switches, sound, folder.Path(), nullptr);
  // The match window is taken from the screen set and checked without being shown, so no wait is
  // needed here.
  TfmVisual2& window = screens.MatchWindow();
  const LinkLabel* statistics = window.StatisticsLink();
  const LinkLabel* substitutions = window.SubstitutionsLink();
  EXPECT_EQ(statistics->text().toStdString(), "Statistics");
  EXPECT_EQ(substitutions->text().toStdString(), "Substitutions");
  // The two links, shown once the match runs, stand apart inside the window.
  EXPECT_TRUE(ShowsWhole(*statistics) && ShowsWhole(*substitutions));
  // The statistics link must end to the left of where the substitutions link begins, so the two
  // never share a column.
  EXPECT_LT(statistics->geometry().right(), substitutions->geometry().left());
  EXPECT_TRUE(window.rect().contains(substitutions->geometry()));

  EXPECT_EQ(screens.MatchStatistics().windowTitle().toStdString(), "Statistics");
  EXPECT_EQ(screens.MatchStatistics().TacticButton()->text().toStdString(), "Tactics");
  TfmSplash splash;
  // The statistics and substitution dialogs and the splash are checked for cut texts and misplaced
  // links without being opened.
  const std::vector<const QWidget*> windows = {&window, &screens.MatchStatistics(), &screens.Substitution(), &splash};
  for (const QWidget* shown : windows) {
    EXPECT_EQ(CutTexts(*shown), std::vector<std::string>{}) << shown->metaObject()->className();
    EXPECT_EQ(MisplacedLinks(*shown), std::vector<std::string>{}) << shown->metaObject()->className();
  }
}

TEST_F(EnglishScreensTest, TheSplashAndTheAboutBoxNameTheGameFcTurvelWithoutQuotationMarks) {
  const EnglishScreens english;
  // TestContext supplies the context that the about box is built with.
  TestContext screens(*game);
  TfmSplash splash;
  TfmAbout about(screens.context);
  for (const QWidget* shown : std::vector<const QWidget*>{&splash, &about}) {
    QStringList texts;
    for (const QLabel* label : shown->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("FC Turvel"))) << texts.join(" | ").toStdString();
    // All label texts are joined, so a quotation mark in any one label fails the check.
    EXPECT_FALSE(texts.join(' ').contains(QLatin1Char('"'))) << texts.join(" | ").toStdString();
  }
}

}  // namespace
}  // namespace turvel
