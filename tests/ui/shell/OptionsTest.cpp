// The options screen, the club choice, the save/load screen and the message
// screen, driven through the main menu that owns them.
#include "shell/uOptions.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <fstream>

#include "AccessibleTree.h"
#include "FakeSound.h"
#include "Minimise.h"
#include "ModalDriver.h"
#include "ShownWhole.h"
#include "StateFixtures.h"
#include "TempDir.h"
#include "data/LeagueData.h"
#include "data/SaveSlots.h"
#include "data/World.h"
#include "data/uSaveLoad.h"
#include "season/uError.h"
#include "shell/Settings.h"
#include "shell/uSelectTeam.h"
#include "menu/uTurvel.h"
#include "widgets/Announcer.h"
#include "widgets/ColorButton.h"
#include "widgets/ConfirmScreen.h"
#include "widgets/PictureButton.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"

namespace turvel {
namespace {

// Builds the whole main menu over a fresh temporary folder, so the settings file, the Worlds
// folder and the Saves folder each test touches start empty. The options screen is taken from the
// menu's own screens, so tests inspect the instance the menu opens.
class OptionsTest : public testing::Test {
 protected:
  // Clears whatever building the menu recorded, so each test's expected sounds begin with the main
  // menu button's click.
  OptionsTest() { sound.Calls.clear(); }

  /// Presses an item of the options screen while it runs modally, then `after`.
  void PressItem(TfmOptions::Item item) { QTest::mousePress(options.ItemLink(item), Qt::LeftButton); }
  /// Opens the options screen by the main menu's button, runs `act` in it,
  /// and closes it with "X" unless `act` closed it.
  void RunOptions(const std::function<void(TfmOptions&)>& act) {
    // The handler is registered before the click because the click runs the screen modally and
    // returns only once it has closed; "X" is clicked only when act left the screen visible.
    WhenShown<TfmOptions>([act](TfmOptions& shown) {
      act(shown);
      if (shown.isVisible()) QTest::mouseClick(shown.CloseButton(), Qt::LeftButton);
    });
    menu.ButtonAt(TfmTurvel::kOptions)->click();
  }

  TempDir folder;
  std::unique_ptr<GameState> game = ZeroState();
  Switches switches;
  FakeSound sound;
  // The sound device is present here; the sound-device test turns it off on the switches before
  // opening the screen.
  TfmTurvel menu{*game, switches, sound, /*soundDevicePresent=*/true, folder.Path()};
  TfmOptions& options = menu.Screens().Options();
};

TEST_F(OptionsTest, ItemsTextsAndColours) {
  RunOptions([&](TfmOptions& shown) {
    const char* texts[] = {"Загрузить игру", "Сохранить игру", "Новая игра", "О программе",
                           "Анимация матчей", "Звук.эффекты", "Фоновая музыка"};
    // Items 1 to 7 of TfmOptions::Item are taken in order and matched against the seven texts, all
    // blue before the mouse comes near.
    for (int i = 0; i < 7; ++i) {
      LinkLabel* link = shown.ItemLink(static_cast<TfmOptions::Item>(i + 1));
      EXPECT_EQ(link->text(), QString::fromUtf8(texts[i]));
      EXPECT_EQ(link->TextColor(), kLinkBlue);
    }
    QTest::mouseMove(shown.ItemLink(TfmOptions::kAbout));
    EXPECT_EQ(shown.ItemLink(TfmOptions::kAbout)->TextColor(), kLinkRed);
    QTest::mouseMove(shown.ItemLink(TfmOptions::kMusic));  // straight onto another item
    EXPECT_EQ(shown.ItemLink(TfmOptions::kAbout)->TextColor(), kLinkBlue);
    EXPECT_EQ(shown.ItemLink(TfmOptions::kMusic)->TextColor(), kLinkRed);
    // A point on the screen's background, away from every item, so no link should stay red.
    QTest::mouseMove(&shown, {300, 20});  // the background
    EXPECT_EQ(shown.ItemLink(TfmOptions::kMusic)->TextColor(), kLinkBlue);
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("Настройка игры"));
  });
}

TEST_F(OptionsTest, SwitchesToggleShowStruckOutWhenOffAndAreWrittenOnClose) {
  // With no settings file, animation starts off and sound starts on, so one press of each flips
  // both.
  ASSERT_EQ(switches.AnimationOn, 0);
  ASSERT_EQ(switches.SoundOn, 1);  // no settings file: sound and music on
  RunOptions([&](TfmOptions& shown) {
    EXPECT_TRUE(shown.ItemLink(TfmOptions::kAnimation)->font().strikeOut());
    EXPECT_FALSE(shown.ItemLink(TfmOptions::kSound)->font().strikeOut());
    EXPECT_TRUE(shown.ItemLink(TfmOptions::kSound)->font().bold());
    PressItem(TfmOptions::kAnimation);
    PressItem(TfmOptions::kSound);
    EXPECT_EQ(switches.AnimationOn, 1);
    EXPECT_EQ(switches.SoundOn, 0);
    EXPECT_FALSE(shown.ItemLink(TfmOptions::kAnimation)->font().strikeOut());
    EXPECT_TRUE(shown.ItemLink(TfmOptions::kSound)->font().strikeOut());
    // Each press says the new state; a switch reads its state after its name.
    EXPECT_EQ(Announcer::Of(&shown).Said(),
              (QStringList{QStringLiteral("Анимация матчей: включено"), QStringLiteral("Звук.эффекты: выключено")}));
    QAccessibleInterface* music = QAccessible::queryAccessibleInterface(shown.ItemLink(TfmOptions::kMusic));
    EXPECT_EQ(music->text(QAccessible::Description), QStringLiteral("включено"));
  });
  // The main menu's button clicks first, then each switch and "X".
  EXPECT_EQ(sound.Calls,
            (QStringList{"PlaySound Click", "PlaySound Inverse", "PlaySound Inverse", "PlaySound Click"}));
  // Read after RunOptions returns, so it proves the toggled switches reached the file when the
  // screen closed; music, never pressed, stays 1.
  const Switches written = ReadSettings(SettingsPath(folder.Path()), true);
  EXPECT_EQ(written.AnimationOn, 1);
  EXPECT_EQ(written.SoundOn, 0);
  EXPECT_EQ(written.MusicOn, 1);
}

TEST_F(OptionsTest, ASettingsFileThatIsALinkIsNotWrittenThroughAndTheSwitchesHoldForTheSession) {
  // The settings path is made a symbolic link to another file. Pressing a switch still changes it
  // in memory, but closing must leave the link in place, keep the linked file's text, and explain
  // on stderr.
  const auto victim = folder.Path() / "victim.txt";
  std::ofstream(victim) << "victim";
  std::filesystem::create_symlink(victim, SettingsPath(folder.Path()));
  // The explanation goes to stderr, so it is captured around the whole run and searched for the
  // link's path.
  testing::internal::CaptureStderr();
  RunOptions([&](TfmOptions&) { PressItem(TfmOptions::kAnimation); });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(switches.AnimationOn, 1);
  EXPECT_TRUE(std::filesystem::is_symlink(SettingsPath(folder.Path())));
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "victim");
  EXPECT_NE(said.find("the switches hold for this session only: " + SettingsPath(folder.Path()).string() +
                      " is a symbolic link"),
            std::string::npos)
      << said;
}

TEST_F(OptionsTest, TheLanguageItemChoosesTheNextStartsLanguageSaysSoInBothAndIsKept) {
  RunOptions([&](TfmOptions& shown) {
    LinkLabel* language = shown.ItemLink(TfmOptions::kLanguage);
    // Pressing flips the item from Russian to English, shows a note in both languages, and gives
    // the item that note as its accessible description; the layout checks confirm the longer text
    // is neither cut nor misplaced.
    EXPECT_EQ(language->text(), QStringLiteral("Язык: русский"));
    EXPECT_FALSE(shown.LanguageNote()->isVisible());
    PressItem(TfmOptions::kLanguage);
    EXPECT_EQ(language->text(), QStringLiteral("Язык: English"));
    EXPECT_TRUE(shown.LanguageNote()->isVisible());
    EXPECT_TRUE(shown.LanguageNote()->text().contains(QStringLiteral("при следующем запуске")));
    EXPECT_TRUE(shown.LanguageNote()->text().contains(QStringLiteral("at the next start")));
    EXPECT_EQ(language->accessibleDescription(), shown.LanguageNote()->text());
    EXPECT_EQ(CutTexts(shown), std::vector<std::string>{});
    EXPECT_EQ(MisplacedLinks(shown), std::vector<std::string>{});
  });
  EXPECT_EQ(sound.Calls, (QStringList{"PlaySound Click", "PlaySound Inverse", "PlaySound Click"}));
  // The choice is read from the settings file, so it is kept for the next start rather than
  // applied now.
  EXPECT_EQ(ReadSettingsFile(SettingsPath(folder.Path()), true).Kept.ScreenLanguage, Language::kEnglish);

  // Back to the language spoken now: the note goes, the choice is kept as Russian.
  RunOptions([&](TfmOptions& shown) {
    // The second run starts from the stored English choice; one more press returns to Russian,
    // hides the note and stores Russian.
    EXPECT_EQ(shown.ItemLink(TfmOptions::kLanguage)->text(), QStringLiteral("Язык: English"));
    PressItem(TfmOptions::kLanguage);
    EXPECT_FALSE(shown.LanguageNote()->isVisible());
  });
  EXPECT_EQ(ReadSettingsFile(SettingsPath(folder.Path()), true).Kept.ScreenLanguage, Language::kRussian);
}

TEST_F(OptionsTest, TheWorldItemCyclesThroughTheWorldsFolderAndNewGamesStartInTheChosenWorld) {
  // Five entries: a folder, a valid b.txt, a file holding only a header line, a dotted hidden
  // file, and a 200-character name. The cycle seen is built-in, a broken.txt, b.txt, then the long
  // name, so the folder and the dotted file are passed over and files follow name order.
  const auto worlds = folder.Path() / "Worlds";
  std::filesystem::create_directories(worlds / "a folder");
  World renamed = BuiltInWorld(NameLetters::kCyrillic);
  // Clubs is indexed from zero, so index 19 is the club read back by ClubNames(20) after the new
  // game.
  renamed.Clubs[19] = "Длинноимённый «Клуб» (Город)";
  std::ofstream(worlds / "b.txt") << WorldText(renamed);
  std::ofstream(worlds / "a broken.txt") << "kind\tname\n";
  std::ofstream(worlds / ".hidden") << WorldText(renamed);
  const std::string world = std::string(200, 'w') + ".txt";  // cut on the screen, whole for the screen reader
  std::ofstream(worlds / world) << WorldText(renamed);

  std::vector<QString> shownNames;
  RunOptions([&](TfmOptions& shown) {
    LinkLabel* link = shown.ItemLink(TfmOptions::kWorld);
    shownNames.push_back(link->text());
    // The broken file opens a message; answering it is arranged before the press so the modal
    // message does not stall the test.
    WhenShown<TfmError>([](TfmError& message) { message.done(0); });
    PressItem(TfmOptions::kWorld);  // "a broken.txt": the message, and new games in the built-in world
    FinishScreenWaits();
    shownNames.push_back(link->text());
    // A world file that failed to load leaves new games in the built-in world.
    EXPECT_EQ(NewGameWorld(), nullptr);
    PressItem(TfmOptions::kWorld);
    shownNames.push_back(link->text());
    EXPECT_NE(NewGameWorld(), nullptr);
    PressItem(TfmOptions::kWorld);
    shownNames.push_back(link->accessibleName());
    EXPECT_EQ(MisplacedLinks(shown), std::vector<std::string>{});
    // The link's right edge stays left of the animation item, so the long name is cut on screen
    // while accessibleName, read above, keeps it whole.
    EXPECT_LT(link->geometry().right(), shown.ItemLink(TfmOptions::kAnimation)->x());
    // Starting a new game here is what puts the renamed club 20 into play, as checked after the
    // run.
    PressItem(TfmOptions::kNewGame);
  });
  EXPECT_EQ(shownNames, (std::vector<QString>{QStringLiteral("Мир: встроенный"), QStringLiteral("Мир: a broken.txt"),
                                              QStringLiteral("Мир: b.txt"), QStringLiteral("Мир: ") + QString::fromStdString(world)}));
  EXPECT_EQ(ClubNames(20), "Длинноимённый «Клуб» (Город)");
  EXPECT_EQ(ReadSettingsFile(SettingsPath(folder.Path()), true).Kept.WorldName, world);

  // After the last file the built-in world again.
  RunOptions([&](TfmOptions& shown) {
    PressItem(TfmOptions::kWorld);
    EXPECT_EQ(shown.ItemLink(TfmOptions::kWorld)->text(), QStringLiteral("Мир: встроенный"));
    EXPECT_EQ(NewGameWorld(), nullptr);
  });
  // Going past the last file back to the built-in world stores an empty world name.
  EXPECT_EQ(ReadSettingsFile(SettingsPath(folder.Path()), true).Kept.WorldName, "");
  // Resets the current world so later tests start in the built-in one.
  SetCurrentWorld(nullptr);
}

TEST_F(OptionsTest, WithoutASoundDeviceTheSoundItemsAreDisabledAndStayOff) {
  switches.SoundDevicePresent = 0;
  switches.SoundOn = switches.MusicOn = 0;
  // Both sound items are disabled and struck out, so nothing can turn them on; the switches still
  // read 0 after the screen closes.
  RunOptions([&](TfmOptions& shown) {
    EXPECT_FALSE(shown.ItemLink(TfmOptions::kSound)->isEnabled());
    EXPECT_FALSE(shown.ItemLink(TfmOptions::kMusic)->isEnabled());
    EXPECT_TRUE(shown.ItemLink(TfmOptions::kSound)->font().strikeOut());
  });
  EXPECT_EQ(switches.SoundOn, 0);
  EXPECT_EQ(switches.MusicOn, 0);
}

TEST_F(OptionsTest, SavingIsOfferedOnRoundsOneTenTwentyThirtyAndThirtyOne) {
  // Each of the 31 rounds opens the screen afresh; only rounds 1, 10, 20, 30 and 31 enable saving,
  // so round 11, for example, does not.
  for (int round = 1; round <= 31; ++round) {
    game->CurrentRound = static_cast<std::uint8_t>(round);
    const bool offered = round == 1 || round == 10 || round == 20 || round == 30 || round == 31;
    RunOptions([&](TfmOptions& shown) { EXPECT_EQ(shown.ItemLink(TfmOptions::kSave)->isEnabled(), offered) << round; });
  }
}

TEST_F(OptionsTest, NewGameIconAnimatesAndHidesForGoodAfterANewGame) {
  RunOptions([](TfmOptions& shown) {
    EXPECT_TRUE(shown.NewGameIcon()->isVisible());
    EXPECT_TRUE(shown.IconTimer().isActive());
    EXPECT_EQ(shown.IconTimer().interval(), 120);
    std::vector<int> frames;
    for (int i = 0; i < 10; ++i) {
      shown.AdvanceIcon();
      frames.push_back(shown.IconFrame());
    }
    // Ten steps from frame 0 give 1 to 8, then 0 and 1, so the icon cycles through nine frames and
    // wraps after 8.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
  });
  // Slot 20's tactic is set to storm so the new game can be seen to reset it to defence while
  // putting the user on slot 20.
  game->Tactic[20] = kTacticStorm;
  game->CurrentRound = 1;
  RunOptions([this](TfmOptions&) { PressItem(TfmOptions::kNewGame); });
  EXPECT_EQ(game->UserTeam, 20);
  EXPECT_EQ(game->Tactic[20], kTacticDefence);
  EXPECT_EQ(menu.ShownPicture(), 1);
  // After that new game the icon stays hidden and its timer stopped when the screen opens again.
  RunOptions([](TfmOptions& shown) {
    EXPECT_FALSE(shown.NewGameIcon()->isVisible());
    EXPECT_FALSE(shown.IconTimer().isActive());
  });
}

TEST_F(OptionsTest, ANewGameAsksFirstWhenTheRunningGameHasUnsavedWeeks) {
  // At round 12 with nothing saved, a new game asks first. Of the four answers, only clicking Да
  // replaces the game, seen as CurrentRound back at 1.
  game->CurrentRound = 12;
  game->SeasonYear = kFirstSeasonYear;
  struct Answer {
    const char* how;
    std::function<void(ConfirmScreen&)> answer;
    bool replaced;
  } answers[] = {
      {"Нет clicked", [](ConfirmScreen& q) { QTest::mouseClick(q.NoButton(), Qt::LeftButton); }, false},
      {"Enter on the focused default", [](ConfirmScreen& q) { QTest::keyClick(q.focusWidget(), Qt::Key_Return); }, false},
      {"Escape", [](ConfirmScreen& q) { QTest::keyClick(&q, Qt::Key_Escape); }, false},
      {"Да clicked", [](ConfirmScreen& q) { QTest::mouseClick(q.YesButton(), Qt::LeftButton); }, true},
  };
  // Each pass opens the options screen again; the three answers that keep the game leave round 12
  // for the next pass.
  for (const Answer& a : answers) {
    RunOptions([&](TfmOptions&) {
      WhenShown<ConfirmScreen>([&](ConfirmScreen& question) {
        EXPECT_EQ(question.Question(), QStringLiteral("Начать новую игру? Несохранённая игра будет потеряна."));
        EXPECT_TRUE(TreeTexts(&question).contains(QStringLiteral("Начать новую игру?"))) << "read as it opens";
        EXPECT_EQ(question.focusWidget(), question.NoButton()) << "Нет is the default";
        a.answer(question);
      });
      PressItem(TfmOptions::kNewGame);
    });
    EXPECT_EQ(game->CurrentRound == 1, a.replaced) << a.how;
  }
  // A game no week of which is unsaved is replaced without a question
  // (an unexpected question would fail the test).
  game->CurrentRound = 12;
  ASSERT_EQ(SaveGame(*game, folder.Path(), 4, "Полсезона"), kMessageNone);
  RunOptions([this](TfmOptions&) { PressItem(TfmOptions::kNewGame); });
  EXPECT_EQ(game->CurrentRound, 1);
}

TEST_F(OptionsTest, IconHidesOncePastRoundOne) {
  game->CurrentRound = 2;
  RunOptions([](TfmOptions& shown) { EXPECT_FALSE(shown.NewGameIcon()->isVisible()); });
  game->CurrentRound = 1;
  RunOptions([](TfmOptions& shown) { EXPECT_FALSE(shown.NewGameIcon()->isVisible()); });
}

TEST_F(OptionsTest, ClubChoiceKeepsTheSlotsTacticAndIgnoresTakeWithoutAChoice) {
  game->Tactic[5] = kTacticFortress;
  // A byte copy of the whole state lets memcmp prove the refused Take changed nothing.
  const GameState before = *game;
  RunOptions([&](TfmOptions& shown) {
    WhenShown<TfmSelectTeam>([this, &before](TfmSelectTeam& choice) {
      // The 32 clubs sit in a grid, so rows times columns is compared rather than rows alone.
      EXPECT_EQ(choice.ClubList()->Model().rowCount() * choice.ClubList()->Model().columnCount(), 32);
      EXPECT_EQ(choice.ClubCell(20).data().toString(), QStringLiteral("Ураган (Тверь)"));
      QTest::mousePress(choice.TakeLink(), Qt::LeftButton);  // nothing chosen yet
      EXPECT_TRUE(choice.isVisible());
      EXPECT_EQ(std::memcmp(&*game, &before, sizeof(GameState)), 0);
      const QModelIndex fifth = choice.ClubCell(5);
      // Clicking the centre of the club's cell in the viewport chooses club 5 as a user would.
      QTest::mouseClick(choice.ClubList()->viewport(), Qt::LeftButton, {},
                        choice.ClubList()->CellRect(fifth.row(), fifth.column()).center());
      QTest::mousePress(choice.TakeLink(), Qt::LeftButton);
    });
    QTest::mouseClick(shown.NewGameIcon(), Qt::LeftButton);
    EXPECT_FALSE(shown.NewGameIcon()->isVisible());
  });
  EXPECT_EQ(game->UserTeam, 5);
  // Unlike a new game, which resets slot 20's tactic to defence, choosing a club keeps the tactic
  // it already had.
  EXPECT_EQ(game->Tactic[5], kTacticFortress);
  EXPECT_EQ(game->HomeClubChosen, 0);
  EXPECT_EQ(menu.ShownPicture(), 2);
  EXPECT_TRUE(sound.Calls.contains("PlaySound Inverse"));
}

TEST_F(OptionsTest, SaveIntoASlotThenLoadItBack) {
  // Cash is the marker: 12345 is saved into slot 2, set to 1, and reads 12345 again only if the
  // load brought the slot back.
  game->Cash = 12345;
  RunOptions([this](TfmOptions&) {
    WhenShown<TfmSaveLoad>([](TfmSaveLoad& saveScreen) {
      EXPECT_EQ(saveScreen.Heading(), QStringLiteral("Сохранение игры"));
      // All six title fields stay disabled until their slot's button is clicked; then only that
      // slot's field becomes editable.
      for (int n = 1; n <= 6; ++n) EXPECT_FALSE(saveScreen.TitleEdit(n)->isEnabled());
      QTest::mouseClick(saveScreen.SlotButton(2), Qt::LeftButton);
      EXPECT_TRUE(saveScreen.TitleEdit(2)->isEnabled());
      EXPECT_FALSE(saveScreen.TitleEdit(1)->isEnabled());
      saveScreen.TitleEdit(2)->setText(QStringLiteral("Кубковый поход"));
      // Return in the title field saves, writing Saves/2.sav under the menu's folder as checked
      // below.
      QTest::keyClick(saveScreen.TitleEdit(2), Qt::Key_Return);
    });
    PressItem(TfmOptions::kSave);
  });
  EXPECT_TRUE(sound.Calls.contains("PlaySound Save"));
  ASSERT_TRUE(std::filesystem::exists(folder.Path() / "Saves" / "2.sav"));
  EXPECT_EQ(Announcer::Of(&options).LastSaid(), QStringLiteral("Игра сохранена"));

  game->Cash = 1;
  game->HomeClubChosen = 0;
  RunOptions([this](TfmOptions& shown) {
    EXPECT_FALSE(shown.NewGameIcon()->isVisible());  // hidden for good by the save
    WhenShown<TfmSaveLoad>([](TfmSaveLoad& saveScreen) {
      EXPECT_EQ(saveScreen.Heading(), QStringLiteral("Загрузка игры"));
      EXPECT_EQ(saveScreen.TitleEdit(2)->text(), QStringLiteral("Кубковый поход"));
      EXPECT_FALSE(saveScreen.SavedAtText(2).isEmpty());
      EXPECT_TRUE(saveScreen.TitleEdit(1)->text().isEmpty());
      // Each slot button says what its slot holds, and the screen says it of all six as it opens.
      const QString second = QStringLiteral("Кубковый поход, %1").arg(saveScreen.SavedAtText(2));
      EXPECT_EQ(saveScreen.SlotButton(1)->accessibleDescription(), QStringLiteral("пусто"));
      EXPECT_EQ(saveScreen.SlotButton(2)->accessibleDescription(), second);
      EXPECT_TRUE(saveScreen.accessibleDescription().startsWith(
          QStringLiteral("Загрузка игры. Ячейка 1: пусто. Ячейка 2: %1. Ячейка 3: пусто").arg(second)))
          << saveScreen.accessibleDescription().toStdString();
      QTest::mouseClick(saveScreen.SlotButton(2), Qt::LeftButton);
    });
    PressItem(TfmOptions::kLoad);
  });
  EXPECT_TRUE(sound.Calls.contains("PlaySound Load"));
  EXPECT_EQ(Announcer::Of(&options).LastSaid(), QStringLiteral("Игра загружена"));
  EXPECT_EQ(game->Cash, 12345);
  EXPECT_EQ(menu.ShownPicture(), 1);  // the loaded game was started with slot 20
}

TEST_F(OptionsTest, LoadingAnEmptySlotShowsMessageTenAndKeepsTheGame) {
  // Slot 4 was never written, so loading it fails with the error window, and memcmp checks the
  // game is unchanged byte for byte.
  const GameState before = *game;
  RunOptions([this](TfmOptions&) {
    WhenShown<TfmSaveLoad>([](TfmSaveLoad& saveScreen) {
      WhenShown<TfmError>([](TfmError& message) {
        EXPECT_EQ(message.Title(), QStringLiteral("Ошибка"));
        EXPECT_EQ(message.Line(1), QStringLiteral("Невозможно загрузить игру."));
        QTest::mouseClick(message.CloseButton(), Qt::LeftButton);
      });
      QTest::mouseClick(saveScreen.SlotButton(4), Qt::LeftButton);
      EXPECT_TRUE(saveScreen.isVisible());  // a failed attempt leaves the screen open
      QTest::mouseClick(saveScreen.CloseButton(), Qt::LeftButton);
    });
    PressItem(TfmOptions::kLoad);
  });
  EXPECT_EQ(std::memcmp(&*game, &before, sizeof(GameState)), 0);
  RunOptions([](TfmOptions& shown) { EXPECT_FALSE(shown.NewGameIcon()->isVisible()); });  // any load hides it
}

TEST_F(OptionsTest, MessageScreenShowsEventsWithPictureAndMusic) {
  TfmError& message = menu.Screens().Message();
  struct Case {
    int code;
    const char* title;
    const char* line1;
    bool picture;
    const char* music;
  };
  const Case cases[] = {
      {104, "Сообщение", "Ура! ФК \"Ураган\" -", true, "PlayMusic MWIN"},
      {103, "Сообщение", "Кончилась наличность!", false, "PlayMusic MGOVER"},
      {7, "Ошибка", "Команда уже полностью", false, nullptr},
      {99, "Ошибка", "", false, nullptr},
  };
  for (const Case& c : cases) {
    sound.Calls.clear();
    WhenShown<TfmError>([&c](TfmError& shown) {
      EXPECT_EQ(shown.Title(), QString::fromUtf8(c.title)) << c.code;
      EXPECT_EQ(shown.Line(1), QString::fromUtf8(c.line1)) << c.code;
      EXPECT_EQ(shown.PictureShown(), c.picture) << c.code;
      QTest::mouseClick(shown.CloseButton(), Qt::LeftButton);
    });
    message.ShowMessage(c.code);
    QStringList expected;
    if (c.music) expected << c.music;
    expected << "PlaySound Click" << "StopMusic";
    EXPECT_EQ(sound.Calls, expected) << c.code;
    // Checked after closing, so the picture shown for 104 does not carry over into the next
    // message.
    EXPECT_FALSE(message.PictureShown());  // the next message shows no picture
  }
}

TEST_F(OptionsTest, ClubChoiceShowsEveryClubWholeWithNothingLookingChosen) {
  RunOptions([&](TfmOptions& shown) {
    WhenShown<TfmSelectTeam>([](TfmSelectTeam& choice) {
      GameTable* list = choice.ClubList();
      const auto placeOf = [&](int club) {
        const QModelIndex cell = choice.ClubCell(club);
        return list->CellRect(cell.row(), cell.column());
      };
      const QRect inSight = list->viewport()->rect();
      // Every one of the 32 cells must lie inside the viewport with its full name. Together with
      // no scroll bars, no focus, no current index and chosen club 0, nothing looks chosen when
      // the screen opens.
      for (int club = 1; club <= 32; ++club) {
        EXPECT_TRUE(inSight.contains(placeOf(club))) << club;
        EXPECT_EQ(choice.ClubCell(club).data().toString(), ToQString(ClubNames(club))) << club;
      }
      EXPECT_EQ(CutTexts(choice), std::vector<std::string>{});
      EXPECT_TRUE(choice.rect().contains(list->geometry()));
      EXPECT_FALSE(list->verticalScrollBar()->isVisible());
      EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(list->hasFocus());
      EXPECT_FALSE(list->currentIndex().isValid());
      EXPECT_EQ(choice.ChosenClub(), 0);
      // "Взять" turns red under the mouse and blue again over the list.
      QTest::mouseMove(choice.TakeLink(), {5, 5});
      EXPECT_EQ(choice.TakeLink()->TextColor(), kLinkRed);
      QTest::mouseMove(list->viewport(), placeOf(21).center());
      EXPECT_EQ(choice.TakeLink()->TextColor(), kLinkBlue);
      // The last club can be chosen with the mouse, and minimising keeps the choice.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, placeOf(32).center());
      // Minimising must not drop the choice; a single selected index shows that one cell, not a
      // whole row, is chosen.
      MinimiseAndRestore(choice);
      EXPECT_EQ(choice.ChosenClub(), 32);
      EXPECT_EQ(list->selectionModel()->selectedIndexes().size(), 1) << "one club chosen, not its row";
      QTest::mousePress(choice.TakeLink(), Qt::LeftButton);
    });
    QTest::mouseClick(shown.NewGameIcon(), Qt::LeftButton);
  });
  EXPECT_EQ(game->UserTeam, 32);
}

// A save refused for a folder planted at the slot's name says why in the
// message window, visibly and in its description, in the game's words; a
// load of a missing slot says so too.
TEST_F(OptionsTest, AFailedSaveOrLoadSaysWhyInTheMessage) {
  // A directory at Saves/3.sav makes the save into slot 3 fail, and it must survive the failed
  // attempt.
  std::filesystem::create_directories(folder.Path() / "Saves" / "3.sav");
  QString line2;
  QString description;
  // Stores the second line and the description, then closes the message, so both can be checked
  // once the modal screens have returned.
  auto readMessage = [&line2, &description](TfmError& message) {
    line2 = message.Line(2);
    description = message.accessibleDescription();
    QTest::mouseClick(message.CloseButton(), Qt::LeftButton);
  };
  RunOptions([&](TfmOptions&) {
    WhenShown<TfmSaveLoad>([&](TfmSaveLoad& saveScreen) {
      WhenShown<TfmError>(readMessage);
      QTest::mouseClick(saveScreen.SlotButton(3), Qt::LeftButton);
      saveScreen.TitleEdit(3)->setText(QStringLiteral("Не выйдет"));
      QTest::keyClick(saveScreen.TitleEdit(3), Qt::Key_Return);
      // The save screen is closed explicitly after the failed save.
      QTest::mouseClick(saveScreen.CloseButton(), Qt::LeftButton);
    });
    PressItem(TfmOptions::kSave);
  });
  EXPECT_EQ(line2, QStringLiteral("На месте файла игры папка."));
  EXPECT_EQ(description, QStringLiteral("Ошибка Невозможно сохранить игру. На месте файла игры папка."));
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "Saves" / "3.sav"));

  RunOptions([&](TfmOptions&) {
    WhenShown<TfmSaveLoad>([&](TfmSaveLoad& saveScreen) {
      WhenShown<TfmError>(readMessage);
      // Slot 5 has no file, which yields the missing-file line.
      QTest::mouseClick(saveScreen.SlotButton(5), Qt::LeftButton);
      QTest::mouseClick(saveScreen.CloseButton(), Qt::LeftButton);
    });
    PressItem(TfmOptions::kLoad);
  });
  EXPECT_EQ(line2, QStringLiteral("Файла игры нет."));
}

TEST_F(OptionsTest, ASavedTitleIsSelectedSoTypingReplacesItAndArrowsEditIt) {
  // Both slots are saved with a fixed time stamp so their saved-at texts do not depend on the
  // clock.
  ASSERT_EQ(SaveGame(*game, folder.Path(), 1, "Master Of Universe", "01.01.2026  10:00:00"), kMessageNone);
  ASSERT_EQ(SaveGame(*game, folder.Path(), 2, "Old", "01.01.2026  10:00:00"), kMessageNone);
  RunOptions([this](TfmOptions&) {
    WhenShown<TfmSaveLoad>([](TfmSaveLoad& saveScreen) {
      // Clicking a saved slot selects its whole title: typing "Season" replaces it in slot 1,
      // while in slot 2 End drops the selection so " 2" is appended.
      QTest::mouseClick(saveScreen.SlotButton(1), Qt::LeftButton);
      QTest::keyClicks(saveScreen.TitleEdit(1), QStringLiteral("Season"));
      EXPECT_EQ(saveScreen.TitleEdit(1)->text(), QStringLiteral("Season"));
      QTest::mouseClick(saveScreen.SlotButton(2), Qt::LeftButton);
      QTest::keyClick(saveScreen.TitleEdit(2), Qt::Key_End);
      QTest::keyClicks(saveScreen.TitleEdit(2), QStringLiteral(" 2"));
      EXPECT_EQ(saveScreen.TitleEdit(2)->text(), QStringLiteral("Old 2"));
      // Minimised and restored, the screen keeps the title being typed.
      MinimiseAndRestore(saveScreen);
      EXPECT_TRUE(saveScreen.TitleEdit(2)->isEnabled());
      EXPECT_EQ(saveScreen.TitleEdit(2)->text(), QStringLiteral("Old 2"));
      QTest::keyClick(saveScreen.TitleEdit(2), Qt::Key_Return);
    });
    PressItem(TfmOptions::kSave);
  });
  // ListSaveSlots is indexed from zero, so index 1 is slot 2.
  EXPECT_EQ(ListSaveSlots(folder.Path())[1]->SaveName, "Old 2");
}

TEST_F(OptionsTest, MinimisedAndRestoredTheOptionsScreenChangesNothing) {
  const GameState before = *game;
  RunOptions([](TfmOptions& shown) { MinimiseAndRestore(shown); });
  EXPECT_EQ(std::memcmp(&*game, &before, sizeof(GameState)), 0);
  // Minimising and restoring adds no sound of its own, so only the two clicks are heard.
  EXPECT_EQ(sound.Calls, (QStringList{"PlaySound Click", "PlaySound Click"}));  // the menu's button, then "X"
}

}  // namespace
}  // namespace turvel
