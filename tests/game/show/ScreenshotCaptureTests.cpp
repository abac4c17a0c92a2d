/*
 * Checks two parts of a finished screenshot: the watermark stamped into its pixels and the popup
 * widget that fits itself to the picture. The watermark tests compare single pixels on and just
 * outside the mark's edges, with y counted from the bottom. The popup tests set a picture and then
 * read the sizes of the photo and of the frame behind it, whose margins come from their sizes in
 * the template.
 */
#include "app/Components.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/show/GameScreenshotCapture.h"
#include "game/show/GameUIPopupPhotoContent.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

constexpr Color32 kPhoto{10, 20, 30, 255};

Image Mark(int width, int height, std::uint8_t alpha) { return Image(width, height, Color32{250, 200, 100, alpha}); }

TEST(Watermark, SitsInTheBottomRightCornerWithMarginsOfA64th) {
  Image photo(960, 540, kPhoto);
  StampWatermark(photo, Mark(200, 80, 255));
  // Its lower-left pixel is at 960 - 200 - 15 = 745 and 540 / 64 = 8.
  EXPECT_EQ(photo.At(745, 8), (Color32{250, 200, 100, 255}));
  // The last pixel of the mark: 745 + 200 - 1 = 944 across and 8 + 80 - 1 = 87 up. The four checks
  // below lie one pixel outside each edge.
  EXPECT_EQ(photo.At(944, 87), (Color32{250, 200, 100, 255}));
  EXPECT_EQ(photo.At(744, 8), kPhoto);
  EXPECT_EQ(photo.At(745, 7), kPhoto);
  EXPECT_EQ(photo.At(945, 87), kPhoto);
  EXPECT_EQ(photo.At(944, 88), kPhoto);
}

TEST(Watermark, BlendsByItsAlphaAndLeavesASmallPhotoAlone) {
  Image photo(960, 540, kPhoto);
  Image mark = Mark(2, 1, 0);
  mark.At(1, 0) = {250, 200, 100, 128};
  StampWatermark(photo, mark);
  EXPECT_EQ(photo.At(943, 8), kPhoto) << "a clear pixel changes nothing";
  // At alpha 128 the red is about 10 + 240 × 0.502 = 130. The photo's own alpha stays at 255.
  const Color32 half = photo.At(944, 8);
  EXPECT_NEAR(half.r, 10 + (250 - 10) * 128 / 255.f, 1);
  EXPECT_NEAR(half.b, 30 + (100 - 30) * 128 / 255.f, 1);
  EXPECT_EQ(half.a, 255);

  // Each mark is over half the photo on one side: 500 against 480 across, 271 against 270 up.
  // Either is enough to leave every pixel as it was.
  for (const Image& large : {Mark(500, 100, 255), Mark(100, 271, 255)}) {
    Image small(960, 540, kPhoto);
    StampWatermark(small, large);
    EXPECT_EQ(small.texels, Image(960, 540, kPhoto).texels) << large.width << " by " << large.height;
  }
}

class PhotoContentTest : public WorldTest {
 protected:
  PhotoContentTest() {
    // Comes before Build, which makes the components from the names in the template.
    RegisterAllComponents();
    const auto popup = Build(R"({"children": [
        {"name": "Frame", "components": {"Sprite": {"size": [700, 420]}}},
        {"name": "Photo", "components": {"TextureWidget": {"size": [640, 360]},
                                         "GameUIPopupPhotoContent": {"photoBackground": "Frame"}}}]})");
    content = popup->GetComponentInChildren<GameUIPopupPhotoContent>();
    photo = popup->GetComponentInChildren<TextureWidget>();
    frame = popup->GetComponentInChildren<Sprite>();
  }

  Ref<GameUIPopupPhotoContent> content;
  Ref<TextureWidget> photo;
  Ref<Sprite> frame;
};

TEST_F(PhotoContentTest, ThePhotoTakesItsPicturesShapeAndTheFrameKeepsEvenMargins) {
  content->SetTextureContent(std::make_shared<Texture>(Image(640, 480)));
  // 640 × 360 / (480 × 640) = 0.75 of the width.
  EXPECT_FLOAT_EQ(photo->Size().x, 480);
  EXPECT_FLOAT_EQ(photo->Size().y, 360);
  // The frame starts 700 wide around a photo of 640, and this difference of 60 is kept at every
  // width.
  EXPECT_FLOAT_EQ(frame->Size().x, 480 + 60);
  EXPECT_EQ(photo->MainTexture()->Width(), 640);

  // A wide picture widens it again; the width drops its fraction.
  content->SetTextureContent(std::make_shared<Texture>(Image(1366, 768)));
  // At a height of 360 the width is 360 × 1366 / 768 = 640.3, cut to 640.
  EXPECT_FLOAT_EQ(photo->Size().x, 640);
  EXPECT_FLOAT_EQ(frame->Size().x, 700);
  content->StretchPopup(1);
  EXPECT_FLOAT_EQ(photo->Size().x, 640);
}

}  // namespace
}  // namespace glimmora
