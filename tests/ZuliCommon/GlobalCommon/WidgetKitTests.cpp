/*
 * Presses, switches and locks widget buttons and reads the result back as sprite name, tint, scale
 * and depth. Each test builds a button, gives it content data or lets it derive its own, and runs
 * a frame before it touches the state, so that the set-up has taken effect. Pressing shows as
 * another sprite where the content names one, and otherwise as growth by a tenth.
 */
#include <gmock/gmock.h>

#include "ZuliCommon/GlobalCommon/IZuliUIStringIdentifier.h"
#include "ZuliCommon/GlobalCommon/ZuliUIFrameSpriteButton.h"
#include "engine/render/Texture.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using namespace ZuliCommon::GlobalCommon;

class WidgetKit : public WorldTest {
 protected:
  // A button object with a sprite from an atlas of four pictures of 10 by 10 texels, 10 units each.
  template <class Button>
  Ref<Button> Make(const std::string& sprite = "off", const std::string& name = "button") {
    const auto object = SceneObject::Create(name);
    // A scale other than 1 shows that growth multiplies the object's own scale: 2 * 1.1 = 2.2.
    object->Trans().SetLocalScale(Vec3(2));
    // The sprite goes on before the button, so the button can find it on its object.
    AddSprite(object, sprite);
    return object->AddComponent<Button>();
  }
  Ref<Sprite> AddSprite(const Ref<SceneObject>& object, const std::string& name) {
    auto sprite = object->AddComponent<Sprite>();
    sprite->SetSpriteAtlas(atlas);
    sprite->SetSpriteName(name);
    return sprite;
  }

  std::shared_ptr<Atlas> atlas = std::make_shared<Atlas>(std::make_shared<Texture>(Image(40, 10)), 1.f,
                                                         Atlas::Sprites{{"on", {0, 0, 10, 10}},
                                                                        {"on_down", {10, 0, 10, 10}},
                                                                        {"off", {20, 0, 10, 10}},
                                                                        {"off_down", {30, 0, 10, 10}}});
};

TEST_F(WidgetKit, ASpriteButtonWithoutAPressedSpriteGrows) {
  const auto button = Make<ZuliUISpriteButton>();
  RunFrames();
  // No content was given, so the button took the name from its sprite.
  EXPECT_EQ(button->contentData->normalSprite, "off");
  button->SetPressed(true);
  EXPECT_TRUE(IsNear(button->Trans().LocalScale(), Vec3(2.2f)));
  button->SetPressed(false);
  EXPECT_TRUE(IsNear(button->Trans().LocalScale(), Vec3(2)));
  button->isUsingScale = false;
  button->SetPressed(true);
  EXPECT_TRUE(IsNear(button->Trans().LocalScale(), Vec3(2)));
  EXPECT_TRUE(button->Pressed());
}

TEST_F(WidgetKit, ASpriteButtonSwapsToItsPressedSprite) {
  const auto button = Make<ZuliUISpriteButton>();
  // Set before the first frame, after which the sprite has changed from off to on.
  button->contentData = std::make_shared<ZuliUISpriteButtonData>("on", "on_down");
  RunFrames();
  EXPECT_EQ(button->Target()->SpriteName(), "on");
  button->SetPressed(true);
  EXPECT_EQ(button->Target()->SpriteName(), "on_down");
  EXPECT_TRUE(IsNear(button->Trans().LocalScale(), Vec3(2)));
}

TEST_F(WidgetKit, PressesItselfOnlyWhenNobodyListens) {
  const auto button = Make<ZuliUISpriteButton>();
  RunFrames();
  button->OnPress(true);
  EXPECT_TRUE(button->Pressed());
  button->OnPress(false);

  Tracked scene;
  int clicks = 0;
  // A listener for clicks alone is enough to stop the button from pressing itself.
  button->onWidgetClicked.Add(&scene, [&](ZuliUIWidget<ZuliUISpriteButtonData>&) { ++clicks; });
  button->OnPress(true);
  EXPECT_FALSE(button->Pressed());
  button->OnClick();
  EXPECT_EQ(clicks, 1);

  std::vector<bool> presses;
  button->onWidgetPressed.Add(&scene,
                              [&](ZuliUIWidget<ZuliUISpriteButtonData>&, bool down) { presses.push_back(down); });
  // The listener hears the press and the button's own state stays untouched, so showing it is up
  // to the scene.
  button->OnPress(true);
  EXPECT_FALSE(button->Pressed());
  EXPECT_THAT(presses, testing::ElementsAre(true));
}

TEST_F(WidgetKit, ASwitchShowsThePressedSpriteOfItsNewSide) {
  const auto button = Make<ZuliUISwitchSpriteButton>();
  button->contentData = std::make_shared<ZuliUISwitchSpriteButtonData>("on", "on_down", "off", "off_down");
  RunFrames();
  EXPECT_EQ(button->Target()->SpriteName(), "off");
  button->SetPressed(true);
  EXPECT_EQ(button->Target()->SpriteName(), "off_down");
  // Pressed and on are kept apart, so a switch under a held press goes to on_down, not to on.
  button->SetIsOn(true);
  EXPECT_EQ(button->Target()->SpriteName(), "on_down");
  button->SetPressed(false);
  EXPECT_EQ(button->Target()->SpriteName(), "on");
}

TEST_F(WidgetKit, ALockedButtonRefusesPressesButNotReleases) {
  const auto button = Make<ZuliUILockSwitchSpriteButtonWithStringID>();
  const auto lockHolder = SceneObject::Create("lock", &button->Trans());
  const auto lock = AddSprite(lockHolder, "off");
  button->contentData = std::make_shared<ZuliUISwitchSpriteButtonData>("on", "on_down", "off", "off_down");
  RunFrames();
  button->SetIsOn(true);
  button->SetPressed(true);
  button->SetIsLocked(true);
  EXPECT_EQ(button->Target()->Tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(lock->Enabled());
  // The release is accepted and the press after it refused; had both been refused, the button
  // would still be pressed.
  button->SetPressed(false);
  button->SetPressed(true);
  EXPECT_FALSE(button->Pressed());
  // The same holds for the switch: it goes off, then does not come back on.
  button->SetIsOn(false);
  button->SetIsOn(true);
  EXPECT_FALSE(button->IsOn());
  button->SetIsLocked(false);
  EXPECT_FALSE(lock->Enabled());
  EXPECT_EQ(button->Target()->Tint(), kWhite);
}

TEST_F(WidgetKit, AFramedButtonFindsItsFrameAndIcon) {
  // The item has no sprite of its own; both hang on child objects made before the button, which
  // has to find them.
  const auto object = SceneObject::Create("item");
  const auto frame = AddSprite(SceneObject::Create("Frame", &object->Trans()), "off");
  const auto icon = AddSprite(SceneObject::Create("Icon", &object->Trans()), "on");
  const auto button = object->AddComponent<ZuliUIFrameSpriteButton>();
  RunFrames();
  EXPECT_EQ(button->FrameTarget(), frame);
  EXPECT_EQ(button->Target(), icon);
  EXPECT_EQ(button->contentData->sprite, "on");
  // The icon goes one above the frame, 4 + 1 = 5, which keeps the two from sharing a depth.
  button->SetDepth(4);
  EXPECT_EQ(frame->Depth(), 4);
  EXPECT_EQ(icon->Depth(), 5);
  // Without a pressed frame it grows, like the others.
  button->SetPressed(true);
  EXPECT_TRUE(IsNear(object->Trans().LocalScale(), Vec3(1.1f)));
  button->SetPressed(false);
  EXPECT_TRUE(IsNear(object->Trans().LocalScale(), kOne));
}

}  // namespace
}  // namespace glimmora
