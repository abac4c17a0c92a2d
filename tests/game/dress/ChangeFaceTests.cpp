/*
 * Follows the face sliders from slider value to visible result. A position becomes either morph
 * percents on the worn face or a colour read from the slider's own sprite and laid on body and
 * face alike, and it is also kept in the shared game data. The fixture dresses a basic heroine
 * before anything else, since the sliders act on what she wears. The tests then build sliders with
 * MakeSlider and drive them through SetValue.
 */
#include "ZuliCommon/DressOrganization/WardrobeTest.h"
#include "engine/render/Material.h"
#include "engine/render/MorphChannels.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Slider.h"
#include "game/dress/GameChangeFace.h"
#include "game/shell/GameData.h"

namespace glimmora {
namespace {

using namespace ZuliCommon::DressOrganization;

TEST(ChangeFace, DrivesOneOfAPairOfShapesFromEachEnd) {
  struct Case {
    float value;
    std::pair<float, float> percents;
  };
  // The middle leaves both shapes at zero and each half of the track spans 100 percent, so 0.25
  // lies half way to the left end and gives {50, 0}.
  for (const auto& [value, percents] :
       {Case{0, {100, 0}}, Case{0.25f, {50, 0}}, Case{0.5f, {0, 0}}, Case{0.75f, {0, 50}}, Case{1, {0, 100}}}) {
    EXPECT_EQ(GameChangeFace::PairPercents(value), percents) << value;
  }
}

class ChangeFaceTest : public WardrobeTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PrepareData());
    heroine = MakeCharacter("heroine");
    ASSERT_TRUE(DressBasic(heroine));
  }

  // Gives null when nothing of the category is worn. The tests use the result directly, so they
  // depend on the basic outfit having both a face and a body.
  Ref<SkinnedMeshRenderer> WornOf(const std::string& category) {
    for (const auto& [name, renderer] : controller->DressedSytleItemLinkedRenderers()) {
      if (controller->CurrStyleItemData(name)->StyleItemInfo().category == category) return renderer;
    }
    return nullptr;
  }
  // A slider whose own sprite is a palette from black at the left to blue at the right.
  Ref<Slider> MakeSlider(int index) {
    Image palette(64, 4);
    for (int x = 0; x < 64; ++x) {
      // Blue rises by 4 a column, so the last column, 63, holds 252 rather than 255. That number
      // shows that a value of 1 reads the last column.
      for (int y = 0; y < 4; ++y) palette.At(x, y) = {0, 0, static_cast<std::uint8_t>(x * 4), 255};
    }
    const auto atlas =
        std::make_shared<Atlas>(std::make_shared<Texture>(palette), 1, Atlas::Sprites{{"track", {0, 0, 64, 4}}});
    const auto object = SceneObject::Create("slider " + std::to_string(index));
    const auto sprite = object->AddComponent<Sprite>();
    sprite->SetSpriteAtlas(atlas);
    sprite->SetSpriteName("track");
    auto slider = object->AddComponent<Slider>();
    // The index is set before the first frame runs, so the component knows what it drives by the
    // time a test moves the slider.
    object->AddComponent<GameChangeFace>()->index = index;
    RunFrames();
    return slider;
  }

  Ref<Transform> heroine;
};

TEST_F(ChangeFaceTest, SlidersShapeTheFaceAndColourTheSkinAndKeepTheirValues) {
  const auto face = WornOf("face")->GetComponent<MorphChannels>();
  ASSERT_TRUE(face);
  const auto width = MakeSlider(0);
  width->SetValue(0.1f);
  // Four fifths of the way from the middle to the left end: (0.5 - 0.1) * 200 = 80.
  EXPECT_NEAR(face->Percent(0), 80, 0.01f);
  EXPECT_NEAR(face->Percent(1), 0, 0.01f);
  const auto shape = MakeSlider(5);
  shape->SetValue(1);
  EXPECT_NEAR(face->Percent(10), 100, 0.01f);
  EXPECT_NEAR(face->Percent(9), 0, 0.01f);
  const auto eyes = MakeSlider(1);
  eyes->SetValue(0.3f);
  // This slider drives a single shape over its whole length, so 0.3 is plainly 30 percent.
  EXPECT_NEAR(face->Percent(2), 30, 0.01f);

  const auto skin = MakeSlider(GameChangeFace::kSkinColorIndex);
  const float alpha = WornOf("body")->OwnMaterial()->MainColor().a;
  skin->SetValue(1);
  const Color body = WornOf("body")->OwnMaterial()->MainColor();
  EXPECT_NEAR(body.b, 252.f / 255, 0.002f) << "the far end stays inside the palette";
  EXPECT_FLOAT_EQ(body.a, alpha);
  EXPECT_EQ(WornOf("face")->OwnMaterial()->MainColor(), body);

  const auto& kept = GameData::SharedData().mUisliderValue;
  EXPECT_FLOAT_EQ(kept[0], 0.1f);
  EXPECT_FLOAT_EQ(kept[1], 0.3f);
  EXPECT_FLOAT_EQ(kept[5], 1);
  EXPECT_FLOAT_EQ(kept[GameChangeFace::kSkinColorIndex], 1);
  // No slider with index 3 is made here, so its entry must still hold the default.
  EXPECT_FLOAT_EQ(kept[3], GameData::kSliderDefault);
}

TEST_F(ChangeFaceTest, TheSkinSwatchWaitsForAChangeAndASliderWithoutAPaletteChangesNothing) {
  const auto swatchObject = SceneObject::Create("swatch");
  swatchObject->SetTag("FaceSliderColor");
  const auto swatch = swatchObject->AddComponent<Sprite>();
  const auto skin = MakeSlider(GameChangeFace::kSkinColorIndex);
  EXPECT_EQ(swatch->Tint(), kWhite);
  skin->SetValue(1);
  EXPECT_NEAR(swatch->Tint().b, 252.f / 255, 0.002f);

  const auto bare = SceneObject::Create("bare slider");
  // A sprite without an atlas leaves no palette to read.
  bare->AddComponent<Sprite>();
  const auto unreadable = bare->AddComponent<Slider>();
  bare->AddComponent<GameChangeFace>()->index = GameChangeFace::kSkinColorIndex;
  RunFrames();
  const Color body = WornOf("body")->OwnMaterial()->MainColor();
  unreadable->SetValue(0.2f);
  EXPECT_EQ(WornOf("body")->OwnMaterial()->MainColor(), body);
  EXPECT_NEAR(swatch->Tint().b, 252.f / 255, 0.002f);
}

}  // namespace
}  // namespace glimmora
