/*
 * Draws sprites, panels and textures through the UI camera and checks pixels for place, clipping,
 * order, slicing and fill. Sprites come from an atlas of four colours, so a pixel tells which
 * widget, or which quarter of the sheet, ended up there. Places are given in UI units and turned
 * into pixels with PixelOf. Further tests ask the layer's batcher how many draw calls it makes,
 * and check that it lets go of textures no longer shown.
 */
#include <gmock/gmock.h>

#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiScene.h"
#include "engine/ui/WidgetBatcher.h"

namespace glimmora {
namespace {

class WidgetDrawing : public UiScene {
 protected:
  // The object takes the name of its sprite.
  Ref<Sprite> AddSprite(const std::string& sprite, Vec2 place, Vec2 size, const Ref<Transform>& parent = nullptr) {
    auto widget = Add(sprite, place, parent)->AddComponent<Sprite>();
    widget->SetSpriteAtlas(mAtlas);
    widget->SetSpriteName(sprite);
    widget->SetSize(size);
    return widget;
  }

  // How many draw calls the widgets take for the UI camera.
  size_t Batches() {
    // The batcher is looked up by the name of its object, which holds the number of the UI layer.
    // Frames have to run first, so that its batches match the widgets just added.
    const auto batcher = FindObject("Widgets of layer 5")->GetComponent<WidgetBatcher>();
    DrawList list(*mCamera, mCamera->WorldToClip(2));
    batcher->Submit(list);
    return list.Sorted().size();
  }

  std::shared_ptr<Atlas> mAtlas = FourColours();
};

TEST_F(WidgetDrawing, UiRootIs768UnitsHighUnderItsOrthographicCamera) {
  EXPECT_TRUE(IsNear(mRoot->Trans().LocalScale(), Vec3(2.f / 768)));
  AddSprite("red", {0, 0}, {768 * 2, 768});
  // The green square covers the left half, from -768 to 0, and lies above the red one, so the
  // colours must meet at pixel 100.
  AddSprite("green", {-384, 0}, {768, 768})->SetDepth(1);
  const Image shot = Shot();
  EXPECT_TRUE(Shows(shot, 1, 50, kGreen));
  EXPECT_TRUE(Shows(shot, 98, 98, kGreen));
  EXPECT_TRUE(Shows(shot, 102, 1, kRed));
  EXPECT_TRUE(Shows(shot, 198, 98, kRed));
}

TEST_F(WidgetDrawing, ClippedPanelShowsOnlyItsWindowAndScrollsBehindIt) {
  const auto panelObject = Add("Panel");
  auto panel = panelObject->AddComponent<Panel>();
  panel->SetClipSize({384, 384});
  // The sprite is twice as wide and high as the window, so black at 220 units comes from the clip
  // at 192 and not from the sprite's own edge.
  AddSprite("red", {0, 0}, {768, 768}, panelObject->Trans());
  Image shot = Shot();
  const glm::ivec2 inside = PixelOf({150, 150});
  const glm::ivec2 outside = PixelOf({220, 0});
  EXPECT_TRUE(Shows(shot, inside.x, inside.y, kRed));
  EXPECT_TRUE(Shows(shot, outside.x, outside.y, kBlack));
  EXPECT_TRUE(Shows(shot, 100, 95, kBlack));

  // Scrolled, the content moves and the window stays: a green sprite comes into it from the left.
  AddSprite("green", {-576, 0}, {384, 384}, panelObject->Trans());
  // The content moves 384 to the right: red now spans 0 to 768 and green -384 to 0. Within the
  // window, -150 therefore shows green and 150 still red, while red at 220 stays cut off.
  panel->Scroll({384, 0});
  shot = Shot();
  const glm::ivec2 left = PixelOf({-150, 0});
  EXPECT_TRUE(Shows(shot, left.x, left.y, kGreen));
  EXPECT_TRUE(Shows(shot, inside.x, inside.y, kRed));
  EXPECT_TRUE(Shows(shot, outside.x, outside.y, kBlack));
  EXPECT_TRUE(IsNear(Vec3(panel->ClipOffset(), 0), {-384, 0, 0}));
}

TEST_F(WidgetDrawing, PanelsAndDepthsOrderTheWidgetsAndAlphaFadesWhatIsBelow) {
  const auto back = Add("Back");
  back->AddComponent<Panel>()->SetDepth(2);
  const auto front = Add("Front");
  front->AddComponent<Panel>()->SetDepth(1);
  // The deeper panel draws on top, whatever the depths of the widgets within.
  AddSprite("red", {0, 0}, {384, 384}, back->Trans())->SetDepth(-5);
  AddSprite("green", {0, 0}, {384, 384}, front->Trans())->SetDepth(50);
  Image shot = Shot();
  EXPECT_TRUE(Shows(shot, 100, 50, kRed));

  // A widget's alpha fades the widgets below it.
  const auto group = Add("Group", {}, back->Trans())->AddComponent<Widget>();
  AddSprite("blue", {0, 0}, {384, 384}, group->Trans())->SetDepth(1);
  group->SetAlpha(0.5f);
  shot = Shot();
  // Blue at half strength lies over red in the same panel, so each gives 0.5.
  EXPECT_TRUE(Shows(shot, 100, 50, {0.5f, 0, 0.5f, 1}, 0.03f));
}

TEST_F(WidgetDrawing, NineSliceKeepsItsBordersAndFillCutsFromTheRight) {
  // Borders of 8 texels are 64 units: the corners keep their colours, the middle stretches the inner edges.
  AddSprite("frame", {0, 0}, {768, 384});
  const Image shot = Shot();
  // The point is 4 units in from the frame's corner, well within the 64 of its border, so it shows
  // the colour of that quarter of the sheet.
  const glm::ivec2 bottomLeft = PixelOf({-380, -188});
  const glm::ivec2 topRight = PixelOf({380, 188});
  EXPECT_TRUE(Shows(shot, bottomLeft.x, bottomLeft.y, kBlue));
  EXPECT_TRUE(Shows(shot, topRight.x, topRight.y, kGreen));

  auto bar = AddSprite("white", {0, 300}, {768, 64});
  // The bar runs from -384 to 384, and a quarter of it ends at -192, so -300 is shown and -100 is
  // not. At height 300 it is clear of the frame, which ends at 192, so the cut part shows the
  // black background.
  bar->SetFill(0.25f);
  const Image filled = Shot();
  const glm::ivec2 shown = PixelOf({-300, 300});
  const glm::ivec2 hidden = PixelOf({-100, 300});
  EXPECT_TRUE(Shows(filled, shown.x, shown.y, kWhite));
  EXPECT_TRUE(Shows(filled, hidden.x, hidden.y, kBlack));
}

TEST_F(WidgetDrawing, WidgetThatMovesToTheUiLayerLaterIsDrawnThere) {
  auto sprite = SceneObject::Create("late", mRoot->Trans())->AddComponent<Sprite>();
  sprite->SetSpriteAtlas(mAtlas);
  sprite->SetSpriteName("green");
  sprite->SetSize({768, 768});
  // The widget already exists on the layer its object began with, so it has to be moved to the
  // batches of the new layer.
  sprite->Object().SetLayer(kUiLayer);
  EXPECT_TRUE(Shows(Shot(), 100, 50, kGreen));
}

TEST_F(WidgetDrawing, WidgetsOfOneTextureShareABatch) {
  AddSprite("red", {-300, 0}, {64, 64});
  AddSprite("green", {-200, 0}, {64, 64});
  AddSprite("blue", {-100, 0}, {64, 64});
  RunFrames();
  EXPECT_EQ(Batches(), 1U);

  Image picture(4, 4, {255, 255, 0, 255});
  auto texture = Add("Texture", {100, 0})->AddComponent<TextureWidget>();
  texture->SetMainTexture(std::make_shared<Texture>(picture));
  texture->SetDepth(1);
  AddSprite("white", {200, 0}, {64, 64})->SetDepth(2);
  RunFrames();
  // The depths put the other texture between the sprites of the atlas. The white one can't join
  // the first batch without being drawn too early, so the order is atlas, texture, atlas.
  EXPECT_EQ(Batches(), 3U);

  const Image shot = Shot();
  const glm::ivec2 yellow = PixelOf({100, 0});
  EXPECT_TRUE(Shows(shot, yellow.x, yellow.y, {1, 1, 0, 1}));
}

// Once its widgets are gone, a picture of the last frame drawn is not kept alive by the batches of that frame.
TEST_F(WidgetDrawing, LetsGoOfTheLastDrawnPicturesBeforeTheNextFrame) {
  auto atlas = FourColours();
  // A weak pointer watches the texture without keeping it alive.
  const std::weak_ptr<Texture> sheet = atlas->Sheet();
  const auto sprite = AddSprite("red", {0, 0}, {100, 100});
  // The move gives up the test's own hold on the atlas. Kept here, it would keep the texture alive
  // to the end of the test.
  sprite->SetSpriteAtlas(std::move(atlas));
  EXPECT_TRUE(Shows(Shot(), 100, 50, kRed));
  Destroy(Ref<SceneObject>(&sprite->Object()));
  RunFrames(2);
  EXPECT_TRUE(sheet.expired());
}

}  // namespace
}  // namespace glimmora
