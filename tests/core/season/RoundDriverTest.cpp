// The round driver: one week of the game in the order of its steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "SeasonFixtures.h"
#include "club/SellPlayer.h"
#include "season/Cup.h"
#include "season/HeadlessUi.h"
#include "season/LeagueRound.h"
#include "season/Messages.h"
#include "season/RoundDriver.h"

namespace turvel {
namespace {

/// A headless game that logs the screens it opens, in order, and can make the
/// user win any cup tie in the live window.
class LoggingUi : public HeadlessUi {
 public:
  using HeadlessUi::HeadlessUi;
  void ShowMessage(MessageCode code) override {
    log.push_back("message " + std::to_string(code));
    HeadlessUi::ShowMessage(code);
  }
  void ShowCupRound() override {
    log.push_back("cup");
    HeadlessUi::ShowCupRound();
  }
  void ShowRoundResults() override {
    log.push_back("league");
    HeadlessUi::ShowRoundResults();
  }
  void ShowSeasonEnd() override {
    log.push_back("season end");
    HeadlessUi::ShowSeasonEnd();
  }
  LiveMatchResult PlayUserMatch(const UserMatch& match) override {
    log.push_back(match.Cup ? "cup match" : "league match");
    LiveMatchResult result = HeadlessUi::PlayUserMatch(match);
    if (match.Cup && userWinsCupTies) result.Final = match.HomeSlot == userTeam ? Score{3, 0} : Score{0, 3};
    return result;
  }
  std::vector<std::string> log;  ///< screens opened, in order
  bool userWinsCupTies = false;  ///< the live window turns every cup tie of the user into a 3:0 win
  int userTeam = 0;              ///< the user's slot, for userWinsCupTies
};

/// Real random numbers, but the week's event draws Random(1000) and Random(700)
/// all fire or all miss, and are counted.
class EventRandom final : public RandomSource {
 public:
  explicit EventRandom(bool fire) : fire_(fire) {}
  int Next(int n) override {
    if (n == 1000 || n == 700) {
      ++(n == 1000 ? thousands : sevenHundreds);
      return fire_ ? 0 : n - 1;
    }
    return inner_.Below(n);
  }
  void Reseed() override {}
  int thousands = 0;      ///< Random(1000) draws: the injury event and the two bonuses
  int sevenHundreds = 0;  ///< Random(700) draws: the fine

 private:
  bool fire_;  // every event happens, or none
  Xoshiro256 inner_{99};
};

/// Real random numbers, except the week's event draws Random(1000) and
/// Random(700), which must come in the scripted order and get the scripted answers.
class ScriptedEvents final : public RandomSource {
 public:
  explicit ScriptedEvents(std::initializer_list<std::pair<int, int>> events) {
    for (const auto& [n, value] : events) events_.Then(n, value);
  }
  int Next(int n) override { return n == 1000 || n == 700 ? events_.Next(n) : inner_.Below(n); }
  void Reseed() override {}

 private:
  ScriptedRandom events_;  // the event draws, checked for their range and all made
  Xoshiro256 inner_{99};
};

class DriverFixture : public ::testing::Test {
 protected:
  std::unique_ptr<GameState> state = NewGameState(20, 7);
  int Reserve(int place) const { return PlayerAt(*state, state->UserTeam, place); }
};

TEST(LineupRefusal, FirstFailingCheckInOrder) {
  struct Case {
    const char* name;
    void (*change)(GameState&, PlayerPool&);
    MessageCode code;
  };
  const Case cases[] = {
      {"ten starters, the keeper on place 5 and one injured", [](GameState& s, PlayerPool&) {
         PlayerAt(s, 20, 7) = 0;
         std::swap(PlayerAt(s, 20, 1), PlayerAt(s, 20, 5));
         s.PlayerSeasonStats[PlayerAt(s, 20, 2)].InjuryRounds = 1;
       }, kMessageNoEleven},
      {"no goalkeeper", [](GameState& s, PlayerPool&) { std::swap(PlayerAt(s, 20, 1), PlayerAt(s, 20, 13)); },
       kMessageNoGoalkeeper},
      {"two goalkeepers, neither on place 1", [](GameState& s, PlayerPool&) {
         std::swap(PlayerAt(s, 20, 1), PlayerAt(s, 20, 13));
         std::swap(PlayerAt(s, 20, 3), PlayerAt(s, 20, 12));
         std::swap(PlayerAt(s, 20, 4), PlayerAt(s, 20, 13));
       }, kMessageTwoGoalkeepers},
      {"goalkeeper on place 5", [](GameState& s, PlayerPool&) { std::swap(PlayerAt(s, 20, 1), PlayerAt(s, 20, 5)); },
       kMessageGoalkeeperNotFirst},
      {"injured starter", [](GameState& s, PlayerPool&) { s.PlayerSeasonStats[PlayerAt(s, 20, 11)].InjuryRounds = 4; },
       kMessageInjuredStarter},
      {"starter with one round still to miss",
       [](GameState& s, PlayerPool&) { s.PlayerSeasonStats[PlayerAt(s, 20, 1)].InjuryRounds = 1; }, kMessageInjuredStarter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = EmptyWorld(20);
    PlayerPool pool;
    pool.FullSquad(*state, 20);
    c.change(*state, pool);
    EXPECT_EQ(LineupRefusal(*state), c.code);
    const GameState before = *state;
    HeadlessUi ui(*state);
    ScriptedRandom none;  // a refused week draws nothing
    ScopedRandomSource use(none);
    EXPECT_EQ(PlayNextRound(*state, ui), WeekOutcome::kRefused);
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Code, c.code);
    EXPECT_EQ(std::memcmp(&before, state.get(), sizeof(GameState)), 0);
  }
}

/// Hurts both goalkeepers of FullSquad (places 1 and 12).
void HurtKeepers(GameState& s) {
  s.PlayerSeasonStats[PlayerAt(s, 20, 1)].InjuryRounds = 3;
  s.PlayerSeasonStats[PlayerAt(s, 20, 12)].InjuryRounds = 5;
}

// With no fit goalkeeper in the squad (both hurt, or none left) a fit field
// player may keep goal on place 1; while a fit goalkeeper is there to play,
// the old checks stand.
TEST(LineupRefusal, FieldPlayerInGoalOnlyWhenNoGoalkeeperIsFit) {
  struct Case {
    const char* name;
    void (*change)(GameState&);
    bool mayKeepGoal;
    MessageCode code;
  };
  const Case cases[] = {
      {"both goalkeepers hurt, a field player in goal", [](GameState& s) {
         HurtKeepers(s);
         std::swap(PlayerAt(s, 20, 1), PlayerAt(s, 20, 13));
       }, true, kMessageNone},
      {"no goalkeeper left, a field player in goal", [](GameState& s) {
         PlayerAt(s, 20, 1) = PlayerAt(s, 20, 13);
         PlayerAt(s, 20, 13) = 0;
         PlayerAt(s, 20, 12) = 0;
       }, true, kMessageNone},
      {"both goalkeepers hurt, one of them in goal", HurtKeepers, true, kMessageInjuredStarter},
      {"both goalkeepers hurt, one of them on place 5", [](GameState& s) {
         HurtKeepers(s);
         std::swap(PlayerAt(s, 20, 1), PlayerAt(s, 20, 13));
         std::swap(PlayerAt(s, 20, 5), PlayerAt(s, 20, 13));
       }, true, kMessageGoalkeeperNotFirst},
      {"the reserve goalkeeper fit, a field player in goal", [](GameState& s) {
         s.PlayerSeasonStats[PlayerAt(s, 20, 1)].InjuryRounds = 3;
         std::swap(PlayerAt(s, 20, 1), PlayerAt(s, 20, 13));
       }, false, kMessageNoGoalkeeper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = EmptyWorld(20);
    PlayerPool pool;
    pool.FullSquad(*state, 20);
    c.change(*state);
    EXPECT_EQ(FieldPlayerMayKeepGoal(*state), c.mayKeepGoal);
    EXPECT_EQ(LineupRefusal(*state), c.code);
  }
}

/// The price of the cheapest fit field player on the transfer list.
int CheapestFitFieldPrice(const GameState& s) {
  int cheapest = 0;
  for (int k = 1; k <= kTransferOffers; ++k) {
    const TransferOffer& offer = s.TransferList[k];
    const int p = offer.Slot > 0 ? PlayerAt(s, offer.Slot, offer.Place) : 0;
    if (p <= 0 || PlayerPositions(p) == kGoalkeeper || s.PlayerSeasonStats[p].InjuryRounds > 0) continue;
    if (cheapest == 0 || offer.Price < cheapest) cheapest = offer.Price;
  }
  return cheapest;
}

/// The first reserve place of the user's squad holding an injured field player.
int InjuredReservePlace(const GameState& s) {
  for (int place = kElevenSize + 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(s, s.UserTeam, place);
    if (p > 0 && PlayerPositions(p) != kGoalkeeper && s.PlayerSeasonStats[p].InjuryRounds > 0) return place;
  }
  return 0;
}

// Too few fit players and nothing the player may do brings more: the injured
// may start, as long as the eleven holds every fit player it can. Whenever a
// purchase, a sale or a change of the eleven can cure the refusal, it stands.
TEST(LineupRefusal, InjuredStartOnlyWhenNoActionBringsAFitEleven) {
  struct Case {
    const char* name;
    void (*change)(GameState&);
    bool outOfReach;
    MessageCode code;
  };
  const Case cases[] = {
      {"nine fit field players, no cash, a full squad, the sale used", [](GameState&) {}, true, kMessageNone},
      {"cash for the cheapest fit field player, but a full squad", [](GameState& s) {
         s.Cash = CheapestFitFieldPrice(s);
       }, true, kMessageNone},
      {"cash for him and a free place", [](GameState& s) {
         s.Cash = CheapestFitFieldPrice(s);
         PlayerAt(s, s.UserTeam, InjuredReservePlace(s)) = 0;
       }, false, kMessageInjuredStarter},
      {"a free place, a dollar short of him", [](GameState& s) {
         s.Cash = CheapestFitFieldPrice(s) - 1;
         PlayerAt(s, s.UserTeam, InjuredReservePlace(s)) = 0;
       }, true, kMessageNone},
      {"the sale unused: a bid for an injured reserve could pay", [](GameState& s) {
         s.SellScreenUsed = 0;
         const int reserve = PlayerAt(s, s.UserTeam, InjuredReservePlace(s));
         s.Cash = std::max(0, CheapestFitFieldPrice(s) - HighestPossibleBid(s, reserve));
       }, false, kMessageInjuredStarter},
      {"the sale unused, but no bid could pay", [](GameState& s) {
         s.SellScreenUsed = 0;
         for (int k = 1; k <= kTransferOffers; ++k) s.TransferList[k].Price = 50000000;
       }, true, kMessageNone},
      {"a fit field player left among the reserves", [](GameState& s) {
         std::swap(PlayerAt(s, s.UserTeam, 2), PlayerAt(s, s.UserTeam, InjuredReservePlace(s)));
       }, true, kMessageInjuredStarter},
      {"the goalkeeper hurt, the reserve goalkeeper fit", [](GameState& s) {
         s.PlayerSeasonStats[PlayerAt(s, s.UserTeam, 1)].InjuryRounds = 2;
       }, true, kMessageInjuredStarter},
      {"every goalkeeper hurt, one of them in goal", [](GameState& s) {
         for (int place = 1; place <= kSquadSize; ++place) {
           const int p = PlayerAt(s, s.UserTeam, place);
           if (p > 0 && PlayerPositions(p) == kGoalkeeper) s.PlayerSeasonStats[p].InjuryRounds = 2;
         }
       }, true, kMessageNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = NewGameState(20, 7);
    ASSERT_EQ(SquadCount(*state, 20), kSquadSize);
    PlantDeadEnd(*state);
    ASSERT_GT(CheapestFitFieldPrice(*state), state->Cash);
    c.change(*state);
    EXPECT_EQ(FitElevenOutOfReach(*state), c.outOfReach);
    EXPECT_EQ(LineupRefusal(*state), c.code);
  }
}

// The stuck week is played with the injured starters; a message says so and
// what would heal them.
TEST_F(DriverFixture, AStuckWeekIsPlayedAndSaysWhatHeals) {
  struct Case {
    int medical;
    bool injuredTrain;
    const char* advice;
  };
  const Case cases[] = {
      {0, false, "Наймите врачей для больных."},
      {700, true, "Снимите больных с тренировок."},
      {1300, false, "Врачи лечат больных."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.medical);
    state = NewGameState(20, 7);
    const std::vector<int> injured = PlantDeadEnd(*state);
    state->Finance[kFinanceMedical].Expense = c.medical;
    for (int p : injured) state->TrainingFocus[p] = c.injuredTrain ? 1 : 0;
    state->Cash = 3000;  // the week's wages
    ASSERT_EQ(LineupRefusal(*state), kMessageNone);
    LoggingUi ui(*state);
    EventRandom quiet(false);
    ScopedRandomSource use(quiet);
    ASSERT_EQ(PlayNextRound(*state, ui), WeekOutcome::kPlayed);
    EXPECT_EQ(state->CurrentRound, 2);
    ASSERT_GE(ui.log.size(), 2u);
    EXPECT_EQ(ui.log[0], "message 111");
    EXPECT_EQ(ui.log[1], "league");
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Lines[0], "Здоровых футболистов мало:");
    EXPECT_EQ(ui.Messages[0].Lines[1], "больные играют эту неделю.");
    EXPECT_EQ(ui.Messages[0].Lines[2], c.advice);
  }
}

/// Moves the player on `place` of the user's squad to its first empty reserve place.
void ToReserves(GameState& s, int place) {
  int free = kElevenSize + 1;
  while (PlayerAt(s, s.UserTeam, free) != 0) ++free;
  std::swap(PlayerAt(s, s.UserTeam, place), PlayerAt(s, s.UserTeam, free));
}

// Sales left fewer men than an eleven needs and nothing the player may do
// brings more: the eleven plays short, as long as it holds every man a legal
// eleven can. Whenever a purchase or a change of the eleven cures the refusal, it stands.
TEST(LineupRefusal, ShortElevenOnlyWhenNoActionFillsIt) {
  struct Case {
    const char* name;
    int keepers;
    int field;
    void (*change)(GameState&);
    bool mayPlay;
    MessageCode code;
  };
  const Case cases[] = {
      {"ten men, all in the eleven, no cash, the sale used", 1, 9, [](GameState&) {}, true, kMessageNone},
      {"cash for the cheapest fit field player", 1, 9, [](GameState& s) { s.Cash = CheapestFitFieldPrice(s); },
       false, kMessageNoEleven},
      {"a dollar short of him", 1, 9, [](GameState& s) { s.Cash = CheapestFitFieldPrice(s) - 1; }, true,
       kMessageNone},
      {"a man left among the reserves", 1, 9, [](GameState& s) { ToReserves(s, 10); }, false, kMessageNoEleven},
      {"the sale unused, but no bid could pay", 1, 9, [](GameState& s) {
         s.SellScreenUsed = 0;
         for (int k = 1; k <= kTransferOffers; ++k) s.TransferList[k].Price = 50000000;
       }, true, kMessageNone},
      {"a second goalkeeper among the reserves", 2, 8, [](GameState& s) { ToReserves(s, 2); }, true, kMessageNone},
      {"the goalkeeper hurt and in goal", 1, 9, [](GameState& s) {
         s.PlayerSeasonStats[PlayerAt(s, s.UserTeam, 1)].InjuryRounds = 3;
       }, true, kMessageNone},
      {"eleven men, one among the reserves", 1, 10, [](GameState& s) { ToReserves(s, 11); }, false,
       kMessageNoEleven},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = NewGameState(20, 7);
    PlantShortSquad(*state, c.keepers, c.field);
    ASSERT_GT(CheapestFitFieldPrice(*state), state->Cash);
    c.change(*state);
    EXPECT_EQ(ShortElevenMayPlay(*state), c.mayPlay);
    EXPECT_EQ(LineupRefusal(*state), c.code);
  }
}

// The week of a squad short of men is played with the men there are; a
// message says so and what would fill the eleven, and another what would
// heal an injured starter among them.
TEST_F(DriverFixture, AShortWeekIsPlayedAndSaysWhatFillsIt) {
  for (const bool keeperHurt : {false, true}) {
    SCOPED_TRACE(keeperHurt ? "the goalkeeper hurt" : "all fit");
    state = NewGameState(20, 7);
    const std::vector<int> men = PlantShortSquad(*state, 1, 9);
    if (keeperHurt) state->PlayerSeasonStats[men.front()].InjuryRounds = 3;
    state->Cash = 3000;  // the week's wages
    ASSERT_EQ(LineupRefusal(*state), kMessageNone);
    LoggingUi ui(*state);
    EventRandom quiet(false);
    ScopedRandomSource use(quiet);
    ASSERT_EQ(PlayNextRound(*state, ui), WeekOutcome::kPlayed);
    EXPECT_EQ(state->CurrentRound, 2);
    ASSERT_GE(ui.log.size(), 3u);
    const std::vector<std::string> opened(ui.log.begin(), ui.log.begin() + (keeperHurt ? 3 : 2));
    const std::vector<std::string> expected =
        keeperHurt ? std::vector<std::string>{"message 112", "message 111", "league"}
                   : std::vector<std::string>{"message 112", "league"};
    EXPECT_EQ(opened, expected);
    ASSERT_FALSE(ui.Messages.empty());
    EXPECT_EQ(ui.Messages[0].Lines[0], "Футболистов меньше 11:");
    EXPECT_EQ(ui.Messages[0].Lines[1], "играет неполный состав.");
    EXPECT_EQ(ui.Messages[0].Lines[2], "Купите новых футболистов.");
    for (const int p : men) EXPECT_EQ(state->PlayerSeasonStats[p].Games, 1) << p;
  }
}

TEST(LineupRefusal, InjuredReserveDoesNotBlock) {
  auto state = EmptyWorld(20);
  PlayerPool pool;
  pool.FullSquad(*state, 20);
  state->PlayerSeasonStats[PlayerAt(*state, 20, 15)].InjuryRounds = 9;
  EXPECT_EQ(LineupRefusal(*state), 0);
}

TEST_F(DriverFixture, HealingByMedicalStaffLevel) {
  struct Case {
    int medical;
    int userLow, userHigh, userTraining, computer, computerTraining;  // injury rounds after the week
  };
  const Case cases[] = {
      {0, 3, 3, 3, 2, 3},
      {700, 2, 3, 3, 2, 3},  // only the lower PlayerId of the user heals
      {1300, 2, 2, 3, 2, 3},
      {123, 3, 3, 3, 2, 3},  // any other level heals none of the user's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.medical);
    state = NewGameState(20, 7);
    ASSERT_EQ(LineupRefusal(*state), 0);
    const int low = std::min(Reserve(12), Reserve(13)), high = std::max(Reserve(12), Reserve(13));
    const int training = Reserve(14);
    const int computer = PlayerAt(*state, 1, 14), computerTraining = PlayerAt(*state, 1, 15);
    for (int p : {low, high, training, computer, computerTraining}) state->PlayerSeasonStats[p].InjuryRounds = 3;
    for (int p : {low, high, computer}) state->TrainingFocus[p] = 0;
    state->TrainingFocus[training] = 2;
    state->TrainingFocus[computerTraining] = 1;
    state->Finance[kFinanceMedical].Expense = c.medical;
    HeadlessUi ui(*state);
    EventRandom quiet(false);
    ScopedRandomSource use(quiet);
    ASSERT_EQ(PlayNextRound(*state, ui), WeekOutcome::kPlayed);
    EXPECT_EQ(state->PlayerSeasonStats[low].InjuryRounds, c.userLow);
    EXPECT_EQ(state->PlayerSeasonStats[high].InjuryRounds, c.userHigh);
    EXPECT_EQ(state->PlayerSeasonStats[training].InjuryRounds, c.userTraining);
    EXPECT_EQ(state->PlayerSeasonStats[computer].InjuryRounds, c.computer);
    EXPECT_EQ(state->PlayerSeasonStats[computerTraining].InjuryRounds, c.computerTraining);
  }
}

TEST_F(DriverFixture, CashThresholdsOfTheBonusesAndTheFine) {
  struct Case {
    int cash;
    int thousands;      // injury draw, plus both bonus draws below 30000
    int sevenHundreds;  // the fine draw above 100000
  };
  const Case cases[] = {{29999, 3, 0}, {30000, 1, 0}, {100000, 1, 0}, {100001, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    state = NewGameState(20, 7);
    state->Cash = c.cash;
    HeadlessUi ui(*state);
    EventRandom quiet(false);
    {
      ScopedRandomSource use(quiet);
      PlayNextRound(*state, ui);
    }
    EXPECT_EQ(quiet.thousands, c.thousands);
    EXPECT_EQ(quiet.sevenHundreds, c.sevenHundreds);
    EXPECT_TRUE(ui.Messages.empty());
    const auto& finance = state->Finance;
    EXPECT_EQ(finance[kFinanceTickets].Income, state->StadiumSeats / 10);
    EXPECT_EQ(state->Cash, c.cash + state->StadiumSeats / 10 - 700 - 900);
  }
}

TEST_F(DriverFixture, EveryEventOfAPoorAndOfARichWeek) {
  for (int cash : {29999, 100001}) {
    SCOPED_TRACE(cash);
    state = NewGameState(20, 7);
    state->Cash = cash;
    state->Finance[kFinanceMisc] = {555, 666};  // last week's events are cleared
    HeadlessUi ui(*state);
    EventRandom loud(true);
    {
      ScopedRandomSource use(loud);
      PlayNextRound(*state, ui);
    }
    std::vector<int> codes;
    for (const ShownMessage& m : ui.Messages) codes.push_back(m.Code);
    const int weekly = state->StadiumSeats / 10 - 700 - 900;
    const auto& misc = state->Finance[kFinanceMisc];
    if (cash < 30000) {
      EXPECT_EQ(codes, (std::vector<int>{kMessageInjury, kMessageTelevision, kMessageSponsors}));
      EXPECT_EQ(misc.Expense, 0);
      EXPECT_GE(misc.Income, 5000);  // the sponsor amount only
      EXPECT_EQ(state->Cash, cash + 10000 + misc.Income + weekly);
    } else {
      EXPECT_EQ(codes, (std::vector<int>{kMessageInjury, kMessageFine}));
      EXPECT_EQ(misc.Income, 0);
      EXPECT_EQ(state->Cash, cash - misc.Expense + weekly);
    }
    // The injured player misses from the next round on: he is a starter now.
    EXPECT_EQ(LineupRefusal(*state), kMessageInjuredStarter);
  }
}

TEST_F(DriverFixture, EachEventDrawJustBelowAndAtItsThreshold) {
  struct Case {
    const char* what;
    int pitch;
    int cash;
    std::initializer_list<std::pair<int, int>> draws;  // the event draws, in order
    std::vector<int> codes;                            // the messages of the week
  };
  const Case cases[] = {
      {"injury at pitch 90: chance 120 in 1000", 90, 50000, {{1000, 119}}, {kMessageInjury}},
      {"no injury at pitch 90", 90, 50000, {{1000, 120}}, {}},
      {"injury at pitch 0: chance 300 in 1000", 0, 50000, {{1000, 299}}, {kMessageInjury}},
      {"no injury at pitch 0", 0, 50000, {{1000, 300}}, {}},
      {"injury at pitch 37: chance 226 in 1000", 37, 50000, {{1000, 225}}, {kMessageInjury}},
      {"no injury at pitch 37", 37, 50000, {{1000, 226}}, {}},
      {"both bonuses", 90, 29999, {{1000, 999}, {1000, 29}, {1000, 39}}, {kMessageTelevision, kMessageSponsors}},
      {"neither bonus", 90, 29999, {{1000, 999}, {1000, 30}, {1000, 40}}, {}},
      {"sponsors only", 90, 29999, {{1000, 999}, {1000, 30}, {1000, 39}}, {kMessageSponsors}},
      {"fine", 90, 100001, {{1000, 999}, {700, 69}}, {kMessageFine}},
      {"no fine", 90, 100001, {{1000, 999}, {700, 70}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state = NewGameState(20, 7);
    state->PitchQuality = c.pitch;
    state->Cash = c.cash;
    HeadlessUi ui(*state);
    {
      ScriptedEvents events(c.draws);
      ScopedRandomSource use(events);
      ASSERT_EQ(PlayNextRound(*state, ui), WeekOutcome::kPlayed);
    }
    std::vector<int> codes;
    for (const ShownMessage& m : ui.Messages) codes.push_back(m.Code);
    EXPECT_EQ(codes, c.codes);
  }
}

TEST_F(DriverFixture, TheWeeksMoneyAndPitch) {
  struct Case {
    int seats;
    int pitch;
    int tickets;     // seats div 10
    int pitchAfter;  // one lower, never below 0
  };
  const Case cases[] = {{16509, 90, 1650, 89}, {10001, 1, 1000, 0}, {9999, 0, 999, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seats);
    state = NewGameState(20, 7);
    state->StadiumSeats = c.seats;
    state->PitchQuality = c.pitch;
    state->Cash = 50000;
    state->Finance[kFinanceTickets].Income = 77;
    state->Finance[kFinanceStadium].Expense = 27500;  // two upgrades of this week
    state->Finance[kFinancePlayers] = {12345, 6789};  // a sale and a purchase of this week
    state->Finance[kFinanceMedical].Expense = 1300;
    state->Finance[kFinanceAgents].Expense = 0;
    HeadlessUi ui(*state);
    {
      ScriptedEvents quiet({{1000, 999}});  // no injury
      ScopedRandomSource use(quiet);
      ASSERT_EQ(PlayNextRound(*state, ui), WeekOutcome::kPlayed);
    }
    const auto& finance = state->Finance;
    EXPECT_EQ(finance[kFinanceTickets].Income, c.tickets);
    EXPECT_EQ(state->Cash, 50000 + c.tickets - 1300);
    EXPECT_EQ(state->PitchQuality, c.pitchAfter);
    EXPECT_EQ(finance[kFinanceStadium].Expense, 0);
    EXPECT_EQ(finance[kFinancePlayers].Income, 0);
    EXPECT_EQ(finance[kFinancePlayers].Expense, 0);
    EXPECT_EQ(finance[kFinanceMedical].Expense, 1300);  // the staff levels stay
    EXPECT_EQ(finance[kFinanceAgents].Expense, 0);
  }
}

TEST_F(DriverFixture, BankruptcyStartsANewGameWithSlot20) {
  state = NewGameState(5, 7);
  state->Cash = 100 - state->StadiumSeats / 10 + 700 + 900 - 101;  // one dollar short after the week
  HeadlessUi ui(*state);
  EventRandom quiet(false);
  {
    ScopedRandomSource use(quiet);
    EXPECT_EQ(PlayNextRound(*state, ui), WeekOutcome::kPlayed);
  }
  ASSERT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(ui.Messages[0].Code, kMessageBankrupt);
  EXPECT_EQ(ui.Messages[0].Lines[0], "Кончилась наличность!");
  EXPECT_EQ(state->UserTeam, 20);
  EXPECT_EQ(state->CurrentRound, 1);
  EXPECT_EQ(state->SeasonYear, 2001);
  EXPECT_GE(state->Cash, 20000);
  for (int s = 1; s <= kClubCount; ++s) EXPECT_EQ(state->PositionHistory[s][1][0], PlaceInLeague(s));
  for (int s = 1; s <= kClubCount; ++s) EXPECT_EQ(state->PositionHistory[s][1][1], 0);
}

TEST_F(DriverFixture, HistoryEntryOfTheRoundsPlayed) {
  HeadlessUi ui(*state);
  ui.StartsNewSeason = false;
  for (int round = 1; round <= kRoundsPerSeason; ++round) {
    ASSERT_EQ(LineupRefusal(*state), 0) << "round " << round;
    ASSERT_EQ(PlayNextRound(*state, ui), WeekOutcome::kPlayed);
    EXPECT_EQ(state->CurrentRound, round + 1);
    for (int s = 1; s <= kClubCount; ++s) {
      const int position = StandingPosition(*state, s);
      EXPECT_EQ(state->PositionHistory[state->ClubOf(s)][1][static_cast<std::size_t>(round)],
                position > kLeagueSize ? position - kLeagueSize : position);
    }
    // Keep the eleven legal for the next week.
    for (int place = 1; place <= kSquadSize; ++place) state->PlayerSeasonStats[Reserve(place)].InjuryRounds = 0;
  }
  const GameState before = *state;
  EXPECT_EQ(PlayNextRound(*state, ui), WeekOutcome::kSeasonEndShown);
  EXPECT_EQ(std::memcmp(&before, state.get(), sizeof(GameState)), 0);
}

TEST_F(DriverFixture, CupDayPlaysTheCupFirstAndAnnouncesTheWonFinal) {
  state->CurrentRound = 26;
  state->CupTies[31] = {3, 20, 0, 0};
  LoggingUi ui(*state);
  ui.userWinsCupTies = true;
  ui.userTeam = 20;
  EventRandom quiet(false);
  {
    ScopedRandomSource use(quiet);
    PlayNextRound(*state, ui);
  }
  EXPECT_EQ(ui.log, (std::vector<std::string>{"cup", "cup match", "message 106", "league", "league match"}));
  EXPECT_EQ(ui.Messages[0].Lines[1], "выиграл Кубок России!");
  EXPECT_EQ(CupTieWinner(state->CupTies[31]), 20);
}

TEST_F(DriverFixture, OtherRoundsPlayNoCup) {
  state->CurrentRound = 7;
  LoggingUi ui(*state);
  EventRandom quiet(false);
  {
    ScopedRandomSource use(quiet);
    PlayNextRound(*state, ui);
  }
  EXPECT_EQ(ui.log, (std::vector<std::string>{"league", "league match"}));
}

}  // namespace
}  // namespace turvel
