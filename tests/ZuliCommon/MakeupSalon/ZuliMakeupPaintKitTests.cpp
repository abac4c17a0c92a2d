/*
 * Builds a small scene object with a gradient texture, binds a paint kit to it and compares texels
 * byte for byte. The fixture keeps the original texture and the shared material, so a test can
 * tell the kit's working copy from what it was given. The early tests cover binding, failed
 * binding and missing tools. The last one drives the kit and a plain reference implementation with
 * the same random tools and points, and demands equal pixels after each move. Both sides must get
 * the same calls in the same order, or the comparison means nothing.
 */
#include <cmath>
#include <random>

#include "ZuliCommon/MakeupSalon/ZuliMakeupPaintKit.h"
#include "bench/ReferencePaintKit.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using ZuliCommon::MakeupSalon::ZuliMakeupPaintKit;

constexpr std::string_view kDetail = "_DetailTex1";

class ZuliMakeupPaintKitTest : public WorldTest {
 protected:
  // An object whose material shows a texture of that size, filled with a soft gradient.
  Ref<SceneObject> Face(int width = 32, int height = 24, std::string_view property = kMainTextureProperty) {
    // The casts keep the low eight bits. The default 32 by 24 face stays in range (31 * 7 = 217),
    // while on a 97 wide face column 37 gives 259, which is stored as 3.
    Image texels(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        texels.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5), 120,
                           static_cast<std::uint8_t>(255 - x)};
      }
    }
    // Each call replaces mOriginal and mShared, so they describe the latest face. A test that
    // makes several faces must compare with them before it makes the next one.
    mOriginal = std::make_shared<Texture>(std::move(texels), Sampling{.mipmaps = true});
    mShared = std::make_shared<Material>();
    mShared->SetTexture(property, mOriginal);
    Ref<SceneObject> face = SceneObject::Create("face");
    face->AddComponent<MeshRenderer>()->SetSharedMaterial(mShared);
    return face;
  }

  static std::shared_ptr<Material> MaterialOf(const Ref<SceneObject>& object) {
    return object->GetComponent<Renderer>()->SharedMaterial();
  }

  // Gives the kit all four things it paints with. The brush has the same alpha in its 16 texels
  // and the pattern is a single opaque colour, so a stroke visibly changes the gradient wherever
  // it lands.
  static void Equip(ZuliMakeupPaintKit& kit) {
    kit.SetCurrentCanvasLayer(3);
    kit.SetCurrentBrush(std::make_shared<ZuliMakeupBrush>(4, 4, std::vector<std::uint8_t>(16, 200)));
    kit.SetCurrentPaintMask(std::make_shared<ZuliMakeupMask>());
    kit.SetCurrentPattern(std::make_shared<ZuliMakeupPattern>(1, 1, std::vector<Color32>{{250, 20, 90, 255}}));
  }

  std::shared_ptr<Texture> mOriginal;
  std::shared_ptr<Material> mShared;
};

TEST_F(ZuliMakeupPaintKitTest, PaintsOnACopyOnItsOwnMaterial) {
  const Ref<SceneObject> face = Face();
  ZuliMakeupPaintKit kit(face);
  ASSERT_TRUE(kit.TargetTexture());
  EXPECT_EQ(kit.Target(), face);
  EXPECT_EQ(kit.TargetMaterialProperty(), kMainTextureProperty);
  EXPECT_NE(MaterialOf(face), mShared) << "the renderer's own material";
  EXPECT_EQ(MaterialOf(face)->MainTexture(), kit.TargetTexture());
  // The shared material must go on showing the untouched texture, because other renderers may use
  // it too.
  EXPECT_EQ(mShared->MainTexture(), mOriginal);
  EXPECT_EQ(kit.TargetTexture()->Pixels().texels, mOriginal->Pixels().texels);

  Equip(kit);
  kit.Paint({0.5f, 0.5f});
  kit.Paint({0.6f, 0.4f});
  // The texture on the face has to show the canvas as it stands after the strokes, without a
  // further call to bring it up to date.
  EXPECT_EQ(kit.TargetTexture()->Pixels().texels, kit.Canvas()->Pixels().texels);
  EXPECT_NE(kit.TargetTexture()->Pixels().texels, mOriginal->Pixels().texels);

  // Both strokes went onto the one layer in use, so clearing that layer must bring back the
  // original bytes exactly.
  kit.ResetCurrentLayer();
  EXPECT_EQ(kit.TargetTexture()->Pixels().texels, mOriginal->Pixels().texels);
}

TEST_F(ZuliMakeupPaintKitTest, PaintsTheTextureOfAnotherProperty) {
  const Ref<SceneObject> face = Face(8, 8, kDetail);
  ZuliMakeupPaintKit kit(face, kDetail);
  ASSERT_TRUE(kit.TargetTexture());
  EXPECT_EQ(MaterialOf(face)->GetTexture(kDetail), kit.TargetTexture());
}

TEST_F(ZuliMakeupPaintKitTest, StaysUnboundWithoutATextureToPaint) {
  struct Case {
    Ref<SceneObject> object;
    std::string_view property, warning;
  };
  // The objects fail one stage later each time: no renderer, a renderer without a material, a
  // material without the property, and finally a property whose texture is null.
  const Ref<SceneObject> bare = SceneObject::Create("bare");
  const Ref<SceneObject> plain = SceneObject::Create("plain");
  plain->AddComponent<MeshRenderer>();
  const Ref<SceneObject> empty = SceneObject::Create("empty");
  auto material = std::make_shared<Material>();
  material->SetFloat("_Alpha", 1);
  empty->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  material->SetTexture(kDetail, nullptr);
  const std::string_view constructor =
      "ZuliCommon.MakeupSalon.ZuliMakeupPaintKit->Constructor: target material not found in object !";
  const std::string_view property =
      "ZuliCommon.MakeupSalon.ZuliMakeupPaintKit->InitTarget: target material or property not found !";
  const std::string_view texture = "ZuliCommon.MakeupSalon.ZuliMakeupPaintKit->InitTarget: target texture not found !";
  for (const Case& c : {Case{nullptr, "", constructor}, Case{bare, "", constructor}, Case{plain, "", constructor},
                        Case{empty, "", property}, Case{empty, kDetail, texture}}) {
    // Three cases share the constructor's warning, so the test checks that the count rises by one
    // instead of looking for the text alone.
    const int before = Logged(c.warning);
    ZuliMakeupPaintKit kit(c.object, c.property);
    EXPECT_EQ(Logged(c.warning), before + 1) << c.warning;
    EXPECT_FALSE(kit.TargetTexture());
    // Handing tools to an unbound kit must not create a layer. CanPaint then stays false, and the
    // two calls after it have to return quietly with no canvas behind them.
    Equip(kit);
    EXPECT_FALSE(kit.CurrentCanvasLayer());
    EXPECT_FALSE(kit.CanPaint());
    kit.Paint({0.5f, 0.5f});
    kit.ResetCurrentLayer();
  }
}

TEST_F(ZuliMakeupPaintKitTest, PaintsNothingWithoutEveryTool) {
  ZuliMakeupPaintKit kit(Face());
  // The pattern is the one tool left out.
  kit.SetCurrentCanvasLayer(1);
  kit.SetCurrentBrush(std::make_shared<ZuliMakeupBrush>());
  kit.SetCurrentPaintMask(std::make_shared<ZuliMakeupMask>());
  EXPECT_FALSE(kit.CanPaint());
  kit.Paint({0.5f, 0.5f});
  EXPECT_EQ(kit.TargetTexture()->Pixels().texels, mOriginal->Pixels().texels);
  // A refused Paint must not open a stroke either, or a later call could take up a stroke that was
  // never started properly.
  EXPECT_FALSE(kit.Canvas()->IsPainting());
}

// Random sources of odd sizes, so that no scale is exact.
std::vector<std::uint8_t> RandomAlphas(std::mt19937& random, int count) {
  std::vector<std::uint8_t> alphas(static_cast<size_t>(count));
  // Of the 376 values drawn from, the 121 from -120 to 0 end up as zero, so about a third of the
  // texels are fully transparent. The draw uses int because the standard distribution does not
  // accept eight-bit types.
  std::uniform_int_distribution<int> alpha(-120, 255);
  for (auto& value : alphas) value = static_cast<std::uint8_t>(std::max(alpha(random), 0));
  return alphas;
}

std::vector<Color32> RandomColours(std::mt19937& random, int count) {
  std::vector<Color32> colours(static_cast<size_t>(count));
  std::uniform_int_distribution<int> channel(0, 255);
  for (auto& colour : colours) {
    // Braces evaluate their elements from left to right, so the order of the four draws is fixed
    // for a given seed.
    colour = {static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random)),
              static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random))};
  }
  return colours;
}

TEST_F(ZuliMakeupPaintKitTest, GivesTheBytesOfTheTexelByTexelArithmetic) {
  // The fixed seed repeats the same run, so a reported step and move can be reached again. Adding,
  // removing or reordering a draw changes everything that follows it.
  std::mt19937 random(20261229);
  for (const auto [width, height] : {std::pair{97, 61}, {64, 64}, {128, 40}, {33, 130}}) {
    const Ref<SceneObject> face = Face(width, height);
    ZuliMakeupPaintKit kit(face);
    // The reference works on a texture of its own, built from the original's pixels, so neither
    // side can paint into the other's.
    ReferencePaintKit reference(std::make_shared<Texture>(mOriginal->Pixels()));
    std::uniform_real_distribution<float> unit(0, 1);
    std::uniform_int_distribution<int> side(1, 70);
    for (int step = 0; step < 24; ++step) {
      // Gives -4, -1, 2, 5 or 8. Layers are therefore negative too and arrive out of order, and
      // with 24 steps some are bound to be revisited.
      const int layer = static_cast<int>(unit(random) * 5) * 3 - 4;
      const int brushSide = side(random);
      const auto brush =
          std::make_shared<ZuliMakeupBrush>(brushSide, brushSide, RandomAlphas(random, brushSide * brushSide));
      const float kind = unit(random);
      // One brush in twenty is larger than 2049, one in ten lies anywhere from 0 to 150, and the
      // rest run from 1 to 41. Multiplying two draws favours small sizes in that last group, with
      // an average of about 11.
      const float size = kind < 0.05f   ? 2049 + 1000 * unit(random)
                         : kind < 0.15f ? 150 * unit(random)
                                        : 1 + 40 * unit(random) * unit(random);
      brush->SetSize(size);
      brush->SetMixColor(RandomColours(random, 1).front());
      const int maskWidth = side(random), maskHeight = side(random);
      const auto mask =
          std::make_shared<ZuliMakeupMask>(maskWidth, maskHeight, RandomAlphas(random, maskWidth * maskHeight));
      const int patternWidth = side(random), patternHeight = side(random);
      const auto fill =
          unit(random) < 0.5f ? ZuliMakeupPattern::FillMode::CanvasArea : ZuliMakeupPattern::FillMode::BrushArea;
      const auto pattern = std::make_shared<ZuliMakeupPattern>(
          patternWidth, patternHeight, RandomColours(random, patternWidth * patternHeight), fill);
      const bool erase = unit(random) < 0.3f;
      kit.SetCurrentCanvasLayer(layer);
      kit.SetCurrentBrush(brush);
      kit.SetCurrentPaintMask(mask);
      kit.SetCurrentPattern(pattern);
      kit.SetIsEraseMode(erase);
      // The reference uses the very same brush, mask and pattern objects, so a difference in the
      // pixels can only come from how they are applied.
      reference.SetCurrentCanvasLayer(layer);
      reference.brush = brush;
      reference.paintMask = mask;
      reference.pattern = pattern;
      reference.eraseMode = erase;
      // Strokes wander from inside to past the edges, with a jump now and then.
      Vec2 point{unit(random) * 1.4f - 0.2f, unit(random) * 1.4f - 0.2f};
      for (int move = 0; move < 12; ++move) {
        // Now and then a point that is not a number or far away, which ends the stroke.
        const float odd = unit(random);
        // Only the painted copy is spoiled. The wandering point stays finite, so the next move
        // carries on from it.
        const Vec2 painted = odd < 0.03f ? Vec2{std::nanf(""), point.y} : odd < 0.06f ? point * 4.f : point;
        kit.Paint(painted);
        reference.Paint(painted.x, painted.y);
        // Comparing after each move stops the test at the first difference, before later strokes
        // can paint over it.
        ASSERT_EQ(kit.TargetTexture()->Pixels().texels, reference.Pixels())
            << width << " × " << height << ", step " << step << ", move " << move;
        // Each axis moves by at most half the reach: 0.04 of the texture as a rule, 0.25 in about
        // one move of ten.
        const float reach = unit(random) < 0.1f ? 0.5f : 0.08f;
        point += Vec2{(unit(random) - 0.5f) * reach, (unit(random) - 0.5f) * reach};
      }
      kit.PaintEnd();
      reference.PaintEnd();
      if (unit(random) < 0.1f) {
        kit.ResetCurrentLayer();
        reference.ResetCurrentLayer();
      }
    }
    // A reset in the last step has no move after it to compare the result, so this check covers
    // it.
    ASSERT_EQ(kit.TargetTexture()->Pixels().texels, reference.Pixels());
  }
}

}  // namespace
}  // namespace glimmora
