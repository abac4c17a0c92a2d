#include <gtest/gtest.h>

#include "game/show/GamePhotoSceneManager.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

TEST(PhotoScene, PinchesScaleTheHeroineWithinHerBounds) {
  EXPECT_FLOAT_EQ(PinchedCharacterScale(2, 100), 3.6f);
  float scale = 2;
  for (int step = 0; step < 20; ++step) scale = PinchedCharacterScale(scale, 100);
  EXPECT_FLOAT_EQ(scale, 6);
  for (int step = 0; step < 40; ++step) scale = PinchedCharacterScale(scale, -100);
  EXPECT_FLOAT_EQ(scale, 0.5f);
}

TEST(PhotoScene, ATwoFingerDragTurnsHerHalfADegreeAPixel) {
  EXPECT_FLOAT_EQ(TwoFingerTurnDegrees(40), -20);
  EXPECT_FLOAT_EQ(TwoFingerTurnDegrees(-10), 5);
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

class PhotoCameraTest : public WorldTest {};

TEST_F(PhotoCameraTest, WithoutACameraTheSwitchEndsWithAnEmptySlotAndNoSecondSwitch) {
  const auto controller = Spawn<GamePhotoSceneBgController>();
  controller->InitCameraBackground();
  controller->StartRoutine(controller->SwitchCamera(2, true));
  EXPECT_TRUE(RunUntil([&] { return !controller->CameraIsSwitching(); }, 3));
  EXPECT_FALSE(controller->CanSwitchCamera());
  controller->StartRoutine(controller->SwitchCamera(2, false));
  EXPECT_FALSE(controller->CameraIsSwitching());
  EXPECT_EQ(Logged("without a picture"), 2);
  controller->CleanCameraBackground();
}

}  // namespace
}  // namespace glimmora
