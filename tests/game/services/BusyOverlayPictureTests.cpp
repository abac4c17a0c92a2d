/*
 * Draws the busy overlay over a pink backdrop and checks the pixels for the darkening and for the
 * line of text.
 */
#include <gtest/gtest.h>

#include "desktop/DesktopTestKit.h"
#include "engine/ui/Overlay.h"
#include "game/services/FakeDevice.h"
#include "game/services/GamePluginManager.h"
#include "support/RenderTest.h"

namespace glimmora {
namespace {

constexpr Color kPink{0.96f, 0.62f, 0.80f, 1};

// Something of the game's below the overlay.
class Backdrop final : public Component {
 protected:
  void OnOverlay() override { Shared<Overlay>().Fill({0, 0, 1366, 768}, kPink); }
};

// GLIMMORA_TEST_SHOTS names a folder that keeps the picture.
class BusyOverlayPicture : public RenderTest {
 protected:
  BusyOverlayPicture() : RenderTest(1366, 768) {
    InstallFake();
    AddFile("texture_fade_white.png", PngOf(4, 4));
  }
};

TEST_F(BusyOverlayPicture, DarkensTheScreenAndWritesBelowTheMiddle) {
  Spawn<Backdrop>();
  const auto facade = GamePluginManager::ShareManager();
  RunFrames();
  facade->StartActivityIndicator("Getting your photo ready...");
  const Image picture = Shot();
  Keep(picture, "busy-overlay");
  int lit = 0;
  // The text box starts at 384 + 16 = 400 from the top and is 32 high. Its middle, 416, is row 767
  // - 416 = 351 counted from the bottom.
  const int band = 768 - 1 - (384 + 16 + 16);
  // The halved pink has a red of about 122, so only pixels brighter than the darkened backdrop
  // count as text.
  for (int x = 0; x < 1366; ++x) lit += picture.At(x, band).r > 128 ? 1 : 0;
  EXPECT_GT(lit, 50);
  EXPECT_TRUE(Shows(picture, 10, 10, Color{kPink.r / 2, kPink.g / 2, kPink.b / 2, 1}));
}

}  // namespace
}  // namespace glimmora
