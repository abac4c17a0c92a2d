/*
 * Checks the sparkles and sounds that accompany dressing: one effect for a complete suit, and a
 * light on the mesh of each suitable item. The fixture gives the controller a suit effect that it
 * keeps hold of and a template for the lights. Each test prepares the data and the basic dress
 * first, then changes clothes or asks for an effect, and looks at which particles emit and which
 * sources play.
 */
#include <gmock/gmock.h>

#include "WardrobeTest.h"
#include "ZuliCommon/SceneManagement/ZuliSkinnedMeshParticleEffect.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Field.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// All three components sit on one object, so the sound of a light is found on the same object as
// its mesh effect.
constexpr std::string_view kLightEffect = R"({
  "name": "dressed light",
  "components": {"ParticleSystem": {}, "ZuliSkinnedMeshParticleEffect": {}, "AudioSource": {"clip": "1.12"}}
})";

class DressEffects : public WardrobeTest {
 protected:
  // The controller receives only the particle system. The sound lies beside it on the same object,
  // and the tests expect it to start and stop along with the particles.
  DressEffects() {
    const auto object = SceneObject::Create("suit effect");
    suit = object->AddComponent<ParticleSystem>();
    suitSound = object->AddComponent<AudioSource>();
    suitSound->SetClip(Resources().Load<Sound>("1.13"));
    controller->SetMainCharacterSuitEffect(suit);
    controller->SetLightEffectTemplate(
        std::make_shared<Template>(std::make_unique<Document>("light.json", kLightEffect)));
  }

  // All names are prepared before the single Apply, so they count as one change. A failed
  // assertion here leaves only this helper, and the calling test goes on.
  void Wear(const std::vector<std::string>& names) {
    for (const std::string& name : names) controller->PrepareAddStyleItem(name, Item(name));
    ASSERT_TRUE(Apply(true));
  }
  // Every member of the suit that the dress belongs to.
  std::vector<std::string> PrincessSuit() {
    // Only the first suit linked to the dress is used. Without a linked suit the list is empty.
    std::vector<std::string> names;
    const auto& suits = Item("dress_princess")->linkedSuitDatas;
    if (suits.empty()) return names;
    for (const auto& [item, worn] : suits.front()->containStyleItems) names.push_back(item->Name());
    return names;
  }
  // The light effects on the mesh that shows the item.
  std::vector<Ref<ZuliSkinnedMeshParticleEffect>> Lights(const std::string& item) {
    // An item that is not worn has no entry, and at() then throws.
    const auto& renderer = controller->DressedSytleItemLinkedRenderers().at(item);
    return renderer->Object().GetComponentsInChildren<ZuliSkinnedMeshParticleEffect>();
  }
  // False both for an item without a light and for a light that is silent, so a test that needs to
  // tell them apart checks Lights() too.
  bool LightSounds(const std::string& item) {
    const auto lights = Lights(item);
    return !lights.empty() && lights.front()->Object().GetComponent<AudioSource>()->IsPlaying();
  }

  Ref<ParticleSystem> suit;
  Ref<AudioSource> suitSound;
};

TEST_F(DressEffects, ACompleteSuitSparklesForTenSecondsAndAChangeStartsThemAgain) {
  ASSERT_TRUE(PrepareData());
  ASSERT_TRUE(DressBasic(MakeCharacter("heroine")));
  EXPECT_EQ(controller->CharacterSuitEffectId(), -1);
  Wear(PrincessSuit());
  EXPECT_EQ(controller->CharacterSuitEffectId(), 0);
  EXPECT_TRUE(suit->IsEmitting());
  EXPECT_TRUE(suitSound->IsPlaying());
  // Each new item of a light category sparkles, but with the suit's sound none of them sounds.
  EXPECT_EQ(Lights("dress_princess").size(), 1);
  EXPECT_EQ(Lights("shoes_crystal").size(), 1);
  EXPECT_FALSE(LightSounds("dress_princess"));
  EXPECT_FLOAT_EQ(Lights("dress_princess").front()->emitCountRatioMax, 0.025f);

  RunSeconds(6);
  // The change at 6 seconds starts the ten seconds afresh, so they end at 16. At 12 seconds the
  // first run would already be over, yet the suit still sparkles; at 17 it has stopped.
  Wear({"necklace_royal"});
  EXPECT_EQ(controller->CharacterSuitEffectId(), 1);
  RunSeconds(6);
  EXPECT_TRUE(suit->IsEmitting());
  RunSeconds(5);
  EXPECT_FALSE(suit->IsEmitting());
  EXPECT_EQ(controller->CharacterSuitEffectId(), -1);
}

TEST_F(DressEffects, TakingOffAMemberStopsTheSuitAtOnce) {
  ASSERT_TRUE(PrepareData());
  ASSERT_TRUE(DressBasic(MakeCharacter("heroine")));
  Wear(PrincessSuit());
  controller->PrepareRemoveStyleItem("dress_princess", Item("dress_princess"));
  ASSERT_TRUE(Apply(true, false));
  // No time passes after the change, so the effect has to be stopped by the update itself and not
  // by running out.
  EXPECT_FALSE(suit->IsEmitting());
  EXPECT_FALSE(suitSound->IsPlaying());
  EXPECT_EQ(controller->CharacterSuitEffectId(), -1);
}

TEST_F(DressEffects, ARivalWhoWoreTheSameDressLeavesTheHeroinesSuitComplete) {
  ASSERT_TRUE(PrepareData());
  const auto heroine = MakeCharacter("heroine");
  ASSERT_TRUE(DressBasic(heroine));
  Wear(PrincessSuit());
  const auto rival = MakeCharacter("rival");
  ASSERT_TRUE(DressBasic(rival));
  Wear({"dress_princess"});
  // Both characters share one controller and wore the same dress. Cleaning the rival must leave
  // alone what is remembered about the heroine, who is not dressed again before the tap.
  controller->CleanDressCharacter(rival);
  controller->SetDressCharacter(heroine, "character");
  controller->ShowTappedDressEffect(Item("dress_princess"));
  EXPECT_TRUE(suit->IsEmitting());
  // The rival's suit was never complete.
  controller->SetDressCharacter(rival, "character");
  ASSERT_TRUE(DressBasic(rival));
  Wear({"dress_princess"});
  controller->ShowTappedDressEffect(Item("dress_princess"));
  // The heroine's tap left the suit emitting, so this also shows that the effect is stopped for a
  // character whose suit is incomplete.
  EXPECT_FALSE(suit->IsEmitting());
}

TEST_F(DressEffects, OnlyTheFirstLightSoundsAndTappingReplacesTheLight) {
  ASSERT_TRUE(PrepareData());
  ASSERT_TRUE(DressBasic(MakeCharacter("heroine")));
  Wear({"dress_party", "shoes_trainers"});
  EXPECT_TRUE(LightSounds("dress_party"));
  EXPECT_FALSE(LightSounds("shoes_trainers"));
  controller->ShowTappedDressEffect(Item("dress_party"));
  controller->ShowTappedDressEffect(Item("dress_party"));
  RunFrames();
  // Dressing made one light and each tap another, but each replaces the one before: one is left,
  // not three. The count is taken after frames have run.
  EXPECT_EQ(Lights("dress_party").size(), 1);
  controller->ShowTappedDressEffect(nullptr);
  EXPECT_EQ(Logged("No Item to Show Dress Effect."), 1);
}

TEST_F(DressEffects, StaySilentWithTheMusicOff) {
  ASSERT_TRUE(PrepareData());
  ASSERT_TRUE(DressBasic(MakeCharacter("heroine")));
  // Set before anything is put on, so that it covers the suit's sound from the start. The
  // particles are not affected.
  controller->SetDressSoundEffectDisabled(true);
  Wear(PrincessSuit());
  EXPECT_TRUE(suit->IsEmitting());
  EXPECT_FALSE(suitSound->IsPlaying());
  controller->ShowTappedDressEffect(Item("dress_party"));
  controller->DressShowPhotoDressedEffect();
  EXPECT_FALSE(LightSounds("dress_princess"));
}

TEST_F(DressEffects, ThePhotoLightsTheTopsPantsAndSkirts) {
  ASSERT_TRUE(PrepareData());
  ASSERT_TRUE(DressBasic(MakeCharacter("heroine")));
  RunSeconds(1);
  controller->DressShowPhotoDressedEffect();
  ASSERT_EQ(Lights(Basic("tops")).size(), 1);
  // The photo's light may emit four times as much as one from putting an item on: 4 * 0.025 = 0.1.
  EXPECT_FLOAT_EQ(Lights(Basic("tops")).front()->emitCountRatioMax, 4 * 0.025f);
  EXPECT_EQ(Lights(Basic("skirt")).size(), 1);
  EXPECT_TRUE(Lights(Basic("hair")).empty());
  // Only the basic clothes are worn, so this effect does not depend on a complete suit. It is over
  // within 5.1 seconds, where a suit that is put on sparkles for ten.
  controller->DressShowPhotoSuitEffect();
  EXPECT_TRUE(suit->IsEmitting());
  RunSeconds(5.1f);
  EXPECT_FALSE(suit->IsEmitting());
}

}  // namespace
}  // namespace glimmora::ZuliCommon::DressOrganization
