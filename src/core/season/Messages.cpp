/*
 * Builds what the message screen shows for a code and applies the code's effect on the game.
 * OpenMessage picks the title by comparing the code with kFirstEventCode, then a switch fills up
 * to three lines per code. The injury, television, sponsor and fine codes also change the state:
 * Injure marks a fit starter of the user's club injured, PayMisc and the fine case move cash and
 * record it as a misc finance line. Other codes only set texts, music and the picture flag. A
 * caller's reason is used last, and only when the code left the second line empty.
 */
#include "season/Messages.h"

#include "data/LeagueData.h"
#include "data/Random.h"
#include "data/SoundNames.h"
#include "data/Squad.h"

namespace turvel {
namespace {

constexpr int kTelevisionBonus = 10000;  // dollars of code 107

/// "пропустит 1 игру.", "пропустит 3 игры.", "пропустит 7 игр.": the form
/// the count takes, in Russian and in the screen's language.
TextPattern MissedGamesText(int games) {
  // The three patterns go to CountText in the order one, few, many; the count fills %1 of
  // whichever form it picks.
  return CountText("Messages", {Translatable("Messages", "пропустит %1 игру."),
                                Translatable("Messages", "пропустит %1 игры."),
                                Translatable("Messages", "пропустит %1 игр.")},
                   games);
}

// Injure passes 1..10 games, so every branch can be reached. For example, 4 games gives "надрыв
// мышцы" and 10 gives "перелом ноги". The order of the tests matters, because each one only bounds
// from above.
std::string_view Diagnosis(int games) {
  if (games == 1) return Translatable("Messages", "отравление");
  if (games == 2) return Translatable("Messages", "острое отравление");
  if (games <= 5) return Translatable("Messages", "надрыв мышцы");
  if (games <= 7) return Translatable("Messages", "травма колена");
  if (games <= 9) return Translatable("Messages", "вывих ступни");
  return Translatable("Messages", "перелом ноги");
}

/// What heals the user's injured players: medical staff when none is hired,
/// else rest from training when one of them trains, else time.
std::string_view HealingAdvice(const GameState& state) {
  // A medical expense of zero means no doctors are paid. That advice comes first, so the advice
  // about training is only given once doctors are hired.
  if (state.Finance[kFinanceMedical].Expense == 0) return Translatable("Messages", "Наймите врачей для больных.");
  // The scan covers the whole squad, not only the eleven. The first injured player who still has a
  // training focus decides the advice.
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    // A place that holds 0 is empty and is passed over.
    if (p > 0 && state.PlayerSeasonStats[p].InjuryRounds > 0 && state.Focus(p) != TrainingFocus::None) {
      return Translatable("Messages", "Снимите больных с тренировок.");
    }
  }
  return Translatable("Messages", "Врачи лечат больных.");
}

// Cash grows by the amount, but the misc income line is overwritten rather than added to. A second
// payment in the same period therefore replaces the recorded figure.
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
  // This check must come before the loop below. Without it, an eleven with no fit player would
  // make the redraw loop run forever.
  bool any = false;
  for (int place = 1; place <= kElevenSize; ++place) any = any || fitAt(place);
  if (!any) return;

  int place;
  // Places are redrawn until one holds a fit player; the check above proves that such a place
  // exists.
  do {
    place = Random(kElevenSize) + 1;
  } while (!fitAt(place));
  const int player = PlayerAt(state, user, place);
  // The position and the name: no words of its own to translate.
  message.Lines[0] = {"Messages", "%1 %2",
                      {{std::string(PositionName(PlayerPositions(player))), "LeagueData"}, {PlayerNames(player)}}};
  // The same count sets the "missed games" form, the diagnosis and the injury rounds stored below.
  const int games = Random(10) + 1;
  message.Lines[1] = MissedGamesText(games);
  message.Lines[2] = {"Messages", Translatable("Messages", "Диагноз: %1"),
                      {{std::string(Diagnosis(games)), "Messages"}}};
  // The stored count makes the player unfit, so a later injury draw in the same round cannot pick
  // him again.
  state.PlayerSeasonStats[player].InjuryRounds = static_cast<std::uint8_t>(games);
}

}  // namespace

Message OpenMessage(GameState& state, int code, const TextPattern& reason) {
  Message m{code >= kFirstEventCode ? Translatable("Messages", "Сообщение") : Translatable("Messages", "Ошибка"),
            {},
            false,
            {}};
  // Only the first two lines are set here. Codes that need a third line assign m.Lines[2]
  // afterwards.
  auto lines = [&m](TextPattern one, TextPattern two = {}) {
    m.Lines[0] = std::move(one);
    m.Lines[1] = std::move(two);
  };
  auto text = [](std::string_view marked) { return PlainText("Messages", marked); };
  // This is %1 of the champion and cup-won texts.
  const std::string userClub = SlotShortName(state, state.UserTeam);
  switch (code) {
    case kMessageNoEleven:
      lines(text(Translatable("Messages", "Нет основного состава.")));
      break;
    case kMessageNoGoalkeeper:
      lines(text(Translatable("Messages", "Нет вратаря в основном")),
            text(Translatable("Messages", "составе.")));
      break;
    case kMessageTwoGoalkeepers:
      lines(text(Translatable("Messages", "В основном составе должно")),
            text(Translatable("Messages", "быть не более одного вратаря.")));
      break;
    case kMessageGoalkeeperNotFirst:
      lines(text(Translatable("Messages", "Вратарь должен иметь")),
            text(Translatable("Messages", "первый номер.")));
      break;
    case kMessageSellGoalkeeper:
      lines(text(Translatable("Messages", "Нельзя продать вратаря.")));
      break;
    case kMessageNoCashToBuy:
      lines(text(Translatable("Messages", "Нет денег для покупки")),
            text(Translatable("Messages", "футболиста.")));
      break;
    case kMessageSquadFull:
      lines(text(Translatable("Messages", "Команда уже полностью")),
            text(Translatable("Messages", "укомплектована. ")));
      break;
    case kMessageInjuredStarter:
      lines(text(Translatable("Messages", "В основном составе находится")),
            text(Translatable("Messages", "больной футболист.")));
      break;
    case kMessageNoSubstitutes:
      lines(text(Translatable("Messages", "Нет запасных игроков.")));
      break;
    case kMessageLoadFailed:
      lines(text(Translatable("Messages", "Невозможно загрузить игру.")));
      break;
    case kMessageSaveFailed:
      lines(text(Translatable("Messages", "Невозможно сохранить игру.")));
      break;
    case kMessageWorldUnreadable:
      m.Lines[0] = text(Translatable("Messages", "Файл мира не прочитан."));
      m.Lines[1] = text(Translatable("Messages", "Клубы и игроки носят"));
      m.Lines[2] = text(Translatable("Messages", "свои обычные имена."));
      break;
    case kMessageSellLimit:
      lines(text(Translatable("Messages", "Лимит продаж исчерпан.")));
      break;
    case kMessageChoosePlayer:
      lines(text(Translatable("Messages", "Выберите футболиста")));
      break;
    case kMessageChooseOnePlayer:
      lines(text(Translatable("Messages", "Выберите одного футболиста")));
      break;
    case kMessageNoCash:
      lines(text(Translatable("Messages", "Нет денег!")));
      break;
    case kMessageInjury: Injure(state, m); break;
    case kMessageBankrupt:
      lines(text(Translatable("Messages", "Кончилась наличность!")), text(Translatable("Messages", "Вы УВОЛЕНЫ!")));
      m.Music = kTuneGameOver;
      break;
    case kMessageChampion:
      lines({"Messages", Translatable("Messages", "Ура! ФК \"%1\" -"), {{userClub}}},
            text(Translatable("Messages", "ЧЕМПИОН!  Вы сделали это!")));
      m.PictureShown = true;
      m.Music = kTuneWin;
      break;
    case kMessageFired:
      lines(text(Translatable("Messages", "Команда заняла последнее место")),
            text(Translatable("Messages", "в Первой лиге.  Вы УВОЛЕНЫ!")));
      m.Music = kTuneGameOver;
      break;
    case kMessageCupWon:
      lines({"Messages", Translatable("Messages", "Ура! ФК \"%1\""), {{userClub}}},
            text(Translatable("Messages", "выиграл Кубок России!")));
      m.PictureShown = true;
      m.Music = kTuneWin;
      break;
    case kMessageTelevision:
      lines(text(Translatable("Messages", "Игру транслировали по TV.")),
            {"Messages", Translatable("Messages", "Выплачены премиальные %1 $."), {{std::to_string(kTelevisionBonus)}}});
      PayMisc(state, kTelevisionBonus);
      break;
    case kMessageSponsors: {
      // The payment is 100 times a draw plus 50; for example, a draw of 20 pays 7000 $.
      const int amount = 100 * (Random(70) + 50);
      lines(text(Translatable("Messages", "Выплаты со стороны спонсоров.")),
            {"Messages", Translatable("Messages", "Команда получает %1 $."), {{std::to_string(amount)}}});
      PayMisc(state, amount);
      break;
    }
    case kMessageLastSeasonOver:
      lines(text(Translatable("Messages", "В команду пришел новый тренер.")),
            text(Translatable("Messages", "Игра закончена...")));
      m.Music = kTuneGameOver;
      break;
    case kMessageFine: {
      // For example, a draw of 0 gives a fine of 15000 $. It is both taken from cash and recorded
      // as the misc expense, which replaces any earlier value.
      const int fine = 100 * (Random(170) + 150);
      lines(text(Translatable("Messages", "За грубую игру команда")),
            {"Messages", Translatable("Messages", "оштрафована на  %1 $."), {{std::to_string(fine)}}});
      state.Cash -= fine;
      state.Finance[kFinanceMisc].Expense = fine;
      break;
    }
    case kMessageInjuredPlay:
      lines(text(Translatable("Messages", "Здоровых футболистов мало:")),
            text(Translatable("Messages", "больные играют эту неделю.")));
      // The third line depends on the state at the moment the message opens; see HealingAdvice.
      m.Lines[2] = text(HealingAdvice(state));
      break;
    case kMessageShortEleven:
      // Only purchases fill the eleven; the week's tickets and a new transfer
      // list may make one possible.
      lines(text(Translatable("Messages", "Футболистов меньше 11:")),
            text(Translatable("Messages", "играет неполный состав.")));
      m.Lines[2] = text(Translatable("Messages", "Купите новых футболистов."));
      break;
    default: break;
  }
  // Codes with two lines of their own keep them. A code that hits the default case gets the reason
  // under an empty first line.
  if (!reason.Pattern.empty() && m.Lines[1].Pattern.empty()) m.Lines[1] = reason;
  return m;
}

}  // namespace turvel
