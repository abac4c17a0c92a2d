/*
 * Tests how materials are shared, copied, loaded from files and drawn. Most tests place unit
 * squares before one camera, take a shot and compare the colour at a pixel with the one worked out
 * from the shader and blend mode. Drawing also changes state: textures reach the GPU and shaders
 * are compiled during a shot, so several tests take more than one and depend on their order.
 * Mistakes in content are looked for in the log or among the faults.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "support/RenderTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color kRed{1, 0, 0, 1};

class Materials : public RenderTest {
 protected:
  Ref<MeshRenderer> Square(Vec3 position, const std::string& shader, Color color = kWhite) {
    auto renderer = SceneObject::Create("square")->AddComponent<MeshRenderer>();
    renderer->SetQuad({1, 1});
    // Every square gets a material of its own, so two squares with the same shader can have
    // different colours.
    renderer->SetSharedMaterial(Material::WithShader(shader));
    renderer->SharedMaterial()->SetMainColor(color);
    renderer->Trans().SetPosition(position);
    return renderer;
  }

  Ref<Camera> camera = Spawn<Camera>("camera");
};

TEST_F(Materials, OfARendererAreItsOwnCopyFromTheFirstUse) {
  const auto shared = Material::WithShader("Unlit/Texture");
  const auto first = Spawn<MeshRenderer>();
  const auto second = Spawn<MeshRenderer>();
  first->SetSharedMaterial(shared);
  second->SetSharedMaterial(shared);
  // The first use makes the copy and puts it in the renderer's slot, so SharedMaterial returns it
  // from then on. The other renderer keeps the original.
  const auto own = first->OwnMaterial();
  EXPECT_NE(own, shared);
  EXPECT_EQ(first->OwnMaterial(), own);
  EXPECT_EQ(first->SharedMaterial(), own);
  own->SetMainColor(kRed);
  EXPECT_EQ(shared->MainColor(), kWhite);
  EXPECT_EQ(second->SharedMaterial(), shared);
  // A shared one set later is shared again, until the next first use.
  first->SetSharedMaterial(shared);
  // Setting a shared material discards the earlier copy, so the next use has to make a new one.
  EXPECT_NE(first->OwnMaterial(), own);
}

TEST_F(Materials, NameTheirShaderAndPropertiesAndFallBackOnTheShadersValues) {
  const auto hair = Material::WithShader("Glimmora/Hair");
  ASSERT_TRUE(hair->GetShader());
  EXPECT_TRUE(IsNear(hair->GetVector("_Color"), Vec3(0.55f, 0.29f, 0.15f)));
  EXPECT_EQ(hair->GetColor("_Graycolor"), (Color{1, 1, 1, 0}));
  // A property the shader declares counts as present even when the material never set it. One it
  // does not declare reads as zero and is absent until it is set.
  EXPECT_TRUE(hair->HasProperty("_Graycolor"));
  EXPECT_FALSE(hair->HasProperty("_PosOffset"));
  EXPECT_EQ(hair->GetFloat("_PosOffset"), 0);
  hair->SetVector("_PosOffset", {0, 0.1f, 0, 0});
  EXPECT_TRUE(hair->HasProperty("_PosOffset"));
  EXPECT_EQ(hair->GetVector("_PosOffset").y, 0.1f);
  EXPECT_EQ(hair->Queue(), kOpaqueQueue);
  EXPECT_EQ(Material::WithShader("Unlit/Transparent")->Queue(), kTransparentQueue);
  const auto copy = hair->Copy();
  EXPECT_EQ(copy->GetVector("_PosOffset").y, 0.1f);
  EXPECT_EQ(copy->GetShader(), hair->GetShader());
}

TEST_F(Materials, ComeFromTheirFiles) {
  Image texel(1, 1, {10, 20, 30, 255});
  AddFile("skin.png", EncodePng(texel));
  AddFile("face.material.json",
          R"({"shader": "Glimmora/Face", "textures": {"_SkinTex": "skin"}, "colors": {"_Color": "#ff000080"},
              "floats": {"_Shine": 0.5}, "vectors": {"_PosOffset": [1, 2, 3, 4]}, "queue": 2100})");
  const auto face = Resources().Load<Material>("face");
  ASSERT_TRUE(face);
  EXPECT_EQ(face->GetTexture("_SkinTex")->GetPixel(0, 0).g, 20.f / 255);
  // The last pair of digits is alpha: 0x80 is 128 / 255, about 0.502.
  EXPECT_NEAR(face->GetColor("_Color").a, 0.5f, 0.01f);
  EXPECT_EQ(face->GetFloat("_Shine"), 0.5f);
  EXPECT_EQ(face->GetVector("_PosOffset"), Vec4(1, 2, 3, 4));
  EXPECT_EQ(face->Queue(), 2100);

  // One unknown key is enough to refuse the whole file, so a misspelling is not silently passed
  // over.
  AddFile("odd.material.json", R"({"shader": "Glimmora/Face", "colours": {}})");
  EXPECT_FALSE(Resources().Find<Material>("odd"));
  EXPECT_EQ(Logged("odd.material.json"), 1);
}

TEST_F(Materials, ThatNameAMissingShaderAreAFault) {
  // The material itself is still made, only without a shader, so callers must be ready for an
  // empty GetShader.
  EXPECT_FALSE(Material::WithShader("Nothing/Here")->GetShader());
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Nothing/Here")));
}

TEST_F(Materials, OfShadersWithMistakesAreRefusedByName) {
  AddFile("shaders/Odd.glsl", "#pragma wobble on\nvec4 Shade() { return vec4(1.0); }\n");
  EXPECT_FALSE(Resources().Find<Shader>("Odd"));
  EXPECT_EQ(Logged("shaders/Odd.glsl: cannot use \"#pragma wobble on\""), 1);

  // One that does not compile is a fault once; everything else is still drawn.
  AddFile("shaders/Broken.glsl", "vec4 Shade() { return nothing; }\n");
  Square({0.6f, 0, 2}, "Broken");
  Square({-0.6f, 0, 2}, "Unlit/Texture", kRed);
  EXPECT_TRUE(Shows(Shot(), 100 - 20, 50, kRed));
  // The second shot meets the same broken shader and must not add a second fault.
  Shot();
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Broken")));
}

TEST_F(Materials, ReadAnEmptyOrClearSlotAsItsFallbackUntilItIsPainted) {
  AddFile("shaders/Layers.glsl",
          "uniform sampler2D _MainTex;  // = white\n"
          "uniform sampler2D _Over;  // = clear\n"
          "vec4 Shade() { vec4 over = texture(_Over, vUv); return texture(_MainTex, vUv) * (1.0 - over.a) + over; }\n");
  const auto square = Square({0, 0, 2}, "Layers");
  // These references follow the shared material, so the changes below go through SharedMaterial.
  // OwnMaterial would put a copy in the square and leave them looking at the wrong one.
  const Material& material = *square->SharedMaterial();
  const Shader& shader = *material.GetShader();
  EXPECT_TRUE(Shows(Shot(), 100, 50, kWhite));
  // With both slots at their fallbacks the shader can use a program that reads neither texture.
  // Comparing program pointers shows which variant is chosen.
  const ShaderProgram* bothEmpty = shader.Program(material);
  const auto canvas = std::make_shared<Texture>(Image(4, 4));
  square->SharedMaterial()->SetTexture("_Over", canvas);
  square->SharedMaterial()->SetMainTexture(std::make_shared<Texture>(Image(4, 4, {255, 0, 0, 255})));
  // Until the canvas has reached the GPU, nothing is known of it.
  const ShaderProgram* everySlot = shader.Program(material);
  EXPECT_NE(everySlot, bothEmpty);
  // This shot sends the canvas to the GPU, and only then is it known to be clear.
  EXPECT_TRUE(Shows(Shot(), 100, 50, kRed));
  EXPECT_TRUE(canvas->IsClear());
  // A third variant: the main picture is read, and the clear canvas is left out.
  const ShaderProgram* overEmpty = shader.Program(material);
  EXPECT_NE(overEmpty, everySlot);
  EXPECT_NE(overEmpty, bothEmpty);
  EXPECT_TRUE(Shows(Shot(), 100, 50, kRed));

  // Painted, the canvas is read again.
  for (Color32& texel : canvas->EditPixels().texels) texel = {0, 0, 255, 255};
  EXPECT_FALSE(canvas->IsClear());
  EXPECT_EQ(shader.Program(material), everySlot);
  EXPECT_TRUE(Shows(Shot(), 100, 50, {0, 0, 1, 1}));
  EXPECT_TRUE(canvas->IsOpaque());
}

TEST_F(Materials, ReadEverySlotOnceAnEmptySlotCannotBeLeftOut) {
  // A slot read otherwise than through `texture` cannot become a constant.
  AddFile("shaders/Sized.glsl",
          "uniform sampler2D _MainTex;  // = white\n"
          "uniform sampler2D _Over;  // = clear\n"
          "vec4 Shade() { return texture(_MainTex, vUv) + float(textureSize(_Over, 0).x) * 0.0; }\n");
  // The size is multiplied by zero, so the square stays white. When the shorter program fails, the
  // shader turns to the one that reads every slot, logs that once and raises no fault.
  Square({0, 0, 2}, "Sized");
  for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Shows(Shot(), 100, 50, kWhite)) << frame;
  EXPECT_EQ(Logged("The shader \"Sized\" reads every texture slot"), 1);
  EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(Materials, MoveTheMeshByTheirPositionOffset) {
  const auto square = Square({0, 0, 2}, "Unlit/Texture", kRed);
  EXPECT_TRUE(Shows(Shot(), 100, 50, kRed));
  square->OwnMaterial()->SetVector("_PosOffset", {1.5f, 0, 0, 0});
  const Image moved = Shot();
  EXPECT_TRUE(Shows(moved, 100, 50, kBlack));
  // At this distance a unit is about 43 pixels, so 1.5 units move the square by 65 and column 100
  // is left bare.
  EXPECT_TRUE(Shows(moved, 100 + 65, 50, kRed));
}

TEST_F(Materials, DyeClothesAndHairByName) {
  // Cloth as bright as the dye takes exactly its colour.
  const auto cloth = Square({-0.6f, 0, 2}, "Glimmora/Fabric", {0.7f, 0.7f, 0.7f, 1});
  const auto hair = Square({0.6f, 0, 2}, "Glimmora/Hair");
  const Image before = Shot();
  // The dye has a different property on each shader: _Discolor for cloth and _Graycolor for hair.
  cloth->OwnMaterial()->SetColor("_Discolor", {0.2f, 0.4f, 1, 1});
  hair->OwnMaterial()->SetColor("_Graycolor", {0.2f, 0.4f, 1, 1});
  const Image after = Shot();
  Keep(after, "materials-dyed");
  for (const int x : {100 - 20, 100 + 20}) {
    // Red and blue are compared with each other, not with fixed values: they are close before the
    // dye, and blue leads by more than 40 after it.
    EXPECT_NEAR(before.At(x, 50).r, before.At(x, 50).b, 40) << x;
    EXPECT_GT(after.At(x, 50).b, after.At(x, 50).r + 40) << x;
  }
}

TEST_F(Materials, BlendTransparentOnesBackToFront) {
  // The nearer green square is made before the blue one, so drawing in order of creation would
  // fail. Back to front, red turns to (0.5, 0, 0.5) under blue and then to (0.25, 0.5, 0.25) under
  // green.
  Square({0, 0, 3}, "Unlit/Texture", kRed);
  Square({0, 0, 1}, "Unlit/Transparent", {0, 1, 0, 0.5f});
  Square({0, 0, 2}, "Unlit/Transparent", {0, 0, 1, 0.5f});
  EXPECT_TRUE(Shows(Shot(), 100, 50, {0.25f, 0.5f, 0.25f}));
}

TEST_F(Materials, DrawAnOpaquePictureUnblendedOnceItIsKnown) {
  // This shader says that its alpha is its picture's, and is wrong, which shows how it is drawn.
  AddFile("shaders/Half.glsl",
          "#pragma queue 3000\n#pragma blend alpha\n#pragma alpha picture\n"
          "uniform sampler2D _MainTex;  // = white\n"
          "vec4 Shade() { return vec4(texture(_MainTex, vUv).rgb, 0.5); }\n");
  Square({0, 0, 3}, "Unlit/Texture", kRed);
  const auto picture = Square({0, 0, 2}, "Half");
  const auto texture = std::make_shared<Texture>(Image(4, 4, {0, 0, 255, 255}));
  picture->SharedMaterial()->SetMainTexture(texture);
  // In the first shot the picture is not yet known to be opaque, so it is blended and the shader's
  // alpha of 0.5 lets half the red through. In the second it is known, and blending is off.
  EXPECT_TRUE(Shows(Shot(), 100, 50, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Shows(Shot(), 100, 50, {0, 0, 1}));

  // One texel short of opaque, the picture is blended again.
  texture->SetPixels(Image(texture->Width(), texture->Height(), {0, 0, 255, 254}));
  for (int frame = 0; frame < 2; ++frame) EXPECT_TRUE(Shows(Shot(), 100, 50, {0.5f, 0, 0.5f})) << frame;
}

TEST_F(Materials, BlendAnOpaquePictureThatIsDrawnPartlyClear) {
  Square({0, 0, 3}, "Unlit/Texture", kRed);
  const auto picture = Square({0, 0, 2}, "Unlit/Transparent", {1, 1, 1, 0.5f});
  picture->SharedMaterial()->SetMainTexture(std::make_shared<Texture>(Image(4, 4, {0, 0, 255, 255})));
  // The picture is opaque but the material's colour halves its alpha, so it has to stay blended
  // even after the first shot. With white as the colour nothing shows through any more.
  for (int frame = 0; frame < 2; ++frame) EXPECT_TRUE(Shows(Shot(), 100, 50, {0.5f, 0, 0.5f})) << frame;
  picture->SharedMaterial()->SetMainColor(kWhite);
  EXPECT_TRUE(Shows(Shot(), 100, 50, {0, 0, 1}));
}

TEST_F(Materials, AddLightWhenAdditive) {
  Square({0, 0, 3}, "Unlit/Texture", kRed);
  Square({0, 0, 2}, "Unlit/Additive", {0, 0, 1, 1});
  // Additive drawing sums the channels, so red stays at full strength beneath the blue.
  EXPECT_TRUE(Shows(Shot(), 100, 50, {1, 0, 1}));
}

}  // namespace
}  // namespace glimmora
