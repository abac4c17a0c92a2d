/*
 * Checks the arithmetic of two red carpet stations: the frame animation of a signature and the
 * path of a dragged pen. The sheet adds up the time it is given and turns it into a step and a
 * texture offset, while the pen functions keep no state and work from the position passed in.
 */
#include "game/show/GameRedCarpetSceneManger.h"
#include "game/show/GameRedCarpetStation.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

TEST(SignatureSheet, WalksTheSheetRowByRowAndStopsOnItsThirtiethFrame) {
  SignatureSheet sheet;
  EXPECT_EQ(sheet.Advance(0.01f), Vec2(0, 0));
  struct Case {
    float at;
    int step;
    Vec2 offset;
  };
  // Advance takes a time difference, so the total so far is kept here, starting with the call
  // above.
  float time = 0.01f;
  for (const Case& c :
       {Case{1.f / 15, 1, {0.25f, 0}}, Case{3.f / 15, 3, {0.75f, 0}}, Case{4.f / 15, 4, {0, 0.125f}},
        Case{9.f / 15, 9, {0.25f, 0.25f}}, Case{29.f / 15, 29, {0.25f, 0.875f}}, Case{10, 29, {0.25f, 0.875f}}}) {
    // The extra millisecond puts the time just past the step's edge, where rounding cannot decide
    // it. At 15 steps a second and four to a row, step 9 is column 1 of row 2, an offset of 0.25
    // and 0.25.
    sheet.Advance(c.at + 0.001f - time);
    time = c.at + 0.001f;
    EXPECT_EQ(sheet.Step(), c.step) << c.at;
    EXPECT_NEAR(sheet.Offset().x, c.offset.x, 1e-5f) << c.at;
    EXPECT_NEAR(sheet.Offset().y, c.offset.y, 1e-5f) << c.at;
  }
}

TEST(SignatureSheet, ALongFrameCatchesUpOnEveryStepItMissed) {
  SignatureSheet sheet;
  sheet.Advance(6.f / 15 + 0.001f);
  EXPECT_EQ(sheet.Step(), 6);
  EXPECT_TRUE(IsNear({sheet.Offset(), 0}, {0.5f, 0.125f, 0}));
}

TEST(PenDrag, StaysInItsBoxAndFinishesOnlyWhenDrawnAcrossTheSheet) {
  const Vec3 start{-0.09f, 0, 0.0548f};
  // Up and down moves y and z only, and never finishes.
  Vec3 pen = start;
  for (int step = 0; step < 40; ++step) pen = DraggedPenPosition(pen, {0, step % 2 ? 400.f : -300.f});
  EXPECT_FLOAT_EQ(pen.x, -0.09f);
  EXPECT_FALSE(PenDragIsFinished(pen));
  EXPECT_TRUE(IsNear(DraggedPenPosition(start, {0, 3000}), {-0.09f, 0.0685f, -0.0289f}));
  EXPECT_TRUE(IsNear(DraggedPenPosition(start, {0, -3000}), {-0.09f, -0.01518f, 0.0548f}));
  EXPECT_TRUE(IsNear(DraggedPenPosition(start, {3000, 0}), {-0.09f, 0, 0.0548f})) << "the far side is closed";
  // Toward the screen's left, x grows to the sheet.
  pen = DraggedPenPosition(start, {-130, 0});
  EXPECT_NEAR(pen.x, -0.09f + 130.f / 3000, 1e-6f);
  EXPECT_FALSE(PenDragIsFinished(pen));
  // 135 pixels in all bring x to -0.09 + 135 / 3000 = -0.045, which finishes; at 130 it was still
  // about -0.0467.
  pen = DraggedPenPosition(pen, {-5, 0});
  EXPECT_TRUE(PenDragIsFinished(pen));
  EXPECT_FLOAT_EQ(DraggedPenPosition(start, {-3000, 0}).x, 0.038f);
}

}  // namespace
}  // namespace glimmora
