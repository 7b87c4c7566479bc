// Thousands of damaged save images: the check refuses what the game could not
// run on, and everything it lets through runs without a fault, the screens'
// logic and a few played weeks alike (this test is part of the sanitizer build).
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "StateFixtures.h"
#include "TempDir.h"
#include "club/Finance.h"
#include "data/Cp1251.h"
#include "club/SellPlayer.h"
#include "club/Team.h"
#include "club/TeamInfo.h"
#include "club/Transfer.h"
#include "data/MessageCodes.h"
#include "data/SaveSlots.h"
#include "data/Squad.h"
#include "season/LeagueViews.h"
#include "season/PreMatchInfo.h"
#include "season/Autopilot.h"
#include "season/HeadlessUi.h"
#include "season/QuickResult.h"
#include "season/RoundDriver.h"
#include "shell/ClubHistory.h"

namespace turvel {
namespace {

/// Runs the club screens' logic and the computer clubs' week over a state.
void ExerciseState(GameState& state) {
  SquadMarks marks;
  ShowSquad(state, marks);
  marks.ClickRow(0);
  SaleChoice choice;
  if (CheckSaleChoice(state, marks, choice) == kMessageNone) {
    const SaleOffers offers = MakeSaleOffers(state, choice.SellPlayerId);
    SellScreenTexts(state, choice, offers);
    SellToBidder(state, choice, offers, 0);
  }
  TransferRows(state);
  for (int k = 1; k <= kTransferOffers; ++k) BuyOffer(state, k);
  CreateFinance(state);
  BuySeats(state);
  ImprovePitch(state);
  for (int standing = 1; standing <= kClubCount; standing += 7) {
    CreateInfoTable(state, standing);
    ShowClubHistory(state, standing);
    BuildPositionGraph(state, standing, state.SeasonYear);
  }
  TablesHubLinks(state);
  TablesHubDateLine(state);
  LeagueTableOf(state, 1);
  ResultsGridOf(state, 2);
  CalendarOf(state, state.UserTeam);
  LeaguePreMatchInfo(state);
  CupPreMatchInfo(state);

  ExecuteComputerTransfers(state);
  for (int s = 1; s < kClubCount; s += 2) QuickResult(state, s, s + 1);
  GenerateTransferList(state);
}

/// How many presses of the next-round command had each outcome.
struct WeekTally {
  int Played = 0;           ///< weeks played in full
  int SeasonEndsShown = 0;  ///< presses that showed the season end
  int Refused = 0;          ///< presses refused for the user's eleven
};

/// Presses the next-round command `weeks` times, the user's club prepared
/// before each press as a careful player would.
void PlayWeeks(GameState& state, int weeks, WeekTally& tally) {
  HeadlessUi ui(state);
  for (int w = 0; w < weeks; ++w) {
    if (state.CurrentRound <= kRoundsPerSeason) PrepareUserClub(state);
    switch (PlayNextRound(state, ui)) {
      case WeekOutcome::kPlayed: ++tally.Played; break;
      case WeekOutcome::kSeasonEndShown: ++tally.SeasonEndsShown; break;
      case WeekOutcome::kRefused: ++tally.Refused; break;
    }
  }
}

#ifdef TURVEL_SHORT_CAREERS
constexpr int kPlayEvery = 8;  ///< the sanitizer build plays weeks from every 8th accepted image
#else
constexpr int kPlayEvery = 1;
#endif
/// Weeks played from an accepted image: from round 30 they reach the season
/// end and the first round of the next season.
constexpr int kWeeksPlayed = 3;

TEST(StateImageFuzz, DamagedImagesAreRefusedOrRunCleanly) {
  // Games at the start of a season, before a cup day and before the last round.
  std::vector<StateImage> bases;
  for (const auto& [team, round] : {std::pair{1, 1}, {20, 1}, {32, 1}, {20, 6}, {5, 30}}) {
    auto state = NewGameState(team, static_cast<std::uint64_t>(team));
    WeekTally tally;
    while (state->CurrentRound < round) PlayWeeks(*state, 1, tally);
    ASSERT_EQ(tally.Refused, 0);
    StateImage image;
    CopyStateToImage(*state, image);
    ASSERT_TRUE(ValidateStateImage(image)) << team << " " << round;
    bases.push_back(image);
  }
  SetFixedSeed(99);
  Xoshiro256 rng(2024);
  const std::int32_t interesting[] = {0, 1, -1, 2, 11, 16, 17, 31, 32, 33, 99, 100, 576, 577, 2011, 2012,
                                      INT_MAX, INT_MIN, 10'000'000, -1'000'000'000};
  TempDir dir;
  int accepted = 0;
  int refused = 0;
  WeekTally weeks;
  constexpr int kImages = 4000;
  for (int n = 0; n < kImages; ++n) {
    StateImage image = bases[static_cast<std::size_t>(rng.Below(static_cast<int>(bases.size())))];
    const int kind = rng.Below(3);
    const int edits = 1 + rng.Below(4);
    for (int e = 0; e < edits; ++e) {
      const auto offset = static_cast<std::size_t>(rng.Below(static_cast<int>(kStateImageSize)));
      if (kind == 0) {
        image[offset] = static_cast<std::uint8_t>(rng.Below(256));
      } else if (kind == 1) {
        const std::size_t aligned = offset & ~std::size_t{3};
        const std::int32_t value = interesting[rng.Below(static_cast<int>(std::size(interesting)))];
        std::memcpy(image.data() + aligned, &value, 4);
      } else {
        const auto other = static_cast<std::size_t>(rng.Below(static_cast<int>(kStateImageSize)));
        std::swap(image[offset], image[other]);
      }
    }

    if (!ValidateStateImage(image)) {
      ++refused;
      if (n % 50 == 0) {  // through a file: refused with 10, the game untouched
        std::filesystem::create_directories(SlotPath(dir.Path(), 1).parent_path());
        std::ofstream(SlotPath(dir.Path(), 1), std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), kStateImageSize);
        auto game = NewGameState(20);
        auto before = std::make_unique<GameState>(*game);
        ASSERT_EQ(LoadGame(*game, dir.Path(), 1), kMessageLoadFailed) << n;
        ASSERT_EQ(std::memcmp(game.get(), before.get(), sizeof(GameState)), 0) << n;
      }
      continue;
    }
    ++accepted;
    auto state = ZeroState();
    CopyImageToState(image, *state);
    ExerciseState(*state);
    if (accepted % kPlayEvery == 0) {
      PlayWeeks(*state, kWeeksPlayed, weeks);
      // The weeks keep the game sound: its save would load again.
      StateImage played;
      CopyStateToImage(*state, played);
      const auto fault = FindStateImageFault(played);
      EXPECT_FALSE(fault) << n << ": " << fault.value_or("");
      ExerciseState(*state);
    }
    if (n % 50 == 0) {  // what the game did to an accepted image saves and loads back the same
      ASSERT_EQ(SaveGame(*state, dir.Path(), 2, "fuzz", "t"), kMessageNone);
      auto loaded = ZeroState();
      if (LoadGame(*loaded, dir.Path(), 2) == kMessageNone) {
        WriteText(state->SavedAt, "t");
        EXPECT_EQ(std::memcmp(loaded.get(), state.get(), sizeof(GameState)), 0) << n;
      }
    }
  }
  // Both ways are taken often, so the run means something.
  EXPECT_GT(accepted, kImages / 4);
  EXPECT_GT(refused, kImages / 10);
  // Most presses play a week, and some reach the season end.
  EXPECT_GT(weeks.Played, accepted / kPlayEvery);
  EXPECT_GT(weeks.SeasonEndsShown, 0);
  ClearFixedSeed();
}

TEST(StateImageFuzz, RandomBytesAreRefused) {
  Xoshiro256 rng(7);
  StateImage image;
  for (int n = 0; n < 200; ++n) {
    for (auto& byte : image) byte = static_cast<std::uint8_t>(rng.Below(256));
    EXPECT_FALSE(ValidateStateImage(image)) << n;
  }
}

}  // namespace
}  // namespace turvel
