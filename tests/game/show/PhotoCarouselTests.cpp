/*
 * Checks the ring of backdrops that slides under swipes, drags and steps, and the scale that sets
 * the camera picture upright. A carousel is filled by Reset, given its slots by Preload, moved by
 * a gesture and then eased frame by frame until it rests. Slots are reused: one that passes a
 * limit goes to the other end and takes the next entry of the ring, so the tests compare both the
 * letters shown and the positions. Positions are in units where neighbouring slots lie 2 apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/show/GamePhotoCarousel.h"
#include "game/show/GamePhotoSceneBgController.h"

namespace glimmora {
namespace {

// Five backdrops A to E, the carousel starting on C with one slot on each side.
GamePhotoCarousel FiveOnC() {
  GamePhotoCarousel carousel;
  // Entries count from 0, so index 2 starts on C.
  carousel.Reset({'A', 'B', 'C', 'D', 'E'}, 2, 0);
  carousel.Preload(1);
  return carousel;
}

std::string Shown(const GamePhotoCarousel& carousel) {
  std::string shown;
  // The entry is an iterator into the ring. With an empty ring it is the end iterator, so neither
  // this nor CurrentEntry may be called then.
  for (const auto& slot : carousel.Slots()) shown += static_cast<char>(*slot.entry);
  return shown;
}

char CurrentEntry(const GamePhotoCarousel& carousel) { return static_cast<char>(*carousel.Current()->entry); }

// Runs the easing until it rests, as the align routine does frame by frame.
void EaseToRest(GamePhotoCarousel& carousel) {
  // 200 frames are over three seconds. The count is fixed because the easing does not report
  // itself done when it comes to rest.
  for (int frame = 0; frame < 200; ++frame) carousel.AlignStep(1.f / 60);
}

TEST(PhotoCarousel, PreloadsOneSlotEachSideWithinItsLimits) {
  const auto carousel = FiveOnC();
  EXPECT_EQ(Shown(carousel), "BCD");
  std::vector<float> xs;
  for (const auto& slot : carousel.Slots()) xs.push_back(slot.x);
  EXPECT_EQ(xs, (std::vector<float>{-2, 0, 2}));
  // Each limit is two spacings from the centre less 0.0005, the same small amount by which a
  // resting slot misses zero.
  EXPECT_FLOAT_EQ(carousel.FirstLimit(), -3.9995f);
  EXPECT_FLOAT_EQ(carousel.LastLimit(), 3.9995f);
  EXPECT_EQ(CurrentEntry(carousel), 'C');
}

TEST(PhotoCarousel, SwipesRunRoundTheRingBothWays) {
  auto carousel = FiveOnC();
  for (const char expected : {'D', 'E', 'A', 'B', 'C', 'D'}) {
    ASSERT_TRUE(carousel.Swipe(true));
    EaseToRest(carousel);
    EXPECT_EQ(CurrentEntry(carousel), expected);
    EXPECT_NEAR(carousel.Current()->x, -0.0005f, 1e-4f);
    EXPECT_EQ(carousel.Slots().size(), 3u);
  }
  // To the right the last slot comes to rest exactly on its limit; it must still be recycled, or the current slot
  // would stay where it was, off screen.
  for (const char expected : {'C', 'B', 'A', 'E', 'D', 'C'}) {
    ASSERT_TRUE(carousel.Swipe(false));
    EaseToRest(carousel);
    EXPECT_EQ(CurrentEntry(carousel), expected);
    EXPECT_NEAR(carousel.Current()->x, -0.0005f, 1e-3f);
    // After a right swipe the current slot rests at -0.0005 and the one two places on at 4 -
    // 0.0005 = 3.9995, equal to the limit. The tolerance is what gets it recycled.
    EXPECT_LT(carousel.Slots().back().x, carousel.LastLimit() - GamePhotoCarousel::kLastLimitTolerance);
  }
}

TEST(PhotoCarousel, ALeftSwipeRecyclesTheFirstSlotToTheRight) {
  auto carousel = FiveOnC();
  carousel.Swipe(true);
  EaseToRest(carousel);
  EXPECT_EQ(Shown(carousel), "CDE");
  // A key stays with its slot while the entry changes, which tells a reused slot from a new one.
  EXPECT_EQ(carousel.Slots().front().key, 0);  // the current slot moved to the front
  EXPECT_EQ(carousel.Slots().back().key, 1);   // B's slot now shows E
}

TEST(PhotoCarousel, DragsEaseBackOrOnByHowFarTheyWent) {
  struct Case {
    float drag;
    char rests;
    bool canSwipe;
  };
  // Half a spacing is 1, so 0.7 falls back to C and 1.2 goes on to B. A drag of 2.6 carries B to
  // -2 + 2.6 = 0.6, still within half a spacing, so it does not reach A.
  for (const Case& c : {Case{0.7f, 'C', true}, Case{-0.7f, 'C', true}, Case{1.2f, 'B', false}, Case{-1.2f, 'D', false},
                        Case{2.6f, 'B', false}}) {
    auto carousel = FiveOnC();
    carousel.StartDrag();
    for (int step = 0; step < 10; ++step) carousel.Drag(c.drag / 10);
    EXPECT_EQ(carousel.CanSwipe(), c.canSwipe) << c.drag;
    carousel.EndDrag();
    EaseToRest(carousel);
    EXPECT_EQ(CurrentEntry(carousel), c.rests) << c.drag;
    EXPECT_NEAR(carousel.Current()->x, -0.0005f, 1e-3f) << c.drag;
  }
}

TEST(PhotoCarousel, ADragPastHalfASpacingBlocksOnlyTheNextSwipe) {
  auto carousel = FiveOnC();
  carousel.StartDrag();
  carousel.Drag(1.2f);
  // The offset is now measured from B, which became current during the drag: -2 + 1.2 = -0.8.
  EXPECT_NEAR(carousel.Offset(), -0.8f, 1e-6f);
  // The refused swipe uses up the block, so the next one goes through without any easing in
  // between.
  EXPECT_FALSE(carousel.Swipe(false));
  EXPECT_TRUE(carousel.CanSwipe());
  EXPECT_TRUE(carousel.Swipe(false));
}

TEST(PhotoCarousel, StepsMoveTowardsTheirNeighbours) {
  auto carousel = FiveOnC();
  carousel.SelectNext(true);
  EaseToRest(carousel);
  EXPECT_EQ(CurrentEntry(carousel), 'B');
  carousel.SelectNext(false);
  // The second step comes before the first has eased, and both must count: B to C to D.
  carousel.SelectNext(false);
  EaseToRest(carousel);
  EXPECT_EQ(CurrentEntry(carousel), 'D');
}

TEST(PhotoCarousel, TheEasingRestsShortOfItsTargetAndKeepsRunning) {
  auto carousel = FiveOnC();
  EXPECT_TRUE(carousel.AlignIsDone());
  carousel.Swipe(true);
  EaseToRest(carousel);
  EXPECT_NEAR(carousel.Offset(), -0.0005f, 1e-6f);
  EXPECT_FALSE(carousel.AlignIsDone());
  carousel.FinishAlign();
  EXPECT_TRUE(carousel.AlignIsDone());
}

TEST(PhotoCarousel, AnAlbumPictureShowsInTheCurrentSlotAndStaysInTheRing) {
  auto carousel = FiveOnC();
  carousel.InsertAfterCurrent('P');
  EXPECT_EQ(Shown(carousel), "CPD");
  std::string ring(carousel.EntryRing().begin(), carousel.EntryRing().end());
  EXPECT_EQ(ring, "ABCPDE");
  // The inserted picture is a full member of the ring: going back to C leaves P as its right
  // neighbour, ahead of D.
  carousel.Swipe(false);
  EaseToRest(carousel);
  EXPECT_EQ(Shown(carousel), "BCP");
}

TEST(PhotoCarousel, OneSlotRecyclesInPlaceAndNoEntriesLeaveItUnbound) {
  GamePhotoCarousel single;
  single.Reset({'A', 'B'}, 0, 0);
  // A negative count per side is treated as none and leaves the current slot alone.
  single.Preload(-3);
  EXPECT_EQ(single.Slots().size(), 1u);
  single.Swipe(true);
  EaseToRest(single);
  EXPECT_EQ(CurrentEntry(single), 'B');
  EXPECT_GT(single.Current()->x, single.FirstLimit());

  GamePhotoCarousel empty;
  empty.Reset({}, 0, 0);
  empty.Preload(1);
  // Slots are built even without entries, and each must hold the end iterator through swipes and
  // easing.
  for (const auto& slot : empty.Slots()) EXPECT_EQ(slot.entry, empty.EntryRing().end());
  empty.Swipe(true);
  EaseToRest(empty);
  EXPECT_EQ(empty.Slots().size(), 3u);
}

TEST(PhotoCarousel, LeavingPictureModeKeepsTheCurrentSlot) {
  auto carousel = FiveOnC();
  carousel.Swipe(true);
  EaseToRest(carousel);
  carousel.KeepCurrentOnly();
  ASSERT_EQ(carousel.Slots().size(), 1u);
  EXPECT_EQ(CurrentEntry(carousel), 'D');
  // Preload builds the neighbours again around D, the entry that was kept, and not around the
  // starting one.
  carousel.Preload(1);
  EXPECT_EQ(Shown(carousel), "CDE");
  EXPECT_TRUE(carousel.AlignIsDone());
}

TEST(PhotoCarousel, TheLoneSlotOfCameraModeStaysInViewUnderDrags) {
  // The drags go past half a spacing both ways, and 3.4 past a whole one. With a single slot none
  // of them may leave it off centre, or the neighbours preloaded afterwards would be misplaced
  // too.
  for (const float drag : {1.2f, -1.2f, 3.4f}) {
    auto carousel = FiveOnC();
    carousel.KeepCurrentOnly();
    carousel.StartDrag();
    for (int step = 0; step < 10; ++step) carousel.Drag(drag / 10);
    carousel.EndDrag();
    EaseToRest(carousel);
    EXPECT_NEAR(carousel.Current()->x, 0, 0.01f) << drag;
    carousel.Preload(1);
    EXPECT_EQ(carousel.Slots().size(), 3u);
    EXPECT_NEAR(carousel.Slots().front().x, -2, 0.01f) << drag;
  }
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

TEST(PhotoCameraSlot, TurnsThePictureOverForLandscapeRightAndForAReversedCamera) {
  struct Case {
    ScreenOrientation orientation;
    bool reversed;
    float sign;
  };
  for (const Case& c :
       {Case{ScreenOrientation::LandscapeLeft, false, 1}, Case{ScreenOrientation::LandscapeRight, false, -1},
        Case{ScreenOrientation::LandscapeRight, true, 1}, Case{ScreenOrientation::LandscapeLeft, true, -1}}) {
    for (const Vec3& scale : {Vec3{1, 1, 1}, Vec3{-1, -1, 1}}) {
      // The sign is set rather than multiplied in: a scale that is already turned gives the same
      // result as a plain one, so applying this repeatedly does not flip the picture back and
      // forth.
      const Vec3 turned = CameraSlotScale(scale, c.orientation, c.reversed);
      EXPECT_EQ(turned, Vec3(c.sign, c.sign, 1)) << static_cast<int>(c.orientation) << c.reversed;
    }
  }
}

}  // namespace
}  // namespace glimmora
