#include "season/Messages.h"

#include "data/LeagueData.h"
#include "data/Random.h"
#include "data/SoundNames.h"
#include "data/Squad.h"

namespace turvel {
namespace {

constexpr int kTelevisionBonus = 10000;  // dollars of code 107

/// "1 игру", "3 игры", "7 игр".
std::string GamesText(int games) {
  const std::string number = std::to_string(games);
  if (games == 1) return number + " игру";
  if (games <= 4) return number + " игры";
  return number + " игр";
}

std::string_view Diagnosis(int games) {
  if (games == 1) return "отравление";
  if (games == 2) return "острое отравление";
  if (games <= 5) return "надрыв мышцы";
  if (games <= 7) return "травма колена";
  if (games <= 9) return "вывих ступни";
  return "перелом ноги";
}

void PayMisc(GameState& state, int amount) {
  state.Cash += amount;
  state.Finance[kFinanceMisc].Income = amount;
}

/// Injures a fit starter of the user's club. The draw runs only when some
/// place 1..11 holds a fit player; otherwise nobody is injured and the lines stay empty.
void Injure(GameState& state, Message& message) {
  const int user = state.UserTeam;
  auto fitAt = [&](int place) {
    const int p = PlayerAt(state, user, place);
    return p > 0 && state.PlayerSeasonStats[p].InjuryRounds == 0;
  };
  bool any = false;
  for (int place = 1; place <= kElevenSize; ++place) any = any || fitAt(place);
  if (!any) return;

  int place;
  do {
    place = Random(kElevenSize) + 1;
  } while (!fitAt(place));
  const int player = PlayerAt(state, user, place);
  message.Lines[0] = std::string(PositionName(PlayerPositions(player))) + " " + PlayerNames(player);
  const int games = Random(10) + 1;
  message.Lines[1] = "пропустит " + GamesText(games) + ".";
  message.Lines[2] = "Диагноз: " + std::string(Diagnosis(games));
  state.PlayerSeasonStats[player].InjuryRounds = static_cast<std::uint8_t>(games);
}

}  // namespace

Message OpenMessage(GameState& state, int code) {
  Message m{code >= kFirstEventCode ? "Сообщение" : "Ошибка", {}, false, {}};
  auto lines = [&m](std::string one, std::string two = {}) {
    m.Lines[0] = std::move(one);
    m.Lines[1] = std::move(two);
  };
  switch (code) {
    case kMessageNoEleven: lines("Нет основного состава."); break;
    case kMessageNoGoalkeeper: lines("Нет вратаря в основном", "составе."); break;
    case kMessageTwoGoalkeepers: lines("В основном составе должно", "быть не более одного вратаря."); break;
    case kMessageGoalkeeperNotFirst: lines("Вратарь должен иметь", "первый номер."); break;
    case kMessageSellGoalkeeper: lines("Нельзя продать вратаря."); break;
    case kMessageNoCashToBuy: lines("Нет денег для покупки", "футболиста."); break;
    case kMessageSquadFull: lines("Команда уже полностью", "укомплектована. "); break;
    case kMessageInjuredStarter: lines("В основном составе находится", "больной футболист."); break;
    case kMessageNoSubstitutes: lines("Нет запасных игроков."); break;
    case kMessageLoadFailed: lines("Невозможно загрузить игру."); break;
    case kMessageSaveFailed: lines("Невозможно сохранить игру."); break;
    case kMessageSellLimit: lines("Лимит продаж исчерпан."); break;
    case kMessageChoosePlayer: lines("Выберите футболиста"); break;
    case kMessageChooseOnePlayer: lines("Выберите одного футболиста"); break;
    case kMessageNoCash: lines("Нет денег!"); break;
    case kMessageInjury: Injure(state, m); break;
    case kMessageBankrupt:
      lines("Кончилась наличность!", "Вы УВОЛЕНЫ!");
      m.Music = kTuneGameOver;
      break;
    case kMessageChampion:
      lines("Ура! ФК \"" + SlotShortName(state, state.UserTeam) + "\" -", "ЧЕМПИОН!  Вы сделали это!");
      m.PictureShown = true;
      m.Music = kTuneWin;
      break;
    case kMessageFired:
      lines("Команда заняла последнее место", "в Первой лиге.  Вы УВОЛЕНЫ!");
      m.Music = kTuneGameOver;
      break;
    case kMessageCupWon:
      lines("Ура! ФК \"" + SlotShortName(state, state.UserTeam) + "\"", "выиграл Кубок России!");
      m.PictureShown = true;
      m.Music = kTuneWin;
      break;
    case kMessageTelevision:
      lines("Игру транслировали по TV.", "Выплачены премиальные " + std::to_string(kTelevisionBonus) + " $.");
      PayMisc(state, kTelevisionBonus);
      break;
    case kMessageSponsors: {
      const int amount = 100 * (Random(70) + 50);
      lines("Выплаты со стороны спонсоров.", "Команда получает " + std::to_string(amount) + " $.");
      PayMisc(state, amount);
      break;
    }
    case kMessageLastSeasonOver:
      lines("В команду пришел новый тренер.", "Игра закончена...");
      m.Music = kTuneGameOver;
      break;
    case kMessageFine: {
      const int fine = 100 * (Random(170) + 150);
      lines("За грубую игру команда", "оштрафована на  " + std::to_string(fine) + " $.");
      state.Cash -= fine;
      state.Finance[kFinanceMisc].Expense = fine;
      break;
    }
    default: break;
  }
  return m;
}

}  // namespace turvel
