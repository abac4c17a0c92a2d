/*
 * Checks the scene helpers that move with a character: the follow camera, the shadow, the sparkles
 * on a skinned mesh and the group effect. Each test places plain objects at known positions, lets
 * frames run so the components update, and compares the transforms with values worked out by hand.
 * The camera tests mostly read the position the camera is heading for, since its own transform
 * gets there over time.
 */
#include <gmock/gmock.h>

#include "ZuliCommon/SceneManagement/ZuliRoleFollowParticlePlayer.h"
#include "ZuliCommon/SceneManagement/ZuliSceneObjectFollow.h"
#include "ZuliCommon/SceneManagement/ZuliSceneObjectShadow.h"
#include "ZuliCommon/SceneManagement/ZuliSkinnedMeshParticleEffect.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

// The angle above the horizontal plane, in degrees. The offset must not be zero, because it is
// divided by its length.
float ElevationOf(Vec3 offset) { return glm::degrees(std::asin(offset.y / glm::length(offset))); }

// A camera 15 from the target, 70 degrees above it.
class FollowCamera : public WorldTest {
 protected:
  FollowCamera() {
    const float elevation = glm::radians(70.f);
    // The target stands at the origin, so this position, about (0, 14.1, -5.13), is also the
    // camera's offset from it.
    follow->Trans().SetPosition({0, 15 * std::sin(elevation), -15 * std::cos(elevation)});
    follow->SetFollowTarget(&target->Trans(), kZero);
    RunFrames();
  }

  Ref<SceneObject> target = SceneObject::Create("heroine");
  Ref<ZuliSceneObjectFollow> follow = Spawn<ZuliSceneObjectFollow>("camera");
};

TEST_F(FollowCamera, ZoomsWithinItsLimits) {
  EXPECT_FLOAT_EQ(follow->ExpectedDistance(), 15);
  // The distance is held between 10 and 20: 15 plus 100 stops at 20, and the step back of 100
  // stops at 10.
  follow->Zoom(100);
  EXPECT_FLOAT_EQ(follow->ExpectedDistance(), 20);
  EXPECT_NEAR(glm::length(follow->ExpectedPosition()), 20, 0.001f);
  follow->Zoom(-100);
  EXPECT_FLOAT_EQ(follow->ExpectedDistance(), 10);
  const Vec3 before = follow->ExpectedPosition();
  follow->Zoom(-1);
  EXPECT_TRUE(IsNear(follow->ExpectedPosition(), before));
}

TEST_F(FollowCamera, OrbitsWithinItsElevation) {
  const Vec3 before = follow->ExpectedPosition();
  // 70 plus 30 degrees would carry the camera past the top. The step is dropped whole and not cut
  // down to a limit, so the position does not change.
  follow->Rotate({0, 30});
  EXPECT_TRUE(IsNear(follow->ExpectedPosition(), before));
  // The two axes are judged apart: the upward part is dropped again while the 10 degrees sideways
  // still count. A positive turn takes the camera towards negative x, hence the -10.
  follow->Rotate({10, 30});
  const Vec3 turned = follow->ExpectedPosition();
  EXPECT_NEAR(ElevationOf(turned), 70, 0.01f);
  EXPECT_NEAR(glm::degrees(std::atan2(turned.x, -turned.z)), -10, 0.01f);
  // Up and down is about the camera's own right axis, so let it face the target again.
  RunSeconds(5);
  follow->Rotate({0, 10});
  EXPECT_NEAR(ElevationOf(follow->ExpectedPosition()), 80, 0.01f);
  follow->Rotate({0, -20});
  EXPECT_NEAR(ElevationOf(follow->ExpectedPosition()), 60, 0.01f);
}

TEST_F(FollowCamera, ComesInFrontOfAnObstacleButNotOfItsTarget) {
  follow->obstructionLayerMask = kAllLayers;
  // The mask now covers all layers, the target's own collider included, and the distance must
  // still be 15.
  target->AddComponent<BoxCollider>();
  RunFrames();
  EXPECT_NEAR(glm::length(follow->ExpectedPosition()), 15, 0.001f);

  // Halfway is 7.5 from the target. The wall is 0.2 thick along z, and the steep line of sight
  // runs inside it from about 7.2 to 7.8, so a camera in front of it ends up between 6 and 8.
  const Vec3 middle = follow->ExpectedPosition() / 2.f;
  const auto wall = Spawn<BoxCollider>("wall");
  wall->size = {10, 10, 0.2f};
  wall->Trans().SetPosition(middle);
  RunFrames();
  const Vec3 pushed = follow->ExpectedPosition();
  EXPECT_LT(glm::length(pushed), 8);
  EXPECT_GT(glm::length(pushed), 6);
  RunSeconds(3);
  EXPECT_TRUE(IsNear(follow->Trans().Position(), pushed, 0.01f));
}

using CharacterEffects = WorldTest;

TEST_F(CharacterEffects, AShadowShrinksAsItsRootRises) {
  const auto parent = SceneObject::Create("character root");
  const auto root = SceneObject::Create("hips", &parent->Trans());
  root->Trans().SetLocalPosition({0, 0.35f, 0});
  const auto shadow = SceneObject::Create("shadow", &parent->Trans())->AddComponent<ZuliSceneObjectShadow>();
  shadow->followingRootTrans = &root->Trans();
  // Lets the shadow see the root at its starting height before the root moves.
  RunFrames();
  root->Trans().SetLocalPosition({0.1f, 0.7f, 0.2f});
  RunFrames();
  // The root's height doubles from 0.35 to 0.7 and the shadow shrinks to half. It follows the root
  // on x and z but stays on the ground.
  EXPECT_TRUE(IsNear(shadow->Trans().LocalScale(), Vec3(0.5f)));
  EXPECT_TRUE(IsNear(shadow->Trans().LocalPosition(), {0.1f, 0, 0.2f}));
  shadow->SetIsTiptoe(true);
  // Repeating the call must not lower the shadow twice: it ends at -0.24, not -0.48.
  shadow->SetIsTiptoe(true);
  EXPECT_NEAR(shadow->Trans().LocalPosition().y, -0.24f, 0.0001f);
  shadow->SetIsTiptoe(false);
  EXPECT_NEAR(shadow->Trans().LocalPosition().y, 0, 0.0001f);
}

TEST(SkinnedMeshParticleEffect, BurstsAShareOfTheVertices) {
  // The fraction is cut off, so 10.9 gives 10. The result is at least 1, as for 0.4, and at most
  // the number of vertices, as for 5 out of 3.
  EXPECT_EQ(ZuliSkinnedMeshParticleEffect::BurstCount(10.9f, 1000), 10);
  EXPECT_EQ(ZuliSkinnedMeshParticleEffect::BurstCount(25, 1000), 25);
  EXPECT_EQ(ZuliSkinnedMeshParticleEffect::BurstCount(0.4f, 30), 1);
  EXPECT_EQ(ZuliSkinnedMeshParticleEffect::BurstCount(5, 3), 3);
}

class Sparkles : public WorldTest {
 protected:
  Sparkles() {
    auto mesh = std::make_shared<Mesh>();
    // The vertices run along x from 0 to 0.999 at height 1, which puts the middle of the bounds at
    // (0.4995, 1, 0).
    for (int i = 0; i < 1000; ++i) mesh->positions.emplace_back(i * 0.001f, 1, 0);
    mesh->RecalculateBounds();
    item->SetSharedMesh(mesh);
  }

  Ref<SkinnedMeshRenderer> item = Spawn<SkinnedMeshRenderer>("skirt");
};

TEST_F(Sparkles, RideOnTheMeshAndGoAwayWhenTheyHaveDied) {
  const auto effect = SceneObject::Create("sparkles", &item->Trans());
  // Keeps the particle system from playing by itself, so the particles counted below come from the
  // effect.
  effect->AddComponent<ParticleSystem>()->settings.playOnWake = false;
  const auto sparkles = effect->AddComponent<ZuliSkinnedMeshParticleEffect>();
  // Equal minimum and maximum take the chance out of the timing. The interval is longer than the
  // emission, which leaves room for a single burst.
  sparkles->emitDurationMin = sparkles->emitDurationMax = 0.5f;
  sparkles->emitIntervalMin = sparkles->emitIntervalMax = 1;
  sparkles->particleLifetimeMin = sparkles->particleLifetimeMax = 1;
  RunFrames();
  const auto& particles = sparkles->Particles();
  EXPECT_GE(particles.size(), 10U);
  EXPECT_LE(particles.size(), 25U);
  EXPECT_TRUE(IsNear(effect->Trans().LocalPosition(), {0.4995f, 1, 0}));
  // The effect itself sits at height 1, so particles on the vertices have height 0 relative to it.
  for (const Particle& particle : particles) EXPECT_NEAR(particle.position.y, 0, 0.0001f);
  RunSeconds(1.5f);
  EXPECT_FALSE(effect);
}

TEST_F(CharacterEffects, AGroupEffectStandsAboveTheMiddleAndStopsTheLatestOne) {
  AddFile("effects/stars.json", R"({"name": "stars"})");
  const auto player = Spawn<ZuliRoleFollowParticlePlayer>("group");
  // The pivots average to x 1 and z 2. Their height of 0.3 plays no part, since the height comes
  // from emittPosY.
  for (const float x : {-1.f, 3.f}) {
    const auto pivot = SceneObject::Create("pivot");
    pivot->Trans().SetPosition({x, 0.3f, 2});
    player->rolePivotTranses.emplace_back(&pivot->Trans());
  }
  player->emittPosY = 1.5f;
  player->particleEffectTemplateObjects = {Resources().Find<Template>("effects/stars")};
  RunFrames();
  EXPECT_TRUE(IsNear(player->Trans().Position(), {1, 1.5f, 2}));
  player->PlayParticleEffect();
  const auto first = player->CurrentEffect();
  player->PlayParticleEffect();
  const auto second = player->CurrentEffect();
  player->StopParticleEffect();
  RunFrames();
  // Stopping ends the effect played last, while the earlier one lives on. A reference tests false
  // once its object has been destroyed.
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace glimmora
