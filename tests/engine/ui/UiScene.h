#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRoot.h"
#include "support/RenderTest.h"

namespace glimmora {

inline constexpr int kUiLayer = 5;

// A UI root under its own orthographic camera, on a screen of 200 by 100 pixels: 7.68 UI units to the pixel.
class UiScene : public RenderTest {
 protected:
  UiScene() : RenderTest(200, 100) {
    mRoot = SceneObject::Create("UI Root");
    mRoot->SetLayer(kUiLayer);
    mRoot->AddComponent<UiRoot>();
    const auto eye = SceneObject::Create("Camera", mRoot->Trans());
    eye->Trans().SetLocalPosition({0, 0, -100});
    mCamera = eye->AddComponent<Camera>();
    mCamera->orthographic = true;
    mCamera->nearPlane = 0.1f;
    mCamera->farPlane = 10;
    mCamera->depth = 10;
    mCamera->cullingMask = MaskOf(kUiLayer);
    eye->AddComponent<UiCamera>();
  }

  // A UI object at a place in UI units, counted from the middle of the screen.
  Ref<SceneObject> Add(const std::string& name, Vec2 place = Vec2(0), const Ref<Transform>& parent = nullptr) {
    auto object = SceneObject::Create(name, parent ? parent : mRoot->Trans());
    object->SetLayer(kUiLayer);
    object->Trans().SetLocalPosition(Vec3(place, 0));
    return object;
  }

  // A sheet of 32 by 32 texels, one colour in each quarter, with a sprite amid each quarter and one nine-slice whose
  // corners are the quarters. A texel is eight UI units.
  std::shared_ptr<Atlas> FourColours() {
    Image sheet(32, 32);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) sheet.At(x, y) = kQuarters[(y < 16 ? 2 : 0) + (x < 16 ? 0 : 1)];
    }
    auto texture = std::make_shared<Texture>(sheet);
    // Rows count from the top here.
    Atlas::Sprites sprites{{"red", {4, 4, 8, 8}},
                           {"green", {20, 4, 8, 8}},
                           {"blue", {4, 20, 8, 8}},
                           {"white", {20, 20, 8, 8}},
                           {"frame", {0, 0, 32, 32, {8, 8, 8, 8}}}};
    return std::make_shared<Atlas>(std::move(texture), 1.f / 8, std::move(sprites));
  }

  // Where a point in UI units from the middle lands on the screen.
  static glm::ivec2 PixelOf(Vec2 units) { return glm::ivec2(Vec2(100, 50) + units / 7.68f); }

  static constexpr std::array<Color32, 4> kQuarters{Color32{255, 0, 0, 255}, Color32{0, 255, 0, 255},
                                                    Color32{0, 0, 255, 255}, Color32{255, 255, 255, 255}};
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kGreen{0, 1, 0, 1};
  static constexpr Color kBlue{0, 0, 1, 1};

  Ref<SceneObject> mRoot;
  Ref<Camera> mCamera;
};

}  // namespace glimmora
