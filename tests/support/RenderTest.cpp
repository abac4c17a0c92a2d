/*
 * Sets up an offscreen window and screen over the test world, and lets tests take a picture of a
 * frame and compare single pixels.
 */
#include "support/RenderTest.h"

#include <cstdlib>
#include <fstream>

#include "engine/assets/FolderSource.h"
#include "engine/assets/Resources.h"

namespace glimmora {

RenderTest::RenderTest(int screenWidth, int screenHeight)
    : WorldTest(screenWidth, screenHeight), mWindow("test", {screenWidth, screenHeight}, WindowMode::Offscreen) {
  Resources().Mount(std::make_shared<FolderSource>(GLIMMORA_SOURCE_FOLDER "/content/boot"));
  mScreen.SetDrawing(false);
}

Image RenderTest::Shot() {
  // The frame runs before the capture, so the picture shows the world after its update.
  RunFrames();
  return mScreen.Capture();
}

void RenderTest::Keep(const Image& picture, const std::string& name) {
  const char* folder = std::getenv("GLIMMORA_TEST_SHOTS");
  // Nothing is encoded without the variable; the folder must exist, as a file stream makes no
  // folders.
  if (!folder) return;
  const Bytes png = EncodePng(picture);
  std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

testing::AssertionResult Shows(const Image& picture, int x, int y, Color expected, float tolerance) {
  return IsNear(ToColor(picture.At(x, y)).AsVec4(), expected.AsVec4(), tolerance) << " at pixel " << x << ", " << y;
}

}  // namespace glimmora
