/*
 * Renders a quad through the fade display and compares the centre pixel of screenshots, so the
 * blend is checked in the picture itself and not in material values. Two pictures go through the
 * same display one after the other: plain red first, then plain blue, which is sampled during its
 * fade and after it.
 */
#include <gtest/gtest.h>

#include "ZuliCommon/EmbeddedAdvertising/ZuliAdFadeDisplay.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/RenderTest.h"

namespace glimmora::ZuliCommon::EmbeddedAdvertising {
namespace {

class BillboardPicture : public RenderTest {
 protected:
  BillboardPicture() : RenderTest(320, 160) {}

  std::shared_ptr<Texture> Plain(Color32 color) { return std::make_shared<Texture>(Image(4, 4, color)); }
};

// The billboard's shader blends its two pictures, and a fade ends on the new one alone.
TEST_F(BillboardPicture, CrossFadesFromOnePictureToTheNext) {
  const auto camera = SceneObject::Create("camera");
  camera->Trans().SetPosition({0, 0, -2});
  camera->AddComponent<Camera>()->backgroundColor = kBlack;
  const auto board = SceneObject::Create("billboard");
  const auto renderer = board->AddComponent<MeshRenderer>();
  renderer->SetQuad({4, 2});
  renderer->SetSharedMaterial(Material::WithShader(ZuliAdFadeDisplay::kShaderName));
  const auto display = board->AddComponent<ZuliAdFadeDisplay>();
  RunFrames();
  // Without the second texture slot there would be nothing to blend with, so the test stops here.
  ASSERT_TRUE(display->adMaterial && display->adMaterial->HasProperty("_SecondTex"));

  display->StartRoutine(display->DisplayImage(Plain({255, 0, 0, 255})));
  RunSeconds(1.2f);
  EXPECT_TRUE(Shows(Shot(), 160, 80, {1, 0, 0, 1}, 0.05f));
  display->StartRoutine(display->DisplayImage(Plain({0, 0, 255, 255})));
  // The expected half red and half blue put this moment at the middle of a fade of about one
  // second.
  RunSeconds(0.5f);
  const Image halfway = Shot();
  Keep(halfway, "billboard-halfway");
  EXPECT_TRUE(Shows(halfway, 160, 80, {0.5f, 0, 0.5f, 1}, 0.1f));
  RunSeconds(0.7f);
  EXPECT_TRUE(Shows(Shot(), 160, 80, {0, 0, 1, 1}, 0.05f));
}

}  // namespace
}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising
