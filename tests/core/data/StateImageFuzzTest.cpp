// Thousands of damaged save images: the check refuses what the game could not
// run on, and everything it lets through runs without a fault (this test is
// part of the sanitizer build).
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
#include "season/QuickResult.h"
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
  LeagueTableOf(state, 1);
  ResultsGridOf(state, 2);
  CupPreMatchInfo(state);

  ExecuteComputerTransfers(state);
  for (int s = 1; s < kClubCount; s += 2) QuickResult(state, s, s + 1);
  GenerateTransferList(state);
}

TEST(StateImageFuzz, DamagedImagesAreRefusedOrRunCleanly) {
  std::vector<StateImage> bases;
  for (int team : {1, 20, 32}) {
    auto state = NewGameState(team, static_cast<std::uint64_t>(team));
    state->CurrentRound = 1;
    StateImage image;
    CopyStateToImage(*state, image);
    bases.push_back(image);
  }
  SetFixedSeed(99);
  Xoshiro256 rng(2024);
  const std::int32_t interesting[] = {0, 1, -1, 2, 11, 16, 17, 31, 32, 33, 99, 100, 576, 577, 2011, 2012,
                                      INT_MAX, INT_MIN, 10'000'000, -1'000'000'000};
  TempDir dir;
  int accepted = 0;
  int refused = 0;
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
