// The stadium screen: seats and pitch bought for cash, refusals through the
// message screen, and the pitch's cap of 99.
#include "club/uFieldModernization.h"

#include <gtest/gtest.h>


#include "MoneyScreens.h"
#include "club/Finance.h"
#include "data/MessageCodes.h"
#include "widgets/GameColors.h"

namespace turvel {
namespace {

using Upgrade = TfmFieldModernization::Upgrade;

// PitchQuality 7 is shown raw with a percent sign. The seats text must match the core's
// StadiumValues rather than the raw field, so the core decides how the large count 123456789 is
// written.
TEST(StadiumScreen, ShowsTheCoreValuesWholeAndHighlightsOneLinkAtATime) {
  MoneyScreens s;
  s.game->StadiumSeats = 123456789;
  s.game->PitchQuality = 7;
  s.Run<TfmFieldModernization>(s.stadium, [&](TfmFieldModernization& shown) {
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("Модернизация стадиона"));
    EXPECT_EQ(shown.UpgradeLink(TfmFieldModernization::kSeats)->text(),
              QStringLiteral("Увеличить количество мест (500 мест = 25000 $)"));
    EXPECT_EQ(shown.UpgradeLink(TfmFieldModernization::kPitch)->text(),
              QStringLiteral("Увеличить готовность поля (5% = 2500 $)"));
    const StadiumScreen values = StadiumValues(*s.game);
    EXPECT_EQ(shown.ValueLabel(TfmFieldModernization::kSeats)->text(), ToQString(values.Seats));
    EXPECT_EQ(shown.ValueLabel(TfmFieldModernization::kPitch)->text(), QStringLiteral("7%"));
    EXPECT_TRUE(ShowsWhole(*shown.ValueLabel(TfmFieldModernization::kSeats)));
    // Counts the caption labels, which must number exactly one per upgrade. Each caption's right
    // edge is compared with the seats value's left edge, so both captions must end before that
    // value column.
    int captions = 0;
    for (const QLabel* label : shown.findChildren<QLabel*>()) {
      if (label->text() != QStringLiteral("Текущее значение:")) continue;
      ++captions;
      EXPECT_TRUE(ShowsWhole(*label));
      // The value stands right of its caption, on the same line.
      EXPECT_LE(label->geometry().right(), shown.ValueLabel(TfmFieldModernization::kSeats)->geometry().left());
    }
    EXPECT_EQ(captions, 2);

    // Hovering each link in turn, moving straight from one to the other, leaves only the hovered
    // link red. The link that was red before must turn blue again.
    for (const Upgrade hovered : {TfmFieldModernization::kSeats, TfmFieldModernization::kPitch}) {
      QTest::mouseMove(shown.UpgradeLink(hovered));
      for (const Upgrade link : {TfmFieldModernization::kSeats, TfmFieldModernization::kPitch}) {
        EXPECT_EQ(shown.UpgradeLink(link)->TextColor(), link == hovered ? kLinkRed : kLinkBlue);
      }
    }
    QTest::mouseMove(shown.ValueLabel(TfmFieldModernization::kSeats));  // a value line turns both blue
    EXPECT_EQ(shown.UpgradeLink(TfmFieldModernization::kPitch)->TextColor(), kLinkBlue);
    EXPECT_EQ(shown.UpgradeLink(TfmFieldModernization::kSeats)->TextColor(), kLinkBlue);
  });
}

// Cash is set to exactly 25000, the price named on the seats link, so the purchase leaves 0 and
// shows that cash equal to the price is enough. The stadium expense starts at 0, so afterwards it
// holds just this purchase.
TEST(StadiumScreen, SeatsBoughtWithExactlyTheirPriceThenRefusedWithMessage23) {
  MoneyScreens s;
  s.game->Cash = 25000;
  s.game->Finance[kFinanceStadium].Expense = 0;
  const int seats = s.game->StadiumSeats;
  s.Run<TfmFieldModernization>(s.stadium, [&](TfmFieldModernization& shown) {
    QTest::mousePress(shown.UpgradeLink(TfmFieldModernization::kSeats), Qt::LeftButton);
    EXPECT_EQ(s.game->Cash, 0);
    EXPECT_EQ(s.game->StadiumSeats, seats + 500);
    EXPECT_EQ(s.game->Finance[kFinanceStadium].Expense, 25000);
    EXPECT_EQ(shown.ValueLabel(TfmFieldModernization::kSeats)->text(), QString::number(seats + 500));

    // A copy of the whole game taken before the refused press; SameGame against it shows that the
    // refusal changes no field at all.
    const GameState before = *s.game;
    // Armed before the press that raises the refusal, so that its message screen is closed and its
    // lines are captured in shownMessage for the check below.
    s.CloseNextMessage();
    QTest::mousePress(shown.UpgradeLink(TfmFieldModernization::kSeats), Qt::LeftButton);
    EXPECT_EQ(s.shownMessage, s.MessageLines(kMessageNoCash));
    EXPECT_TRUE(SameGame(*s.game, before));
    EXPECT_EQ(shown.ValueLabel(TfmFieldModernization::kSeats)->text(), QString::number(seats + 500));
  });
  // "Inverse" for the purchase; the refusal's message screen closes with "Click"; then "X".
  EXPECT_EQ(s.sound.Calls, (QStringList{"PlaySound Inverse", "PlaySound Click", "StopMusic", "PlaySound Click"}));
}

// 97 plus one step of 5 would be 102. The core stops the pitch at 99 and still charges the full
// 2500: 10000 - 2500 = 7500.
TEST(StadiumScreen, PitchStopsAt99AndThenDoesNothingAtAll) {
  MoneyScreens s;
  s.game->Cash = 10000;
  s.game->PitchQuality = 97;
  s.game->Finance[kFinanceStadium].Expense = 0;
  s.Run<TfmFieldModernization>(s.stadium, [&](TfmFieldModernization& shown) {
    QTest::mousePress(shown.UpgradeLink(TfmFieldModernization::kPitch), Qt::LeftButton);
    EXPECT_EQ(s.game->PitchQuality, 99);
    EXPECT_EQ(s.game->Cash, 7500);  // the full price for the last two percent
    EXPECT_EQ(s.game->Finance[kFinanceStadium].Expense, 2500);
    EXPECT_EQ(shown.ValueLabel(TfmFieldModernization::kPitch)->text(), QStringLiteral("99%"));

    const GameState before = *s.game;
    // Cleared so that only what the press at 99 plays is checked.
    s.sound.Calls.clear();
    QTest::mousePress(shown.UpgradeLink(TfmFieldModernization::kPitch), Qt::LeftButton);
    EXPECT_TRUE(SameGame(*s.game, before));
    EXPECT_TRUE(s.sound.Calls.isEmpty());  // no sound and no message screen
  });
}

// 2499 is one below the 2500 pitch price, so the press is refused. The minimise and restore after
// it must leave both the game and the shown 50% untouched.
TEST(StadiumScreen, PitchRefusedWhenTheCashIsShortAndMinimisingChangesNothing) {
  MoneyScreens s;
  s.game->Cash = 2499;
  s.game->PitchQuality = 50;
  s.Run<TfmFieldModernization>(s.stadium, [&](TfmFieldModernization& shown) {
    const GameState before = *s.game;
    s.CloseNextMessage();
    QTest::mousePress(shown.UpgradeLink(TfmFieldModernization::kPitch), Qt::LeftButton);
    EXPECT_EQ(s.shownMessage, s.MessageLines(kMessageNoCash));
    EXPECT_TRUE(SameGame(*s.game, before));
    MinimiseAndRestore(shown);
    EXPECT_TRUE(SameGame(*s.game, before));
    EXPECT_EQ(shown.ValueLabel(TfmFieldModernization::kPitch)->text(), QStringLiteral("50%"));
  });
}

}  // namespace
}  // namespace turvel
