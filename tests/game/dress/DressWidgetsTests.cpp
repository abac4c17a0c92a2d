/*
 * Covers the choices a dressing step offers and the widgets that show them. A step is filled from
 * the store, the controller and optionally the step before it, whose occupied slots rule out
 * clashing categories. The widgets take an item or category through SetItemData; icons also link
 * themselves to their item and hold its atlas while they show it. The fixture dresses a basic
 * heroine first, so the controller has worn items to work from.
 */
#include "ZuliCommon/DressOrganization/WardrobeTest.h"
#include "ZuliCommon/GlobalCommon/ZuliUIWidgetData.h"
#include "game/dress/GameDressUICategoryStepData.h"
#include "game/dress/GameUIDressCategoryFrameSpriteButton.h"
#include "game/dress/GameUIDressIconSpriteButton.h"
#include "game/dress/GameUISkinIconFrameSpriteButton.h"

namespace glimmora {
namespace {

using namespace ZuliCommon::DressOrganization;
using ZuliCommon::GlobalCommon::ZuliUIFrameSpriteButtonData;

// The dress groups of the wardrobe fixture, in the order of a step.
const std::vector<std::string> kDressGroups{"tops",     "dress", "pants",   "shoes", "stockings", "hair",
                                            "necklace", "scarf", "package", "hat",   "glasses",   "earrings"};

class DressWidgetsTest : public WardrobeTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PrepareData());
    heroine = MakeCharacter("heroine");
    ASSERT_TRUE(DressBasic(heroine));
  }

  // Basic items are passed over, so the result differs from what the basic outfit wears. It is
  // null when the category has nothing else, while the category itself must exist in the store.
  ZuliDressStyleCategoryItemData* FirstOf(const std::string& category) {
    for (const auto& [name, item] : Store().StyleCategoryData(category)->ItemDatas) {
      if (!item->itemInfo->isBasic) return dynamic_cast<ZuliDressStyleCategoryItemData*>(item.get());
    }
    return nullptr;
  }
  Ref<GameUIDressIconSpriteButton> MakeIcon(const std::string& name = "icon") {
    const auto object = SceneObject::Create(name);
    object->AddComponent<Sprite>();
    return object->AddComponent<GameUIDressIconSpriteButton>();
  }
  // A step without anything to offer gives no list at all rather than an empty one, and that
  // counts as not offering the category.
  static bool Offers(const GameDressUICategoryStepData& step, const std::string& category) {
    const auto categories = step.AvailableUICategoryDatas();
    return categories && std::ranges::any_of(*categories, [&](auto* data) { return data->Name == category; });
  }

  Ref<Transform> heroine;
};

TEST_F(DressWidgetsTest, AFirstStepOffersEveryCategoryInItsOrder) {
  // With no step before it, no slots are taken and nothing is ruled out for a clash.
  const auto step = GameDressUICategoryStepData::Fill(kDressGroups, Store(), *controller, nullptr);
  const auto categories = step.AvailableUICategoryDatas();
  ASSERT_TRUE(categories);
  std::vector<std::string> names;
  for (auto* category : *categories) names.push_back(category->Name);
  std::vector<std::string> expected;
  // The expected list is the full group order cut down to the names offered. If the step gave hat
  // before tops, this would give tops before hat and the comparison would fail; a repeated or
  // foreign name fails as well.
  std::ranges::copy_if(kDressGroups, std::back_inserter(expected),
                       [&](const std::string& name) { return std::ranges::find(names, name) != names.end(); });
  EXPECT_EQ(names, expected);
  // A step that offered nothing would pass the order check, so at least 8 of the 12 groups must be
  // there.
  EXPECT_GE(names.size(), 8U);
  for (auto* category : *categories) {
    for (const auto* item : *step.GetAvailableIconItemDatas(category)) {
      EXPECT_FALSE(item->itemInfo->icon.empty());
      EXPECT_FALSE(item->itemInfo->iconInUiAtlas.empty());
    }
  }
}

TEST_F(DressWidgetsTest, ALaterStepLeavesOutWhatClashesWithTheStepBefore) {
  auto* dress = FirstOf("dress");
  ASSERT_TRUE(dress);
  // Preparing only notes the item. Apply has to succeed before the steps are filled, since they
  // read the worn state from the controller.
  controller->PrepareAddStyleItem(dress->Name(), dress);
  ASSERT_TRUE(Apply());
  const auto first = GameDressUICategoryStepData::Fill({"dress"}, Store(), *controller, nullptr);
  // The first step covers the dress group, so the worn dress occupies its slots. The second step
  // must then drop tops and further dresses but keep hats, which share no slot with it.
  const auto second = GameDressUICategoryStepData::Fill({"tops", "dress", "hat"}, Store(), *controller, &first);
  EXPECT_FALSE(Offers(second, "tops")) << "a dress covers the chest";
  EXPECT_FALSE(Offers(second, "dress"));
  EXPECT_TRUE(Offers(second, "hat"));

  // A step with nothing to offer hands the slots before it on.
  const auto empty = GameDressUICategoryStepData::Fill({"tops"}, Store(), *controller, &first);
  EXPECT_FALSE(empty.HasAvailableIconItemData());
  EXPECT_FALSE(empty.AvailableUICategoryDatas());
  const auto handedOn = empty.DressedSlotInfo(*controller);
  EXPECT_EQ(handedOn.slotMaskCode, first.DressedSlotInfo(*controller).slotMaskCode);
  // Without this check the masks above could agree merely by both being zero.
  EXPECT_NE(handedOn.slotMaskCode, 0);
}

TEST(DressStepData, KeepsACategoryInItsFirstPlaceWithItsLastList) {
  const auto look = std::make_shared<ZuliUIFrameSpriteButtonData>("icon", "frame", "");
  // The step keeps plain pointers to the categories and to the item, so these are declared before
  // it and outlive it.
  ZuliUIDressStyleCategoryData tops("tops", look, {"tops"}), hats("hat", look, {"hat"});
  ZuliDressStyleItemInfo record;
  ZuliDressStyleCategoryItemData item;
  item.itemInfo = &record;
  GameDressUICategoryStepData step;
  EXPECT_EQ(step.LastStepDressedSlotInfo().slotMaskCode, 0);
  // Neither an empty list nor a missing category may register anything, so the step still reports
  // no items after both calls.
  step.AddAvailableIconItemDatas(&tops, std::make_shared<std::vector<ZuliDressIconCategoryItemData*>>());
  step.AddAvailableIconItemDatas(nullptr, std::make_shared<std::vector<ZuliDressIconCategoryItemData*>>(1, &item));
  EXPECT_FALSE(step.HasAvailableIconItemData());

  const auto firstList = std::make_shared<std::vector<ZuliDressIconCategoryItemData*>>(1, &item);
  // The second list is a separate object of a different length, so the pointer comparison below
  // tells which of the two was kept.
  const auto lastList = std::make_shared<std::vector<ZuliDressIconCategoryItemData*>>(2, &item);
  step.AddAvailableIconItemDatas(&tops, firstList);
  step.AddAvailableIconItemDatas(&hats, firstList);
  step.AddAvailableIconItemDatas(&tops, lastList);
  // Adding tops again replaces its list but does not move it behind hat.
  EXPECT_EQ(*step.AvailableUICategoryDatas(), (std::vector<ZuliUIDressCategoryData*>{&tops, &hats}));
  EXPECT_EQ(step.GetAvailableIconItemDatas(&tops), lastList);
  EXPECT_EQ(step.GetAvailableIconItemDatas(nullptr), nullptr);
}

TEST_F(DressWidgetsTest, AnIconHoldsOneAtlasReferenceForTheItemItShows) {
  auto* top = FirstOf("tops");
  auto* dress = FirstOf("dress");
  const auto& atlases = Store().LoadedUiAtlasBundleDatas();
  // The icons' atlases have to be ready before an icon is given an item, or the checks on sprite
  // and atlas would have nothing to find.
  ASSERT_TRUE(RunUntil([&] {
    return controller->UiCategoryIconUiAtlasesIsReady(Store().DressUICategoryData("tops")) &&
           controller->UiCategoryIconUiAtlasesIsReady(Store().DressUICategoryData("dress"));
  }));
  const auto used = [&](const ZuliDressIconCategoryItemData* item) {
    // Usage is tracked by atlas, not by item. The two items must therefore come from different
    // atlases: further down, the top's atlas has to be free while the dress is still shown.
    return atlases.at(item->itemInfo->iconInUiAtlas)->HasUsingDatas();
  };
  const auto icon = MakeIcon();
  const auto twin = MakeIcon("twin");
  icon->SetItemData(top);
  twin->SetItemData(top);
  // An item links to one icon only, and the latest to show it wins.
  EXPECT_EQ(top->LinkedIcon(), twin.Get());
  EXPECT_EQ(icon->Target()->SpriteName(), top->itemInfo->icon);
  EXPECT_TRUE(icon->Target()->SpriteAtlas());

  // Showing another item gives up the old atlas before the new one counts for this icon. The top's
  // atlas goes from two holders to one here, and to none once the twin is cleared.
  icon->SetItemData(dress);
  EXPECT_TRUE(used(top)) << "the twin still shows it";
  EXPECT_TRUE(used(dress));
  EXPECT_EQ(dress->LinkedIcon(), icon.Get());
  twin->SetItemData(nullptr);
  EXPECT_FALSE(used(top));
  EXPECT_FALSE(top->LinkedIcon());
  EXPECT_TRUE(twin->Target()->SpriteName().empty());
  icon->SetItemData(nullptr);
  EXPECT_FALSE(used(dress));
}

TEST_F(DressWidgetsTest, AnIconFindsItsMarkersByName) {
  const auto icon = MakeIcon();
  for (const char* name : {"Select_Frame", "NewMark"}) {
    const auto marker = SceneObject::Create(name, icon->Trans());
    marker->AddComponent<Sprite>();
    // The markers start switched off, so finding one active later shows that the selection turned
    // it on.
    marker->SetActive(false);
  }
  // Selected before any frame has run: the choice must still reach the marker once it has been
  // found.
  icon->SetSelected(true);
  RunFrames();
  ASSERT_TRUE(icon->selectTarget && icon->newTarget);
  EXPECT_EQ(icon->selectTarget->Object().Name(), "Select_Frame");
  EXPECT_EQ(icon->newTarget->Object().Name(), "NewMark");
  EXPECT_TRUE(icon->selectTarget->Object().IsActiveSelf());
  EXPECT_FALSE(icon->newTarget->Object().IsActiveSelf());
  icon->SetDepth(10);
  EXPECT_EQ(icon->Depth(), 10);
  // Marker depths follow the icon's: the selection lies one below it and the new mark three above,
  // so a depth of 10 gives 9 and 13.
  EXPECT_EQ(icon->selectTarget->Depth(), 9);
  EXPECT_EQ(icon->newTarget->Depth(), 13);

  // A widget named like a marker is never its own marker.
  const auto named = SceneObject::Create("select_new_icon");
  named->AddComponent<Sprite>();
  const auto plain = named->AddComponent<GameUIDressIconSpriteButton>();
  // The name holds both marker words, so a search that included the widget itself would match
  // here.
  RunFrames();
  EXPECT_FALSE(plain->selectTarget);
  EXPECT_FALSE(plain->newTarget);
}

TEST_F(DressWidgetsTest, ACategoryButtonShowsItsCategoryAndItsSelection) {
  const auto object = SceneObject::Create("category");
  object->AddComponent<Sprite>();
  SceneObject::Create("icon", object->Trans())->AddComponent<Sprite>();
  const auto button = object->AddComponent<GameUIDressCategoryFrameSpriteButton>();
  // The child sprite is in place before the first frame, so the button can find it when it starts.
  RunFrames();
  auto* category = Store().DressUICategoryData("tops");
  button->SetItemData(category);
  EXPECT_EQ(button->ItemData(), category);
  EXPECT_EQ(button->Target()->SpriteName(), "icon");
  EXPECT_EQ(button->FrameTarget()->SpriteName(), "frame");
  button->SetSelected(true);
  EXPECT_TRUE(button->Selected());
  EXPECT_EQ(button->FrameTarget()->SpriteName(), "frame_pressed");
  // Deselecting has to bring the plain frame back and not leave the pressed one.
  button->SetSelected(false);
  EXPECT_EQ(button->FrameTarget()->SpriteName(), "frame");
}

TEST_F(DressWidgetsTest, ASkinIconShowsItsSkinAndItsSelectionAsItsFrame) {
  auto& skins = Store().SkinCategoryData()->ItemDatas;
  // The first skin is taken without a further check, so an empty store must end the test here.
  ASSERT_FALSE(skins.empty());
  // The store keeps ownership; the test and the icon only point at the skin.
  auto* skin = skins.begin()->second.get();
  const auto object = SceneObject::Create("skin");
  object->AddComponent<Sprite>();
  SceneObject::Create("icon", object->Trans())->AddComponent<Sprite>();
  const auto icon = object->AddComponent<GameUISkinIconFrameSpriteButton>();
  RunFrames();
  icon->SetItemData(skin);
  EXPECT_EQ(skin->LinkedIcon(), icon.Get());
  EXPECT_EQ(icon->Target()->SpriteName(), skin->itemInfo->icon);
  icon->SetSelected(true);
  EXPECT_TRUE(icon->Pressed());
  icon->SetIsNew(true);
  EXPECT_TRUE(icon->IsNew());
  // Clearing the icon must also undo the link on the skin, or the skin would go on pointing at an
  // icon that no longer shows it.
  icon->SetItemData(nullptr);
  EXPECT_FALSE(skin->LinkedIcon());
}

}  // namespace
}  // namespace glimmora
