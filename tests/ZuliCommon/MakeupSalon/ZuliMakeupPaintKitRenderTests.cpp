#include "ZuliCommon/MakeupSalon/ZuliMakeupPaintKit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/RenderTest.h"

namespace glimmora {
namespace {

using ZuliCommon::MakeupSalon::ZuliMakeupPaintKit;

constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
// The quad's left and right quarters on screen.
constexpr int kLeft = 88, kRight = 112, kMiddle = 50;

// A camera in front of a square that shows a blue texture of 4 × 1 texels.
class PaintedSquare : public RenderTest {
 protected:
  PaintedSquare() {
    square->SetQuad({1, 1});
    square->SetSharedMaterial(Material::WithShader("Unlit/Texture"));
    square->SharedMaterial()->SetMainTexture(std::make_shared<Texture>(Image(4, 1, kBlue)));
    square->Trans().SetPosition({0, 0, 2});
    kit.emplace(Ref<SceneObject>(&square->Object()));
  }

  // Paints the whole texture with one colour, where the canvas mask lets it.
  void PaintAll(Color32 colour, std::vector<std::uint8_t> mask) {
    kit->SetCurrentBrush(std::make_shared<ZuliMakeupBrush>());
    kit->CurrentBrush()->SetSize(16);
    kit->SetCurrentPaintMask(std::make_shared<ZuliMakeupMask>(4, 1, std::move(mask)));
    kit->SetCurrentPattern(std::make_shared<ZuliMakeupPattern>(1, 1, std::vector<Color32>{colour}));
    kit->CurrentBrush()->SetMixColor({255, 255, 255, 255});
    kit->Paint({0.5f, 0.5f});
    kit->PaintEnd();
  }

  Ref<Camera> camera = Spawn<Camera>("camera");
  Ref<MeshRenderer> square = Spawn<MeshRenderer>("square");
  std::optional<ZuliMakeupPaintKit> kit;
};

TEST_F(PaintedSquare, ShowsEachStepOnScreen) {
  const Color blue = ToColor(kBlue);
  EXPECT_TRUE(Shows(Shot(), kLeft, kMiddle, blue));
  kit->SetCurrentCanvasLayer(0);
  PaintAll(kRed, {255, 255, 255, 255});
  const Image red = Shot();
  EXPECT_TRUE(Shows(red, kLeft, kMiddle, ToColor(kRed)));
  EXPECT_TRUE(Shows(red, kRight, kMiddle, ToColor(kRed)));

  // Only half of the texture changes now, and only that half goes to the GPU.
  kit->SetCurrentCanvasLayer(1);
  PaintAll(kGreen, {0, 0, 255, 255});
  const Image half = Shot();
  const bool greenOnTheRight = Shows(half, kRight, kMiddle, ToColor(kGreen));
  EXPECT_TRUE(Shows(half, greenOnTheRight ? kLeft : kRight, kMiddle, ToColor(kRed)));
  EXPECT_TRUE(Shows(half, greenOnTheRight ? kRight : kLeft, kMiddle, ToColor(kGreen)));

  kit->ResetCurrentLayer();
  EXPECT_TRUE(Shows(Shot(), greenOnTheRight ? kRight : kLeft, kMiddle, ToColor(kRed)));
}

}  // namespace
}  // namespace glimmora
