// The game state record against the byte layout of the save image.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "data/Cp1251.h"
#include "data/GameState.h"

namespace turvel {
namespace {

// Copies four bytes out with memcpy, so the offset need not be aligned. The value is read in host
// byte order.
std::int32_t Int32At(const StateImage& image, std::size_t offset) {
  std::int32_t value;
  std::memcpy(&value, image.data() + offset, 4);
  return value;
}

/// Every field gets a value that names its indices; each is then looked up at
/// the offset the layout gives for those indices.
class GameStateLayout : public ::testing::Test {
 protected:
  // The state is built on the heap. SetUp zeroes it, so every field a test does not set reads as 0
  // in the image.
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  StateImage image{};

  void SetUp() override { std::memset(state.get(), 0, sizeof(GameState)); }
  void Snapshot() { CopyStateToImage(*state, image); }
  std::uint8_t ByteAt(std::size_t offset) const { return image[offset]; }
};

// Focus bytes start at offset 0, one per player (player p at p − 1). Skills start at 20328, with
// 16 bytes per player and 4 per skill; for example, player 3, skill 2 sits at 20328 + 32 + 8 =
// 20368. Season stats take 3 bytes per player from 29544.
TEST_F(GameStateLayout, PerPlayerArrays) {
  for (int p = 1; p <= kPlayerCount; ++p) {
    state->TrainingFocus[p] = static_cast<std::uint8_t>(p * 7);
    // Values like 100000 × k + p need all four bytes, so a field stored narrower would fail.
    for (int k = 0; k < kSkillCount; ++k) state->Skill(p, k) = 100000 * k + p;
    state->PlayerSeasonStats[p] = {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p + 1),
                                   static_cast<std::uint8_t>(p + 2)};
  }
  Snapshot();
  for (int p = 1; p <= kPlayerCount; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(ByteAt(p - 1), static_cast<std::uint8_t>(p * 7));
    for (int k = 0; k < kSkillCount; ++k) EXPECT_EQ(Int32At(image, 20328 + 16 * (p - 1) + 4 * k), 100000 * k + p);
    const std::size_t stats = 29544 + 3 * (p - 1);
    EXPECT_EQ(ByteAt(stats), static_cast<std::uint8_t>(p));
    EXPECT_EQ(ByteAt(stats + 1), static_cast<std::uint8_t>(p + 1));
    EXPECT_EQ(ByteAt(stats + 2), static_cast<std::uint8_t>(p + 2));
  }
}

// Line strength takes 16 bytes per club from 932, and squads take 72 bytes (18 × 4) from 1444.
// Position history takes 341 bytes per club (11 × 31) from 3748. For example, club 2, season 3,
// round 4 sits at 3748 + 341 + 62 + 4 = 4155 and holds 2 + 9 + 20 = 31.
TEST_F(GameStateLayout, PerClubArrays) {
  for (int c = 1; c <= kClubCount; ++c) {
    state->LineStrength[c] = {c, 100 + c, 200 + c, 300 + c};
    for (int p = 1; p <= kSquadSize; ++p) state->Squads[c][p] = 1000 * c + p;
    for (int i = 1; i <= kSeasonCount; ++i) {
      for (int k = 0; k <= kRoundsPerSeason; ++k) {
        state->PositionHistory[c][i][static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(c + 3 * i + 5 * k);
      }
      // Each season record is 16 bytes from 14660: three int32 fields at +0, +4 and +8, then a
      // byte at +12. The trailing {} part is not checked.
      state->SeasonHistory[c][i] = {2000 + i, c, 100 * i + c, static_cast<std::uint8_t>(i), {}};
    }
  }
  Snapshot();
  for (int c = 1; c <= kClubCount; ++c) {
    SCOPED_TRACE(c);
    const std::size_t lines = 932 + 16 * (c - 1);
    EXPECT_EQ(Int32At(image, lines), c);
    EXPECT_EQ(Int32At(image, lines + 4), 100 + c);
    EXPECT_EQ(Int32At(image, lines + 8), 200 + c);
    EXPECT_EQ(Int32At(image, lines + 12), 300 + c);
    for (int p = 1; p <= kSquadSize; ++p) EXPECT_EQ(Int32At(image, 1444 + 72 * (c - 1) + 4 * (p - 1)), 1000 * c + p);
    for (int i = 1; i <= kSeasonCount; ++i) {
      for (int k = 0; k <= kRoundsPerSeason; ++k) {
        EXPECT_EQ(ByteAt(3748 + 341 * (c - 1) + 31 * (i - 1) + k), static_cast<std::uint8_t>(c + 3 * i + 5 * k));
      }
      const std::size_t season = 14660 + 176 * (c - 1) + 16 * (i - 1);
      EXPECT_EQ(Int32At(image, season), 2000 + i);
      EXPECT_EQ(Int32At(image, season + 4), c);
      EXPECT_EQ(Int32At(image, season + 8), 100 * i + c);
      EXPECT_EQ(ByteAt(season + 12), i);
    }
  }
}

// Slot pairs take 2 bytes each from 864, standing order starts at 31272, tactics at 32900, and
// league table rows take 6 bytes each from 32932.
TEST_F(GameStateLayout, PerSlotArraysAndLeagueResults) {
  for (int s = 1; s <= kClubCount; ++s) {
    state->Slots[s] = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(40 + s)};
    state->StandingOrder[s] = static_cast<std::uint8_t>(60 + s);
    state->Tactic[s] = static_cast<std::uint8_t>(120 + s);
    state->LeagueTable[s] = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(s + 1),
                             static_cast<std::uint8_t>(s + 2), static_cast<std::uint8_t>(s + 3),
                             static_cast<std::uint8_t>(s + 4), static_cast<std::uint8_t>(s + 5)};
  }
  for (int l = 1; l <= 2; ++l) {
    for (int h = 1; h <= kLeagueSize; ++h) {
      for (int a = 1; a <= kLeagueSize; ++a) {
        state->LeagueResults[l][h][a] = {static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(h),
                                         static_cast<std::uint8_t>(a)};
      }
    }
  }
  Snapshot();
  for (int s = 1; s <= kClubCount; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(ByteAt(864 + 2 * (s - 1)), s);
    EXPECT_EQ(ByteAt(864 + 2 * (s - 1) + 1), 40 + s);
    EXPECT_EQ(ByteAt(31272 + (s - 1)), 60 + s);
    EXPECT_EQ(ByteAt(32900 + (s - 1)), 120 + s);
    for (int f = 0; f < 6; ++f) EXPECT_EQ(ByteAt(32932 + 6 * (s - 1) + f), s + f);
  }
  for (int l = 1; l <= 2; ++l) {
    for (int h = 1; h <= kLeagueSize; ++h) {
      for (int a = 1; a <= kLeagueSize; ++a) {
        // League results take 768 bytes per league (16 × 48) and 48 per home row (16 × 3). For
        // example, league 2, home 3, away 5 sits at 31364 + 768 + 96 + 12 = 32240.
        const std::size_t at = 31364 + 768 * (l - 1) + 48 * (h - 1) + 3 * (a - 1);
        // ASSERT stops at the first mismatch, so a wrong stride reports one failure instead of one
        // for each of the 512 cells.
        ASSERT_EQ(ByteAt(at), l);
        ASSERT_EQ(ByteAt(at + 1), h);
        ASSERT_EQ(ByteAt(at + 2), a);
      }
    }
  }
}

TEST_F(GameStateLayout, ListsCupFinanceAndScalars) {
  // Transfer entries take 12 bytes each from 608. Cup ties take 4 bytes from 740, where field f
  // holds t + 40f.
  for (int k = 1; k <= kTransferOffers; ++k) state->TransferList[k] = {k, 11 + k, 1000 * k};
  for (int t = 1; t <= kCupTieCount; ++t) {
    state->CupTies[t] = {static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(t + 40),
                         static_cast<std::uint8_t>(t + 80), static_cast<std::uint8_t>(t + 120)};
  }
  for (int g = 0; g < kFinanceCategoryCount; ++g) {
    // Finance takes 8 bytes per category from 31316, and the second value is negative to check
    // that the sign survives.
    state->Finance[static_cast<std::size_t>(g)] = {10 + g, -(20 + g)};
  }
  for (int r = 1; r <= 31; ++r) {
    for (int j = 0; j < 5; ++j) state->Reserved[r][static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(r + j);
  }
  state->SellScreenUsed = 1;
  state->CurrentRound = 17;
  state->Cash = -123456;
  state->HomeClubChosen = 1;
  state->UserTeam = 20;
  state->SeasonYear = 2007;
  state->PitchQuality = 97;
  state->StadiumSeats = 16500;
  WriteText(state->SavedAt, "01.02.2003  04:05:06");
  // SavedAt is stored as a length byte at 577 followed by its characters from 578. SaveName has
  // its length byte at 20298 (5 characters) and its encoded text from 20299.
  WriteText(state->SaveName, "Кубок");
  state->Padding33279 = 0xAB;
  Snapshot();

  for (int k = 1; k <= kTransferOffers; ++k) {
    EXPECT_EQ(Int32At(image, 608 + 12 * (k - 1)), k);
    EXPECT_EQ(Int32At(image, 608 + 12 * (k - 1) + 4), 11 + k);
    EXPECT_EQ(Int32At(image, 608 + 12 * (k - 1) + 8), 1000 * k);
  }
  for (int t = 1; t <= kCupTieCount; ++t) {
    for (int f = 0; f < 4; ++f) EXPECT_EQ(ByteAt(740 + 4 * (t - 1) + f), t + 40 * f);
  }
  for (int g = 0; g < kFinanceCategoryCount; ++g) {
    EXPECT_EQ(Int32At(image, 31316 + 8 * g), 10 + g);
    EXPECT_EQ(Int32At(image, 31316 + 8 * g + 4), -(20 + g));
  }
  for (int r = 1; r <= 31; ++r) {
    for (int j = 0; j < 5; ++j) EXPECT_EQ(ByteAt(33124 + 5 * (r - 1) + j), r + j);
  }
  EXPECT_EQ(ByteAt(576), 1);
  EXPECT_EQ(ByteAt(928), 17);
  // Cash is a signed int32 at 20292, and the negative value checks the sign.
  EXPECT_EQ(Int32At(image, 20292), -123456);
  EXPECT_EQ(ByteAt(20296), 1);
  EXPECT_EQ(ByteAt(20297), 20);
  EXPECT_EQ(Int32At(image, 31304), 2007);
  EXPECT_EQ(Int32At(image, 31308), 97);
  EXPECT_EQ(Int32At(image, 31312), 16500);
  EXPECT_EQ(ByteAt(577), 20);
  EXPECT_EQ(std::memcmp(image.data() + 578, "01.02.2003  04:05:06", 20), 0);
  EXPECT_EQ(ByteAt(20298), 5);
  EXPECT_EQ(ByteAt(20299), 0xCA);  // "К" in code page 1251
  // The last field ends at byte 33,278; byte 33,279 is padding.
  EXPECT_EQ(ByteAt(33124 + 155 - 1), 31 + 4);
  EXPECT_EQ(ByteAt(33279), 0xAB);
}

// The pattern i × 31 + (i >> 8) keeps neighbouring bytes different and does not repeat every 256
// bytes. Every byte, padding included, must survive the trip from image to state and back to
// image.
TEST(GameStateImage, CopiesRoundTripEveryByte) {
  StateImage original;
  for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<std::uint8_t>(i * 31 + (i >> 8));
  auto state = std::make_unique<GameState>();
  CopyImageToState(original, *state);
  StateImage copy{};
  CopyStateToImage(*state, copy);
  EXPECT_EQ(copy, original);
}

// Slots 1 to 16 form league 1 and slots 17 to 32 form league 2, and places count from 1 inside
// each league. For example, place 4 of league 2 is slot 16 + 4 = 20.
TEST(GameStateHelpers, SlotsPlacesAndSeasons) {
  EXPECT_EQ(LeagueOfSlot(1), 1);
  EXPECT_EQ(LeagueOfSlot(16), 1);
  EXPECT_EQ(LeagueOfSlot(17), 2);
  EXPECT_EQ(PlaceInLeague(16), 16);
  EXPECT_EQ(PlaceInLeague(17), 1);
  EXPECT_EQ(PlaceInLeague(32), 16);
  EXPECT_EQ(SlotOfPlace(2, 4), 20);
  EXPECT_EQ(SeasonIndex(2011), 11);
}

// Each skill focus is kept as byte 1 to 4, and a zeroed state reads as None. The highest player
// index, kPlayerCount, is used so that the last element is written and read.
TEST(TrainingFocus, EachFocusTrainsItsSkillAndIsKeptAsItsByte) {
  struct Case {
    TrainingFocus focus;
    std::uint8_t stored;
    SkillIndex skill;
  };
  const Case cases[] = {{TrainingFocus::Speed, 1, kSpeed},
                        {TrainingFocus::Shooting, 2, kShooting},
                        {TrainingFocus::Tackling, 3, kTackling},
                        {TrainingFocus::Dribbling, 4, kDribbling}};
  auto state = std::make_unique<GameState>();
  std::memset(state.get(), 0, sizeof(GameState));
  EXPECT_EQ(state->Focus(1), TrainingFocus::None);
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.stored});
    EXPECT_EQ(TrainedSkill(c.focus), c.skill);
    EXPECT_EQ(FocusOnSkill(c.skill), c.focus);
    state->SetFocus(kPlayerCount, c.focus);
    EXPECT_EQ(state->TrainingFocus[kPlayerCount], c.stored);  // the save's byte
    EXPECT_EQ(state->Focus(kPlayerCount), c.focus);
  }
  // Only bytes 0 to 4 count as a training focus; every value from 5 to 255 is rejected.
  for (int stored = 0; stored <= 255; ++stored) {
    EXPECT_EQ(IsTrainingFocus(static_cast<std::uint8_t>(stored)), stored <= 4) << stored;
  }
}

}  // namespace
}  // namespace turvel
