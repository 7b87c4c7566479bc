// The message screen's texts and the effects of the event codes.
#include <gtest/gtest.h>

#include <cstring>

#include "SeasonFixtures.h"
#include "season/Messages.h"

namespace turvel {
namespace {

// For each fixed code the title, both text lines, picture flag and music must match, and the state
// must be byte-for-byte as before the call. Only codes 104 and 106 put the user's club name into
// their text, inside quotes.
TEST(OpenMessage, FixedTexts) {
  auto state = EmptyWorld(/*user*/ 3);
  const std::string name = SlotShortName(*state, 3);
  struct Case {
    int code;
    const char* title;
    std::string one, two;
    bool picture;
    const char* music;
  };
  const Case cases[] = {
      {1, "Ошибка", "Нет основного состава.", "", false, ""},
      {2, "Ошибка", "Нет вратаря в основном", "составе.", false, ""},
      {3, "Ошибка", "В основном составе должно", "быть не более одного вратаря.", false, ""},
      {4, "Ошибка", "Вратарь должен иметь", "первый номер.", false, ""},
      {5, "Ошибка", "Нельзя продать вратаря.", "", false, ""},
      {6, "Ошибка", "Нет денег для покупки", "футболиста.", false, ""},
      {7, "Ошибка", "Команда уже полностью", "укомплектована. ", false, ""},
      {8, "Ошибка", "В основном составе находится", "больной футболист.", false, ""},
      {9, "Ошибка", "Нет запасных игроков.", "", false, ""},
      {10, "Ошибка", "Невозможно загрузить игру.", "", false, ""},
      {11, "Ошибка", "Невозможно сохранить игру.", "", false, ""},
      {20, "Ошибка", "Лимит продаж исчерпан.", "", false, ""},
      {21, "Ошибка", "Выберите футболиста", "", false, ""},
      {22, "Ошибка", "Выберите одного футболиста", "", false, ""},
      {23, "Ошибка", "Нет денег!", "", false, ""},
      {99, "Ошибка", "", "", false, ""},
      {100, "Сообщение", "", "", false, ""},
      {103, "Сообщение", "Кончилась наличность!", "Вы УВОЛЕНЫ!", false, "MGOVER"},
      {104, "Сообщение", "Ура! ФК \"" + name + "\" -", "ЧЕМПИОН!  Вы сделали это!", true, "MWIN"},
      {105, "Сообщение", "Команда заняла последнее место", "в Первой лиге.  Вы УВОЛЕНЫ!", false, "MGOVER"},
      {106, "Сообщение", "Ура! ФК \"" + name + "\"", "выиграл Кубок России!", true, "MWIN"},
      {109, "Сообщение", "В команду пришел новый тренер.", "Игра закончена...", false, "MGOVER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A full copy taken before the call; the memcmp below then catches a write to any field.
    const GameState before = *state;
    // An empty script is the random source here, so none of these codes is expected to draw.
    ScriptedRandom none;
    ScopedRandomSource use(none);
    const Message m = OpenMessage(*state, c.code);
    EXPECT_EQ(m.Title, c.title);
    EXPECT_EQ(Rendered(m.Lines[0]), c.one);
    EXPECT_EQ(Rendered(m.Lines[1]), c.two);
    // None of the fixed codes fills a third line.
    EXPECT_EQ(Rendered(m.Lines[2]), "");
    EXPECT_EQ(m.PictureShown, c.picture);
    EXPECT_EQ(m.Music, c.music);
    EXPECT_EQ(std::memcmp(&before, state.get(), sizeof(GameState)), 0);
  }
  // The name is checked to be non-empty with no '(' in it, so the quoted lines above compare
  // against a real short name.
  EXPECT_EQ(name.find('('), std::string::npos);
  EXPECT_FALSE(name.empty());
}

// Unlike the fixed codes, this error fills all three lines, yet it also leaves the state untouched
// and draws nothing.
TEST(OpenMessage, AnUnreadableWorldIsAnErrorOfThreeLinesThatChangesNothing) {
  auto state = EmptyWorld(/*user*/ 3);
  const GameState before = *state;
  ScriptedRandom none;
  ScopedRandomSource use(none);
  const Message m = OpenMessage(*state, kMessageWorldUnreadable);
  EXPECT_EQ(m.Title, "Ошибка");
  EXPECT_EQ(Rendered(m.Lines[0]), "Файл мира не прочитан.");
  EXPECT_EQ(Rendered(m.Lines[1]), "Клубы и игроки носят");
  EXPECT_EQ(Rendered(m.Lines[2]), "свои обычные имена.");
  EXPECT_FALSE(m.PictureShown);
  EXPECT_EQ(m.Music, "");
  EXPECT_EQ(std::memcmp(&before, state.get(), sizeof(GameState)), 0);
}

// One case per injury length from 1 to 10 games. Line two follows the Russian plural forms: 1
// игру, 2 to 4 игры, 5 and more игр. The diagnosis grows with the length: 1, 2, 3 to 5, 6 to 7, 8
// to 9, then 10.
TEST(OpenMessage, InjuryOfAFitStarter) {
  struct Case {
    int games;
    const char* two;
    const char* three;
  };
  const Case cases[] = {
      {1, "пропустит 1 игру.", "Диагноз: отравление"},
      {2, "пропустит 2 игры.", "Диагноз: острое отравление"},
      {3, "пропустит 3 игры.", "Диагноз: надрыв мышцы"},
      {4, "пропустит 4 игры.", "Диагноз: надрыв мышцы"},
      {5, "пропустит 5 игр.", "Диагноз: надрыв мышцы"},
      {6, "пропустит 6 игр.", "Диагноз: травма колена"},
      {7, "пропустит 7 игр.", "Диагноз: травма колена"},
      {8, "пропустит 8 игр.", "Диагноз: вывих ступни"},
      {9, "пропустит 9 игр.", "Диагноз: вывих ступни"},
      {10, "пропустит 10 игр.", "Диагноз: перелом ноги"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.games);
    auto state = EmptyWorld(/*user*/ 20);
    PlayerPool pool;
    pool.FullSquad(*state, 20);
    // Place 4 of the user's squad is made unfit, so a draw that lands on it must be repeated.
    state->PlayerSeasonStats[PlayerAt(*state, 20, 4)].InjuryRounds = 2;
    const int victim = PlayerAt(*state, 20, 1);
    // Random(11) returning 3 picks place 4, which is injured, so Random(11) is drawn again and 0
    // picks place 1, the goalkeeper. Random(10) then gives the length plus one: value 0 means 1
    // game and value 9 means 10.
    ScriptedRandom script{{11, 3}, {11, 0}, {10, c.games - 1}};  // place 4 is injured already: drawn again
    ScopedRandomSource use(script);
    const Message m = OpenMessage(*state, kMessageInjury);
    EXPECT_EQ(m.Title, "Сообщение");
    EXPECT_EQ(Rendered(m.Lines[0]), "Вратарь " + PlayerNames(victim));
    EXPECT_EQ(Rendered(m.Lines[1]), c.two);
    EXPECT_EQ(Rendered(m.Lines[2]), c.three);
    // The drawn length is stored on the victim, not added to any earlier count.
    EXPECT_EQ(state->PlayerSeasonStats[victim].InjuryRounds, c.games);
  }
}

// A failed save or load gives its reason as the second line; a code whose
// second line is its own keeps it.
TEST(OpenMessage, TheReasonOfAFailedSaveOrLoadIsTheSecondLine) {
  // The reason replaces only line two of the save and load failures; line three stays empty.
  auto state = EmptyWorld(20);
  const TextPattern reason = PlainText("SaveSlots", "На диске нет места.");
  for (const int code : {kMessageSaveFailed, kMessageLoadFailed}) {
    const Message m = OpenMessage(*state, code, reason);
    EXPECT_EQ(Rendered(m.Lines[1]), "На диске нет места.") << code;
    EXPECT_EQ(Rendered(m.Lines[2]), "") << code;
  }
  // Without a reason that line is empty. A code with its own second line, such as the missing-cash
  // message, ignores a reason given to it.
  EXPECT_EQ(Rendered(OpenMessage(*state, kMessageSaveFailed).Lines[1]), "");
  EXPECT_EQ(Rendered(OpenMessage(*state, kMessageNoCashToBuy, reason).Lines[1]), "футболиста.");
}

// Only place 1 is filled, by an injured keeper, and the fit reserve at place 12 is never a
// candidate. So nobody is hurt, the first line is empty and the state does not change.
TEST(OpenMessage, InjuryWithNoFitStarterInjuresNobody) {
  auto state = EmptyWorld(/*user*/ 20);
  PlayerPool pool;
  pool.Put(*state, 20, 1, kGoalkeeper, 50, 0, /*injury*/ 3);
  pool.Put(*state, 20, 12, kDefender);  // a fit reserve is never picked
  const GameState before = *state;
  ScriptedRandom none;
  ScopedRandomSource use(none);
  const Message m = OpenMessage(*state, kMessageInjury);
  EXPECT_EQ(Rendered(m.Lines[0]), "");
  EXPECT_EQ(std::memcmp(&before, state.get(), sizeof(GameState)), 0);
}

TEST(OpenMessage, PaymentsAndFine) {
  auto state = EmptyWorld();
  // Cash 1000 plus the TV bonus of 10000 gives 11000.
  state->Cash = 1000;
  {
    ScriptedRandom none;
    ScopedRandomSource use(none);
    const Message tv = OpenMessage(*state, kMessageTelevision);
    EXPECT_EQ(Rendered(tv.Lines[0]), "Игру транслировали по TV.");
    EXPECT_EQ(Rendered(tv.Lines[1]), "Выплачены премиальные 10000 $.");
  }
  EXPECT_EQ(state->Cash, 11000);
  EXPECT_EQ(state->Finance[kFinanceMisc].Income, 10000);
  {
    // Random(70) returns its top value 69, and the sponsors pay 11900: 11000 + 11900 = 22900.
    ScriptedRandom script{{70, 69}};
    ScopedRandomSource use(script);
    const Message sponsors = OpenMessage(*state, kMessageSponsors);
    EXPECT_EQ(Rendered(sponsors.Lines[0]), "Выплаты со стороны спонсоров.");
    EXPECT_EQ(Rendered(sponsors.Lines[1]), "Команда получает 11900 $.");
  }
  EXPECT_EQ(state->Cash, 22900);
  // The misc income shows 11900, not 10000 + 11900.
  EXPECT_EQ(state->Finance[kFinanceMisc].Income, 11900);  // the last event of the week
  {
    // Random(170) returns its top value 169, and the fine is 31900, double space in the text
    // included: 22900 − 31900 = −9000.
    ScriptedRandom script{{170, 169}};
    ScopedRandomSource use(script);
    const Message fine = OpenMessage(*state, kMessageFine);
    EXPECT_EQ(Rendered(fine.Lines[0]), "За грубую игру команда");
    EXPECT_EQ(Rendered(fine.Lines[1]), "оштрафована на  31900 $.");
  }
  EXPECT_EQ(state->Cash, -9000);  // a fine can leave the cash negative
  EXPECT_EQ(state->Finance[kFinanceMisc].Expense, 31900);
}

}  // namespace
}  // namespace turvel
