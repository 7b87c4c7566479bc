/*
 * Checks the pictures built into the Qt resources under ":/pictures/": each loads at its expected
 * pixel size, the cursor is see-through at its corners but solid on the finger, and the new-game
 * strip's frames all differ. Each test reads a QImage straight from its resource path; a missing
 * picture gives a null image, which also fails the size check with the picture's name attached.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace turvel {
namespace {

TEST(Pictures, EveryBuiltInPictureLoadsAtItsSize) {
  // "newgame" is a strip of nine 48-pixel frames side by side, hence 432 by 48.
  const std::vector<std::pair<const char*, QSize>> pictures{
      {"menu1", {720, 390}},      {"menu2", {720, 390}},        {"btn_squad", {80, 50}},
      {"btn_finance", {80, 50}},  {"btn_options", {80, 50}},    {"btn_round", {80, 50}},
      {"btn_tables", {80, 50}},   {"btn_exit", {80, 50}},       {"splash", {96, 96}},
      {"about1", {120, 96}},      {"about2", {120, 96}},        {"cursor", {32, 32}},
      {"champion", {160, 150}},   {"cup", {20, 20}},            {"newgame", {9 * 48, 48}},
  };
  for (const auto& [name, size] : pictures) {
    const QImage image(QStringLiteral(":/pictures/%1.png").arg(name));
    EXPECT_FALSE(image.isNull()) << name;
    EXPECT_EQ(image.size(), size) << name;
  }
}

TEST(Pictures, TheCursorIsTransparentAroundTheHand) {
  const QImage cursor(QStringLiteral(":/pictures/cursor.png"));
  EXPECT_EQ(cursor.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(cursor.pixelColor(31, 31).alpha(), 0);
  EXPECT_EQ(cursor.pixelColor(9, 5).alpha(), 255);  // the raised finger
}

TEST(Pictures, TheNewGameIconFramesDiffer) {
  const QImage strip(QStringLiteral(":/pictures/newgame.png"));
  // Compares each frame with the one before it; with nine frames there are eight pairs, e.g. frame
  // 8 compares the squares starting at x 336 and x 384.
  for (int frame = 1; frame < 9; ++frame) {
    EXPECT_NE(strip.copy(48 * (frame - 1), 0, 48, 48), strip.copy(48 * frame, 0, 48, 48)) << frame;
  }
}

}  // namespace
}  // namespace turvel
