/*
 * Checks the rules of the dress records on small hand-made values: when two slot records clash and
 * how they merge, how catalogue items, suits and skins link to each other, and which of several
 * clashing queued items leave. Items point at their records by plain pointers, so the tests keep
 * those records alive beside them. The clash tests hand ResolveQueuedClashes their own source of
 * draws, which makes its choices repeatable. The last tests fix the exact text of ToString and the
 * link from an item to its icon.
 */
#include <gmock/gmock.h>

#include "ZuliCommon/DressOrganization/ZuliDressCatalogue.h"
#include "ZuliCommon/DressOrganization/ZuliDressClashes.h"
#include "engine/core/SceneObject.h"
#include "support/WorldTest.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// Slot numbers and the layer byte of each.
ZuliDressSlotItemInfo Slots(std::vector<std::pair<int, std::uint8_t>> layers, std::int32_t extraMask = 0) {
  ZuliDressSlotItemInfo info;
  info.slotMaskCode = extraMask;
  for (const auto& [slot, layer] : layers) {
    // The shift is unsigned so that slot 31 can set the top bit; the cast then makes the code
    // negative. A slot listed with layer 0 still gets its mask bit.
    info.slotMaskCode |= static_cast<std::int32_t>(1U << slot);
    info.slotLayerMaskCodes[slot] = layer;
  }
  return info;
}

constexpr int kChest = static_cast<int>(ZuliDressSlot::Chest);
constexpr int kWaist = static_cast<int>(ZuliDressSlot::Waist);
constexpr int kFootRight = static_cast<int>(ZuliDressSlot::FootRight);

TEST(DressSlotItemInfo, ClashesOnlyOnACommonLayerOfACommonSlot) {
  struct Case {
    const char* what;
    ZuliDressSlotItemInfo other;
    bool compatible;
  };
  // Two records clash when a slot is set in both masks and its layer bytes share a bit. Chest
  // 0b0010 against 0b0101 shares none, so both can be worn; against 0b0011 it shares 0b0010 and
  // they clash. In the last case the chest is free (0b0010 against 0b0100), but the waist shares
  // 0b0001, so the check must not stop at the first shared slot.
  const ZuliDressSlotItemInfo tops = Slots({{kChest, 0b0010}, {kWaist, 0b0001}});
  const std::vector<Case> cases{
      {"disjoint slots", Slots({{kFootRight, 0xFF}}), true},
      {"shared slot, other layers", Slots({{kChest, 0b0101}}), true},
      {"one common layer bit, whatever the other slots hold", Slots({{kChest, 0b0011}, {kFootRight, 0}}), false},
      {"a common layer of the second shared slot", Slots({{kChest, 0b0100}, {kWaist, 0b0001}}), false},
  };
  for (const Case& test : cases) EXPECT_EQ(tops.IsCompatible(&test.other), test.compatible) << test.what;
  EXPECT_TRUE(tops.IsCompatible(nullptr));
  ZuliDressSlotItemInfo masked = Slots({});
  masked.slotLayerMaskCodes[kChest] = 0xFF;  // A layer byte without its slot bit takes nothing.
  EXPECT_TRUE(tops.IsCompatible(&masked));
  // The right foot is the slot of the sign bit. A check that took only a positive common mask for
  // a shared slot would miss this clash of a record with itself.
  const ZuliDressSlotItemInfo signBit = Slots({{kFootRight, 4}});
  EXPECT_LT(signBit.slotMaskCode, 0);
  EXPECT_FALSE(signBit.IsCompatible(&signBit));
}

TEST(DressSlotItemInfo, MergesSlotsAndOnlyTheirLayers) {
  ZuliDressSlotItemInfo sum;
  sum.AddSlotItemInfo(nullptr);
  EXPECT_EQ(sum.slotMaskCode, 0);
  ZuliDressSlotItemInfo other = Slots({{kChest, 0b0100}, {kWaist, 0}});
  other.slotLayerMaskCodes[kFootRight] = 0xFF;  // no slot bit: not merged
  sum.AddSlotItemInfo(&other);
  // Merging the same record again must change nothing. Layers combine bit by bit: 0b0100 stays
  // 0b0100, where a sum would give 0b1000, another layer.
  sum.AddSlotItemInfo(&other);
  EXPECT_EQ(sum.slotMaskCode, (1 << kChest) | (1 << kWaist));
  EXPECT_EQ(sum.slotLayerMaskCodes[kChest], 0b0100);
  EXPECT_EQ(sum.slotLayerMaskCodes[kWaist], 0);
  EXPECT_EQ(sum.slotLayerMaskCodes[kFootRight], 0);
}

// Holds the records that the items of the tests point to. The fixture outlives the test body, so
// those pointers stay valid until the items are gone. The model item pairs its one skin name with
// one set of skin properties.
struct CatalogueItems : testing::Test {
  CatalogueItems() {
    record.name = "gown";
    modelItem.materialInfo.skinNames = {"skin_cocoa"};
    modelItem.materialInfo.skinPropertyInfos.resize(1);
  }

  ZuliDressStyleItemInfo record;
  ZuliDressModelItemInfo modelItem;
};

TEST_F(CatalogueItems, AnItemOfANameIsAddedOnce) {
  ZuliDressStyleCategoryItemPackData category(nullptr);
  // A copy at another address but with the same name, so only the name can tell the category that
  // it already has the item. The second call gives back the first entry, which keeps pointing at
  // the first record.
  ZuliDressStyleItemInfo second = record;
  auto* first = category.AddItemData<ZuliDressStyleCategoryItemData>(&record, nullptr);
  EXPECT_EQ(category.AddItemData<ZuliDressStyleCategoryItemData>(&second, nullptr), first);
  EXPECT_EQ(first->itemInfo, &record);
  EXPECT_EQ(category.ItemDatas.size(), 1);
}

// A suit counts as dressed for a character once its members are reported worn by that character,
// and an empty suit counts as dressed from the start. Adding a member twice links it once, and a
// report about an item that is no member leaves the members as they are.
TEST_F(CatalogueItems, SuitsFollowTheirMembers) {
  ZuliDressStyleCategoryItemData item;
  item.itemInfo = &record;
  ZuliDressSuitData suit("evening");
  // Characters are told apart by address alone. Both values are 0 on purpose, so a comparison of
  // contents would mix up the two wearers.
  const int heroine = 0;
  const int rival = 0;
  EXPECT_TRUE(suit.AllItemIsDressed(&heroine));
  suit.AddItem(&item);
  suit.AddItem(&item);
  EXPECT_EQ(item.linkedSuitDatas.size(), 1);
  EXPECT_FALSE(suit.AllItemIsDressed(&heroine));
  item.LinkedSuitsDressed(true, &heroine);
  item.LinkedSuitsDressed(true, &rival);
  EXPECT_TRUE(suit.AllItemIsDressed(&heroine));
  // Each character takes off her own.
  item.LinkedSuitsDressed(false, &rival);
  EXPECT_TRUE(suit.AllItemIsDressed(&heroine));
  EXPECT_FALSE(suit.AllItemIsDressed(&rival));
  item.LinkedSuitsDressed(false, &heroine);
  EXPECT_FALSE(suit.AllItemIsDressed(&heroine));
  ZuliDressStyleCategoryItemData stranger;
  suit.ItemDressed(&stranger, true, &heroine);
  EXPECT_EQ(suit.containStyleItems.size(), 1);
}

// An item without a linked model item leaves no trace in the skin, while one whose model item
// carries skin properties is recorded under the name given. The first item recorded under a name
// stays, and taking away an unknown name does nothing.
TEST_F(CatalogueItems, ASkinRecordsOnlyItemsWithSettingsOfItsOwn) {
  ZuliDressSkinItemInfo cocoa;
  cocoa.name = "skin_cocoa";
  ZuliDressSkinCategoryItemData skin;
  skin.itemInfo = &cocoa;
  ZuliDressStyleCategoryItemData plain;
  plain.itemInfo = &record;
  skin.UseByStyleItem("plain", &plain);
  EXPECT_FALSE(skin.IsUsedByStyleItem("plain"));
  ZuliDressStyleCategoryItemData tinted;
  tinted.itemInfo = &record;
  tinted.linkedModelItemInfo = &modelItem;
  ZuliDressStyleCategoryItemData other;
  other.itemInfo = &record;
  other.linkedModelItemInfo = &modelItem;
  skin.UseByStyleItem("gown", &tinted);
  skin.UseByStyleItem("gown", &other);
  EXPECT_EQ(skin.usedByStyleItems.at("gown"), &tinted);
  skin.UnuseByStyleItem("nobody");
  skin.UnuseByStyleItem("gown");
  EXPECT_FALSE(skin.IsUsedByStyleItem("gown"));
  EXPECT_FALSE(tinted.ContainSkin("skin_peach"));
}

// An empty category list gives null, while a list that names a category the store lacks gives a
// list that is there but empty. Callers have to tell the two apart before they read it.
TEST(DressUICategory, NamesNoCategoriesAsNone) {
  World world(100, 100);
  ZuliUIDressStyleCategoryData empty("tops", nullptr, {});
  EXPECT_FALSE(empty.CategoryItemPackDatas());
  ZuliUIDressStyleCategoryData unknown("tops", nullptr, {"tops"});
  ASSERT_TRUE(unknown.CategoryItemPackDatas());
  EXPECT_TRUE(unknown.CategoryItemPackDatas()->empty());
}

// Every outcome of the draws, each counted once: the odds of each queued item staying.
std::vector<double> StayingOdds(size_t count, const std::vector<std::pair<size_t, size_t>>& pairs) {
  // The pairs are stored with the smaller index first, so the two indices are put in that order
  // before the search. A pair written as {5, 0} would never be found.
  const auto clashes = [&](size_t x, size_t y) {
    return std::ranges::count(pairs, std::pair(std::min(x, y), std::max(x, y))) > 0;
  };
  std::vector<double> staying(count, 0);
  // Walks every sequence of draws, with its probability.
  const std::function<void(std::vector<int>, double)> walk = [&](std::vector<int> prefix, double chance) {
    size_t drawn = 0;
    int limitAtNext = 0;
    // Replays the answers of the prefix and says 0 to each draw after them. This works only if
    // ResolveQueuedClashes asks the same questions again when it gets the same answers.
    const auto leaving = ResolveQueuedClashes(count, clashes, [&](int limit) {
      if (drawn < prefix.size()) return prefix[drawn++];
      limitAtNext = limit;
      ++drawn;
      return 0;
    });
    // A run that drew past its prefix is not counted itself. It is run again from the start with
    // each value added to the prefix, and these share its chance evenly: with a limit of 2, a
    // chance of 1 becomes 0.5 and 0.5.
    if (drawn > prefix.size()) {
      for (int r = 0; r < limitAtNext; ++r) {
        auto next = prefix;
        next.push_back(r);
        walk(next, chance / limitAtNext);
      }
      return;
    }
    // Several items can stay in one outcome, so the odds of all items together may exceed 1.
    for (size_t item = 0; item < count; ++item) {
      if (std::ranges::find(leaving, item) == leaving.end()) staying[item] += chance;
    }
  };
  walk({}, 1);
  return staying;
}

// With no clash nothing is drawn and the item stays. The star with its centre at index 0 and the
// chain with its centre at index 1 have the same shape but different odds, so the order in the
// queue counts. In the chain the middle item wins 2 / (2 + 1) of the time; the two ends stay
// together in the remaining third.
TEST(DressClashes, TheItemsThatClashMoreAreLikelierToStay) {
  EXPECT_THAT(StayingOdds(1, {}), testing::ElementsAre(1));
  EXPECT_THAT(StayingOdds(2, {{0, 1}}), testing::ElementsAre(0.5, 0.5));
  // K clashes with A and with B, which do not clash with each other.
  EXPECT_THAT(StayingOdds(3, {{0, 1}, {0, 2}}), testing::ElementsAre(0.5, 0.5, 0.5));
  EXPECT_THAT(StayingOdds(4, {{0, 1}, {2, 3}}), testing::ElementsAre(0.5, 0.5, 0.5, 0.5));
  // A chain: the middle one clashes with both ends and weighs two against the first one's one.
  EXPECT_THAT(StayingOdds(3, {{0, 1}, {1, 2}}),
              testing::ElementsAre(testing::DoubleNear(1.0 / 3, 1e-9), testing::DoubleNear(2.0 / 3, 1e-9),
                                   testing::DoubleNear(1.0 / 3, 1e-9)));
}

TEST(DressClashes, LeavesNoTwoQueuedItemsThatClash) {
  // A ring of six and a chord: many draws, always a set without clashes.
  const std::vector<std::pair<size_t, size_t>> pairs{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {0, 5}, {1, 4}};
  const auto clashes = [&](size_t x, size_t y) {
    return std::ranges::count(pairs, std::pair(std::min(x, y), std::max(x, y))) > 0;
  };
  for (int seed = 0; seed < 200; ++seed) {
    int state = seed;
    // The draws follow from the seed alone, so a failure can be repeated with the seed that is
    // printed.
    const auto leaving = ResolveQueuedClashes(6, clashes, [&](int limit) { return (state = state * 7 + 3) % limit; });
    std::vector<size_t> staying;
    for (size_t i = 0; i < 6; ++i) {
      if (std::ranges::find(leaving, i) == leaving.end()) staying.push_back(i);
    }
    for (const size_t a : staying) {
      for (const size_t b : staying) EXPECT_FALSE(a != b && clashes(a, b)) << seed;
    }
    // Without this check, a function that sent every item away would pass.
    EXPECT_FALSE(staying.empty());
  }
}

}  // namespace
}  // namespace glimmora::ZuliCommon::DressOrganization

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// The texts use dots in the namespace and leave out the outermost one, and a flag reads True. The
// slot text goes by the layer bytes: slot 9 is listed although its mask bit is not set, and slots
// with layer 0 are left out.
TEST(DressRecordTexts, NameTheirClassWithItsNamespace) {
  ZuliDressGlobalItemInfo entry;
  entry.id = 2;
  entry.name = "gala";
  entry.version = 3;
  entry.path = "gala";
  EXPECT_EQ(entry.ToString(),
            "[ZuliCommon.DressOrganization.ZuliDressGlobalItemInfo]: name-[gala], id-[2], ver-[3], path-[gala]");
  ZuliDressStyleItemInfo item;
  item.icon = "tee";
  item.iconInUiAtlas = "icons_tops";
  item.isBasic = true;
  item.id = 4;
  item.category = "tops";
  item.modelPack = "wardrobe";
  item.modelItem = "tee";
  EXPECT_EQ(item.ToString(),
            "[ZuliCommon.DressOrganization.ZuliDressStyleItemInfo]: icon-[tee], in_uiatlas-[icons_tops], isBasic-[True]"
            "\nid-[4], category-[tops], model_pack-[wardrobe], asset_item-[tee]");
  ZuliDressSlotItemInfo slot;
  slot.name = "tops";
  slot.slotLayerMaskCodes[9] = 2;
  EXPECT_EQ(slot.ToString(), "[ZuliCommon.DressOrganization.ZuliDressSlotItemInfo]: , name-[tops]\n9: 2, ");
}

}  // namespace
}  // namespace glimmora::ZuliCommon::DressOrganization

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// An icon without any display that only remembers what it was told. It is a component as well, so
// it can sit on a scene object and be destroyed with it.
struct FakeIcon final : Component, IZuliUIDressIconWidget {
  void SetItemData(ZuliDressIconCategoryItemData* data) override { item = data; }
  ZuliDressIconCategoryItemData* ItemData() const override { return item; }
  void SetSelected(bool value) override { selected = value; }
  bool Selected() const override { return selected; }
  void SetIsNew(bool value) override { isNew = value; }
  bool IsNew() const override { return isNew; }

  ZuliDressIconCategoryItemData* item = nullptr;
  bool selected = false;
  bool isNew = false;
};

TEST(DressIconLink, SelectsTheIconWhileItLives) {
  World world(100, 100);
  ZuliDressStyleItemInfo record;
  ZuliDressStyleCategoryItemData item;
  item.itemInfo = &record;
  // No icon is linked yet, so this has to pass without effect.
  item.SelectIcon(true);
  const auto icon = SceneObject::Create("icon")->AddComponent<FakeIcon>();
  item.linkedUiIconItem = icon.Get();
  item.SelectIcon(true);
  EXPECT_TRUE(icon->selected);
  DestroyNow(Ref<SceneObject>(&icon->Object()));
  // The item still holds its link after the icon is destroyed. LinkedIcon must then give nothing,
  // and the next call must not reach the dead icon.
  EXPECT_FALSE(item.LinkedIcon());
  item.SelectIcon(false);
}

}  // namespace
}  // namespace glimmora::ZuliCommon::DressOrganization
