#include "support/RenderTest.h"

#include "engine/assets/FolderSource.h"
#include "engine/assets/Resources.h"

namespace glimmora {

RenderTest::RenderTest(int screenWidth, int screenHeight)
    : WorldTest(screenWidth, screenHeight), mWindow("test", {screenWidth, screenHeight}, WindowMode::Offscreen) {
  Resources().Mount(std::make_shared<FolderSource>(GLIMMORA_SOURCE_FOLDER "/content/boot"));
  mScreen.SetDrawing(false);
}

Image RenderTest::Shot() {
  RunFrames();
  return mScreen.Capture();
}

testing::AssertionResult Shows(const Image& picture, int x, int y, Color expected, float tolerance) {
  return IsNear(ToColor(picture.At(x, y)).AsVec4(), expected.AsVec4(), tolerance) << " at pixel " << x << ", " << y;
}

}  // namespace glimmora
