/*
 * Follows fireworks from launch to burst to removal, first through the pure flight formula and
 * then through two kinds of spawner. Rockets and bursts come from two small prefabs whose short
 * lifetimes keep the tests quick. Most tests switch random emission off and start Emit()
 * themselves, so that only their own rockets are counted. The volley test instead repeats the
 * random start over many seeds.
 */
#include <set>

#include "app/Components.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/show/ColorfulFirework.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

TEST(RocketPosition, RisesWithConstantDecelerationAndArrivesWithoutVerticalSpeed) {
  const Vec3 start{0, 0, 0};
  const Vec3 end{2, 4, -1};
  struct Case {
    float remaining;
    Vec3 expected;
  };
  // a = 2 * 4 / 2² = 2; y = 4 - r²; x and z go straight.
  for (const Case& c : {Case{2, {0, 0, 0}}, Case{1, {1, 3, -0.5f}}, Case{0.5f, {1.5f, 3.75f, -0.75f}},
                        Case{0, {2, 4, -1}}, Case{-0.1f, {2, 4, -1}}}) {
    EXPECT_TRUE(IsNear(RocketPosition(start, end, 2, c.remaining), c.expected)) << c.remaining;
  }
  // A flight time of zero must give the end point and not a division by zero.
  EXPECT_TRUE(IsNear(RocketPosition(start, end, 0, 0), end)) << "no flight at all";
}

class FireworksTest : public WorldTest {
 protected:
  FireworksTest() {
    RegisterAllComponents();
    AddFile("rocket.json", R"({"components": {"ParticleSystem": {"playOnWake": false, "rate": 10},
        "ColorfulFireworkEmitParticle": {}, "AudioSource": {}}})");
    // Five particles at time 0 that live half a second, without looping: the burst ends by itself,
    // and that is what lets the firework be removed.
    AddFile("burst.json", R"({"components": {"ParticleSystem": {"playOnWake": false, "looping": false,
        "duration": 0.1, "bursts": [[0, 5]], "lifetime": 0.5}, "ColorfulFireworkExplodeParticle": {},
        "AudioSource": {}}})");
  }

  // The extra text lands right after the last property, so it must start with a comma.
  Ref<GameColorfulFireworkPlayer> Spawner(std::string_view extra = "") {
    const auto object = Build(fmt::format(R"({{"name": "spawner", "position": [1, 0, 0], "components": {{
        "GameColorfulFireworkPlayer": {{"emitParticlePrefabs": ["rocket"], "explodeParticlePrefabs": ["burst"]{}}}}}}})",
                                          extra));
    return object->GetComponent<GameColorfulFireworkPlayer>();
  }
};

TEST_F(FireworksTest, AVolleyHasOneOrTwoRocketsAndTheNextLeavesWithinTheInterval) {
  std::set<int> sizes;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SeedRandom(seed);
    const auto spawner = Spawner();
    RunFrames();
    sizes.insert(spawner->FireworkCount());
    EXPECT_GE(spawner->RandomEmissionInterval(), 1);
    EXPECT_LE(spawner->RandomEmissionInterval(), 5);
    // The old spawner goes before the next seed, so its rockets and timers cannot mix with the new
    // ones.
    DestroyNow(Ref<SceneObject>(&spawner->Object()));
  }
  // Equality of the sets shows both that no other size came up and that each of the two did within
  // the 40 seeds.
  EXPECT_EQ(sizes, (std::set<int>{1, 2}));
}

TEST_F(FireworksTest, ARocketFliesToItsPointBurstsThereAndIsGoneWithItsBurst) {
  const auto spawner = Spawner(R"(, "randomEmissionEnabled": false, "fireworkEmitLifetime": 1)");
  RunFrames();
  // The target is a point in the world: the spawner stands at x = 1, and the rocket still ends at
  // x = 1, not 2.
  spawner->StartRoutine(spawner->Emit({1, 5, -2}));
  RunFrames();
  const auto rocket = spawner->GetComponentInChildren<ColorfulFireworkEmitParticle>();
  ASSERT_TRUE(rocket);
  EXPECT_EQ(spawner->FireworkCount(), 1);
  RunSeconds(0.5f);
  // a = 2 * 5 / 1²: half way through its time it is three quarters up.
  EXPECT_NEAR(rocket->Trans().Position().y, 5 - 10 * 0.25f / 2, 0.2f);
  ASSERT_TRUE(RunUntil(
      [&] { return static_cast<bool>(spawner->GetComponentInChildren<ColorfulFireworkExplodeParticle>()); }, 2));
  EXPECT_TRUE(IsNear(rocket->Trans().Position(), {1, 5, -2}));
  // The rocket stays at its point while the burst plays, and the count falls to 0 when that is
  // over. The frames after it let the objects themselves go.
  ASSERT_TRUE(RunUntil([&] { return spawner->FireworkCount() == 0; }, 3));
  RunFrames(2);
  EXPECT_EQ(spawner->Trans().ChildCount(), 0);
}

TEST_F(FireworksTest, RocketsBeyondTheCapAreDroppedAndAFlightOfNoTimeBurstsAtOnce) {
  const auto spawner = Spawner(R"(, "randomEmissionEnabled": false, "fireworkMaxCount": 2, "fireworkEmitLifetime": 0)");
  RunFrames();
  // Emit() counts a rocket as soon as its routine starts, so the third already finds the limit of
  // 2 reached, before any frame has run.
  for (int rocket = 0; rocket < 3; ++rocket) spawner->StartRoutine(spawner->Emit({1, 3, 0}));
  EXPECT_EQ(spawner->FireworkCount(), 2);
  RunFrames();
  EXPECT_EQ(spawner->GetComponentsInChildren<ColorfulFireworkExplodeParticle>().size(), 2u);
  EXPECT_EQ(spawner->GetComponentsInChildren<ColorfulFireworkEmitParticle>().size(), 2u);
}

TEST_F(FireworksTest, TheSoundFollowsTheSwitchForFireworksMadeAfterIt) {
  const auto spawner = Spawner(R"(, "randomEmissionEnabled": false)");
  RunFrames();
  // Emit() reads the switch when it makes the rocket, so it must be set first.
  spawner->fireworkAudioEnabled = false;
  spawner->StartRoutine(spawner->Emit({1, 3, 0}));
  const auto rocket = spawner->GetComponentInChildren<ColorfulFireworkEmitParticle>();
  ASSERT_TRUE(rocket);
  EXPECT_FALSE(rocket->GetComponent<AudioSource>()->Enabled());
}

TEST_F(FireworksTest, TheScreenSpawnerWithoutACameraFiresNothingAndKeepsNoTimer) {
  const auto object = Build(R"({"components": {"ColorfulFireworkPlayer": {
      "emitParticlePrefabs": ["rocket"], "explodeParticlePrefabs": ["burst"]}}})");
  const auto spawner = object->GetComponent<ColorfulFireworkPlayer>();
  RunFrames(3);
  EXPECT_EQ(spawner->FireworkCount(), 0);
  EXPECT_EQ(spawner->RandomEmissionInterval(), 0);

  // With one, its bursts lie on the rays through the screen area, about the spawner's depth away.
  const auto eye = SceneObject::Create("eye");
  // From z = 10, turned half round, the camera looks back at the spawner in the origin, 10 units
  // away.
  eye->Trans().SetPosition({0, 0, 10});
  eye->Trans().SetEuler({0, 180, 0});
  spawner->faceToCamera = eye->AddComponent<Camera>();
  // The upper bound is not drawn itself: from 1 to 2 always gives one rocket, which the count of
  // bursts below relies on.
  spawner->randomEmissionCountMin = 1;
  spawner->randomEmissionCountMax = 2;
  spawner->fireworkExplodeRadius = 1;
  spawner->fireworkEmitLifetime = 0;
  RunFrames(2);
  const auto bursts = spawner->GetComponentsInChildren<ColorfulFireworkExplodeParticle>();
  ASSERT_EQ(bursts.size(), 1u);
  const Vec3 at = bursts[0]->Trans().Position();
  // The burst may lie up to the radius of 1 off the spawner's depth, and 1.5 leaves some room for
  // the slant of the ray.
  EXPECT_NEAR(at.z, 0, 1.5f);
  const Vec3 onScreen = spawner->faceToCamera->WorldToScreen(at);
  EXPECT_GE(onScreen.x, 0);
  EXPECT_LE(onScreen.x, 1366);
}

}  // namespace
}  // namespace glimmora
