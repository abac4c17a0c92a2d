/*
 * Builds small scenes in front of a perspective camera, renders them to a picture of 200 by 100
 * pixels and compares single pixels with the expected colours. Square puts a coloured quad into
 * the world and Shot draws it, so a wrong matrix, winding or row order shows up as a wrong pixel.
 * Offsets count from the middle of the screen at (100, 50). The last test draws nothing and
 * compares a loaded model with the glTF data written for it.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ScreenOverlay.h"
#include "support/GltfWriter.h"
#include "support/RenderTest.h"

namespace glimmora {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// A camera at the origin that looks along +Z, with a field of view of 60 degrees, on a screen twice as wide as high.
class View : public RenderTest {
 protected:
  View() { camera->fieldOfView = 60; }

  Ref<MeshRenderer> Square(Vec3 position, Color color, const std::string& shader = "Unlit/Texture") {
    auto renderer = SceneObject::Create("square")->AddComponent<MeshRenderer>();
    renderer->SetQuad({1, 1});
    renderer->SetSharedMaterial(Material::WithShader(shader));
    renderer->SharedMaterial()->SetMainColor(color);
    renderer->Trans().SetPosition(position);
    return renderer;
  }

  Ref<Camera> camera = Spawn<Camera>("camera");
};

// At distance 5 the view reaches 5 * tan(30 degrees) = 2.89 units up and twice that, 5.77, to the
// side. Pixel 150 lies half way from the middle to the right edge, so it maps back to x = 2.89.
TEST_F(View, PutsRightAndUpOnTheScreensRightAndTop) {
  const float top = 5 * std::tan(glm::radians(30.f));
  EXPECT_TRUE(IsNear(camera->WorldToViewport({0, top, 5}), {0.5f, 1, 5}));
  EXPECT_TRUE(IsNear(camera->WorldToViewport({2 * top, -top, 5}), {1, 0, 5}));
  EXPECT_TRUE(IsNear(camera->WorldToScreen({-2 * top, -top, 5}), {0, 0, 5}));
  EXPECT_TRUE(IsNear(camera->ScreenToWorld({150, 50, 5}), {top, 0, 5}));
  const Ray ray = camera->ScreenRay({200, 100});
  EXPECT_TRUE(IsNear(ray.direction, glm::normalize(Vec3(2 * top, top, 5))));

  // One unit at distance 5 covers 50 / 2.89 = 17.3 pixels, so the square's centre lands 26 pixels
  // right of the middle and 17 above it. A flipped axis would light one of the places that must
  // stay black.
  Square({1.5f, 1, 5}, kRed);
  const Image picture = Shot();
  Keep(picture, "space-right-up");
  // Texel row 0 is the bottom.
  EXPECT_TRUE(Shows(picture, 100 + 26, 50 + 17, kRed));
  EXPECT_TRUE(Shows(picture, 100 - 26, 50 + 17, kBlack));
  EXPECT_TRUE(Shows(picture, 100 + 26, 50 - 17, kBlack));
}

TEST_F(View, TurnsTheViewWithTheCamerasYawAndPitch) {
  // A square's front faces -Z, so a yaw of 90 degrees turns it toward -X, back at the camera.
  // Unturned, it would be seen edge on.
  Square({5, 0, 0}, kRed)->Trans().SetEuler({0, 90, 0});
  camera->Trans().SetEuler({0, 90, 0});
  EXPECT_TRUE(Shows(Shot(), 100, 50, kRed));
  // A positive pitch looks down.
  camera->Trans().SetEuler({20, 90, 0});
  EXPECT_GT(camera->WorldToViewport({5, 0, 0}).y, 0.5f);
}

TEST_F(View, ShowsTheFrontOfATriangleAndCullsItsBack) {
  const auto front = Square({-1, 0, 5}, kRed);
  const auto back = Square({1, 0, 5}, kRed);
  back->Trans().SetEuler({0, 180, 0});
  const auto twoSided = Square({0, 1.2f, 5}, kBlue, "Unlit/Cutout");
  twoSided->Trans().SetEuler({0, 180, 0});
  const Image picture = Shot();
  EXPECT_TRUE(Shows(picture, 100 - 17, 50, kRed));
  EXPECT_TRUE(Shows(picture, 100 + 17, 50, kBlack));
  EXPECT_TRUE(Shows(picture, 100, 50 + 21, kBlue));
  // So does a mirrored object.
  front->Trans().SetLocalScale({-1, 1, 1});
  // A negative scale on one axis reverses the winding, so the renderer has to allow for it or the
  // front would be culled.
  EXPECT_TRUE(Shows(Shot(), 100 - 17, 50, kRed));
}

TEST_F(View, ShowsTheFirstRowOfATextureAtTheBottom) {
  Image stripes(1, 2);
  stripes.At(0, 0) = {255, 0, 0, 255};
  stripes.At(0, 1) = {0, 0, 255, 255};
  // At distance 1 one unit is 86.6 pixels, so the square reaches 43 pixels from the middle and 35
  // lies inside either half.
  const auto square = Square({0, 0, 1}, kWhite);
  square->SharedMaterial()->SetMainTexture(std::make_shared<Texture>(stripes));
  const Image picture = Shot();
  EXPECT_TRUE(Shows(picture, 100, 50 - 35, kRed));
  EXPECT_TRUE(Shows(picture, 100, 50 + 35, kBlue));
}

TEST_F(View, ShowsTheTexelsThatWereChangedSinceTheLastFrame) {
  const auto texture = std::make_shared<Texture>(Image(4, 4, {255, 0, 0, 255}));
  Square({0, 0, 1}, kWhite)->SharedMaterial()->SetMainTexture(texture);
  // This shot draws the texture while it is still all red, so the blue row below has to come from
  // an update of a texture already in use.
  EXPECT_TRUE(Shows(Shot(), 100, 50 - 35, kRed));
  Image& texels = texture->EditPixels({0, 0, 4, 1});
  for (int x = 0; x < 4; ++x) texels.At(x, 0) = {0, 0, 255, 255};
  const Image picture = Shot();
  EXPECT_TRUE(Shows(picture, 100, 50 - 43, kBlue));
  EXPECT_TRUE(Shows(picture, 100, 50 + 35, kRed));
}

TEST_F(View, DrawsNothingOutsideTheClipOfACall) {
  // Half of a square, as a panel of widgets shows what lies inside its rectangle.
  struct Clipped : Drawable {
    void Submit(DrawList& list) override {
      // The clip lets x from 0 to 1 through, which is the right half of a mesh that spans -0.5 to
      // 0.5. The call points at the mesh, so the component must outlive the drawing.
      list.Add(
          {.mesh = &square, .material = material.get(), .toWorld = Trans().LocalToWorld(), .clip = Rect{0, -1, 1, 2}});
    }
    Mesh square;
    std::shared_ptr<Material> material = Material::WithShader("Unlit/Texture");
  };
  const auto clipped = Spawn<Clipped>();
  clipped->square.AddQuad({-0.5f, -0.5f, 1, 1});
  clipped->Trans().SetPosition({0, 0, 2});
  const Image picture = Shot();
  EXPECT_TRUE(Shows(picture, 100 + 10, 50, kWhite));
  EXPECT_TRUE(Shows(picture, 100 - 10, 50, kBlack));
}

TEST_F(View, PlacesOverlayRectanglesFromTheTopLeft) {
  struct Corner : Component {
    void OnOverlay() override { Shared<ScreenOverlay>().AddQuad({0, 0, 20, 10}, nullptr, {0, 1, 0, 1}); }
  };
  Spawn<Corner>();
  const Image picture = Shot();
  // The quad takes the 10 rows at the top, which are rows 90 to 99 when counted from the bottom.
  EXPECT_TRUE(Shows(picture, 5, 95, {0, 1, 0}));
  EXPECT_TRUE(Shows(picture, 5, 5, kBlack));
}

TEST_F(View, ConvertsAModelFromGltfOnce) {
  // In glTF, +X is the viewer's left when looking along +Z, and v runs down the picture.
  GltfWriter file;
  GltfWriter::Primitive triangle;
  triangle.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  triangle.uvs = {{0, 1}, {0, 0}, {1, 1}};
  triangle.indices = {0, 1, 2};
  const int node = file.AddNode("left", {2, 0, 0});
  file.PlaceMesh(node, file.AddMesh(triangle));
  file.AddNode("turned", kZero, -1, AngleAxis(90, kUp));
  AddFile("models/triangle.glb", file.Finish());
  const auto model = Resources().Load<Model>("models/triangle");
  ASSERT_TRUE(model);
  const Model::Node& left = model->Nodes().at(0);
  EXPECT_TRUE(IsNear(left.position, {-2, 0, 0}));
  const Mesh& mesh = *left.mesh;
  EXPECT_TRUE(IsNear(mesh.positions[2], {-1, 0, 0}));
  EXPECT_TRUE(IsNear(Vec3(mesh.uvs[1], 0), {0, 1, 0}));
  // Its front still faces -Z, as it did in glTF.
  const auto at = [&](int corner) { return mesh.positions[mesh.indices[corner]]; };
  // Mirroring X alone would turn the triangle toward +Z: the cross product of (0, 1, 0) and (-1,
  // 0, 0) is (0, 0, 1). The positions keep their order, so the winding must change in the indices,
  // and the corners are read through them.
  EXPECT_TRUE(IsNear(Normalized(glm::cross(at(1) - at(0), at(2) - at(0))), -kForward));
  // A turn toward +X in glTF is a turn toward -X here.
  EXPECT_TRUE(IsNear(model->Nodes().at(1).rotation * kForward, -kRight));
}

}  // namespace
}  // namespace glimmora
