#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "support/WorldTest.h"

namespace glimmora {

// A world with the game's shaders and a screen that needs no display. It draws only for `Shot`.
class RenderTest : public WorldTest {
 protected:
  explicit RenderTest(int screenWidth = 200, int screenHeight = 100);

  // Plays one frame, and answers its picture.
  Image Shot();
  // Writes the picture to the folder that GLIMMORA_TEST_SHOTS names, if any, to be looked at.
  static void Keep(const Image& picture, const std::string& name);

  Window mWindow;
  Screen mScreen{mWindow};
};

// Whether a pixel has that colour, to within `tolerance` on red, green and blue.
testing::AssertionResult Shows(const Image& picture, int x, int y, Color expected, float tolerance = 0.02f);

}  // namespace glimmora
