/*
 * Drives the dye slider of the dressing room against a palette whose red tells which row was read.
 * The chosen item goes to the shared colour controller, slider events then dye that item's own
 * material, and the controller remembers a value for each item until it is initialised again. The
 * first slider event after Init is swallowed, so the tests spend one event before they call Choose
 * and expect dyeing from then on.
 */
#include "ZuliCommon/DressOrganization/WardrobeTest.h"
#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Slider.h"
#include "game/dress/GameDressColorController.h"
#include "game/shell/GameData.h"
#include "game/shell/UISceneRoot.h"

namespace glimmora {
namespace {

using namespace ZuliCommon::DressOrganization;
using ZuliCommon::GlobalCommon::ZuliUITransitionPlayer;

constexpr int kPaletteRows = 100;

class ColorSliderTest : public WardrobeTest {
 protected:
  void SetUp() override {
    GameData::SharedData().Init();
    ASSERT_TRUE(PrepareData());
    heroine = MakeCharacter("heroine");
    ASSERT_TRUE(DressBasic(heroine));
    BuildSlider();
    // BuildSlider has to fill the container before Init takes it. Init also starts a new visit,
    // which clears what an earlier test left in the shared controller.
    colors.Init(*container);
    ShowPanel(true);
  }

  // A palette whose rows run from black at the bottom to red at the top, in a texture of two such columns.
  void BuildSlider() {
    Image palette(2, kPaletteRows);
    for (int row = 0; row < kPaletteRows; ++row) {
      // The last row, 99, gives 198, so the doubled value still fits a byte. Both columns hold the
      // same colours, so RedAt serves the default sprite and the hair sprite alike.
      palette.At(0, row) = palette.At(1, row) = {static_cast<std::uint8_t>(row * 2), 0, 0, 255};
    }
    const Atlas::Sprites sprites{{"lumo_dress_up_color_slider_default", {0, 0, 1, kPaletteRows}},
                                 {"lumo_dress_up_color_slider_hair", {1, 0, 1, kPaletteRows}}};
    const auto atlas = std::make_shared<Atlas>(std::make_shared<Texture>(palette), 1, sprites);
    const auto panel = SceneObject::Create("slider panel");
    transition = panel->AddComponent<ZuliUITransitionPlayer>();
    const auto object = SceneObject::Create("ColorSlider", panel->Trans());
    object->AddComponent<Sprite>()->SetSpriteAtlas(atlas);
    slider = object->AddComponent<Slider>();
    thumb = SceneObject::Create("Thumb", object->Trans());
    defaultThumb = SceneObject::Create("Thumb-Default", object->Trans());
    container = SceneObject::Create("UI Root")->AddComponent<UIRootDressContainer>();
    // The container is given the slider object alone; the two thumbs hang beneath it under their
    // own names.
    container->colorSlider = object;
  }
  void ShowPanel(bool shown) {
    if (shown) {
      transition->Appear();
    } else {
      transition->Disappear();
    }
  }
  // Gives null when nothing of the category is worn, so a test that needs the item asserts on it
  // first.
  ZuliDressStyleCategoryItemData* Worn(const std::string& category) {
    for (const auto& [name, item] : controller->CurrStyleItemDatas()) {
      if (item->StyleItemInfo().category == category) return item;
    }
    return nullptr;
  }
  // The lookup throws for an item that is not worn, as only dressed items have a linked renderer.
  Material& MaterialOf(const ZuliDressStyleCategoryItemData& item) {
    return *controller->DressedSytleItemLinkedRenderers().at(item.Name())->OwnMaterial();
  }
  // Chooses the item and shows it on the slider, whose first event after the visit began has passed.
  void Choose(ZuliDressStyleCategoryItemData* item) {
    colors.SetItemData(item);
    // The update moves the slider to the value remembered for the item, or to 0 when there is
    // none. A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(colors.UpdateDressColorSlider());
  }
  // Red grows with the value along the palette, which the sprite reads from its bottom.
  static float RedAt(float value) {
    // A value of 0.5 gives row 50 and a red of 100 / 255. A value of 1 would give row 100, one
    // past the end, so it is held at 99. Neighbouring rows differ by 2 / 255, about 0.008, so the
    // tests' tolerance of 0.002 accepts the exact row only.
    const int row = std::min(static_cast<int>(kPaletteRows - (1 - value) * kPaletteRows), kPaletteRows - 1);
    return static_cast<float>(row * 2) / 255;
  }

  Ref<Transform> heroine;
  Ref<ZuliUITransitionPlayer> transition;
  Ref<Slider> slider;
  Ref<SceneObject> thumb, defaultThumb;
  Ref<UIRootDressContainer> container;
  GameDressColorController& colors = GameDressColorController::SharedController();
};

TEST_F(ColorSliderTest, DyesTheGarmentFromThePaletteAndGivesItsOwnColourBackAtTheStart) {
  auto* top = Worn("tops");
  ASSERT_TRUE(top);
  // Two colours are kept apart here: the main colour, which comes back at the start of the slider,
  // and the dye property as it stood before any event.
  const Color own = MaterialOf(*top).MainColor();
  const Color undyed = MaterialOf(*top).GetColor("_Discolor");
  colors.SetItemData(top);
  slider->SetValue(0.3f);
  EXPECT_EQ(MaterialOf(*top).GetColor("_Discolor"), undyed) << "the first event after set-up only shows a thumb";
  Choose(top);
  EXPECT_FLOAT_EQ(slider->Value(), 0) << "nothing remembered yet";

  slider->SetValue(0.5f);
  EXPECT_NEAR(MaterialOf(*top).GetColor("_Discolor").r, RedAt(0.5f), 0.002f);
  EXPECT_FLOAT_EQ(MaterialOf(*top).GetColor("_Discolor").a, 1);
  EXPECT_FALSE(colors.IsDefaultThumbShown());
  EXPECT_TRUE(thumb->IsActiveSelf());
  EXPECT_TRUE(colors.IsSlideringBlock());

  slider->SetValue(1);
  EXPECT_NEAR(MaterialOf(*top).GetColor("_Discolor").r, RedAt(1), 0.002f) << "the top stays inside the palette";
  // The start zone ends at 0.01 inclusive: 0.011 still dyes with full alpha, while 0.01 puts the
  // garment's main colour back with alpha 0 and swaps the thumbs.
  slider->SetValue(0.011f);
  EXPECT_FLOAT_EQ(MaterialOf(*top).GetColor("_Discolor").a, 1);
  slider->SetValue(0.01f);
  const Color back = MaterialOf(*top).GetColor("_Discolor");
  EXPECT_EQ(back, own.WithAlpha(0));
  EXPECT_TRUE(colors.IsDefaultThumbShown());
  EXPECT_TRUE(defaultThumb->IsActiveSelf());
  EXPECT_FALSE(thumb->IsActiveSelf());
}

TEST_F(ColorSliderTest, DyesHairThroughItsOwnProperty) {
  auto* hair = Worn("hair");
  ASSERT_TRUE(hair);
  slider->SetValue(0.2f);
  Choose(hair);
  slider->SetValue(0.8f);
  EXPECT_NEAR(MaterialOf(*hair).GetColor("_Graycolor").r, RedAt(0.8f), 0.002f);
  // The hair's dye must not land in the property that garments use as well.
  EXPECT_NE(MaterialOf(*hair).GetColor("_Discolor").r, RedAt(0.8f));
}

TEST_F(ColorSliderTest, RemembersEachItemsValueForOneVisit) {
  auto* top = Worn("tops");
  auto* hair = Worn("hair");
  slider->SetValue(0.2f);
  Choose(top);
  slider->SetValue(0.6f);
  Choose(hair);
  // Moving the slider to 0 for the hair must not overwrite the 0.6 kept for the top, which the
  // next choice brings back.
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  Choose(top);
  EXPECT_FLOAT_EQ(slider->Value(), 0.6f);

  // Hidden, or without an item, the slider changes nothing.
  ShowPanel(false);
  const Color dyed = MaterialOf(*top).GetColor("_Discolor");
  colors.SetItemData(top);
  slider->SetValue(0.9f);
  EXPECT_EQ(MaterialOf(*top).GetColor("_Discolor"), dyed);
  ShowPanel(true);
  // Hiding the slider this way also drops the chosen item, so the event that follows has nothing
  // to dye.
  colors.ShowColorSlider(false);
  EXPECT_FALSE(colors.ItemData());
  slider->SetValue(0.4f);
  EXPECT_EQ(MaterialOf(*top).GetColor("_Discolor"), dyed);

  ShowPanel(true);
  // Forgets the value by item name; otherwise choosing the top would bring its value back, as it
  // did above.
  colors.ResetStyleItemColor(top->Name());
  Choose(top);
  EXPECT_FLOAT_EQ(slider->Value(), 0);

  Choose(hair);
  slider->SetValue(0.7f);
  colors.Init(*container);
  // Init makes the controller swallow one event again, so this one is spent before the hair is
  // chosen.
  slider->SetValue(0.3f);
  Choose(hair);
  EXPECT_FLOAT_EQ(slider->Value(), 0) << "a new visit starts afresh";
}

}  // namespace
}  // namespace glimmora
