/*
 * Puts a particle system and a showerhead on one object, then raises collisions or runs time and
 * watches the showerhead. Boxes it reports are collected in the fixture through its collision
 * event.
 */
#include "ZuliCommon/MakeupSalon/ZuliMakeupShowerhead.h"
#include "engine/animation/ParticleSystem.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

class ZuliMakeupShowerheadTest : public WorldTest {
 protected:
  ZuliMakeupShowerheadTest() {
    const Ref<SceneObject> nozzle = SceneObject::Create("nozzle");
    mSpray = nozzle->AddComponent<ParticleSystem>();
    mShowerhead = nozzle->AddComponent<ZuliMakeupShowerhead>();
    mShowerhead->OnShowerCollision.Add(mShowerhead.Get(), [this](Bounds box) { mBoxes.push_back(box); });
  }

  Ref<ParticleSystem> mSpray;
  Ref<ZuliMakeupShowerhead> mShowerhead;
  std::vector<Bounds> mBoxes;
};

TEST_F(ZuliMakeupShowerheadTest, ReportsTheBoxAroundWhereTheDropsHit) {
  const Ref<SceneObject> face = SceneObject::Create("face");
  // On x the hits run from -1 to 1, giving centre 0 and size 2. On y they run from 2 to 5, giving
  // 3.5 and 3, and on z from 2 to 3.5, giving 2.75 and 1.5.
  mSpray->onCollision.Raise(face, {{1, 2, 3}, {-1, 5, 3.5f}, {0, 2.5f, 2}});
  ASSERT_EQ(mBoxes.size(), 1u);
  EXPECT_TRUE(Near(mBoxes[0].center, {0, 3.5f, 2.75f}));
  EXPECT_TRUE(Near(mBoxes[0].size, {2, 3, 1.5f}));

  mSpray->onCollision.Raise(face, {});
  EXPECT_EQ(mBoxes.size(), 1u) << "no drops, no box";
}

TEST_F(ZuliMakeupShowerheadTest, RunsFromItsStartUntilItsDropsAreGone) {
  mSpray->Stop();
  mSpray->settings.rate = 60;
  mSpray->SetParticleLifetime(0.5f);
  EXPECT_FALSE(mShowerhead->ShowerIsRunning());
  mShowerhead->ShowerStart();
  // Shorter than the drops' half second of life, so those in the air outlast ShowerEnd.
  RunSeconds(0.3f);
  EXPECT_TRUE(mShowerhead->ShowerIsRunning());
  mShowerhead->ShowerEnd();
  RunFrames();
  EXPECT_TRUE(mShowerhead->ShowerIsRunning()) << "drops still in the air";
  RunSeconds(1);
  EXPECT_FALSE(mShowerhead->ShowerIsRunning());
}

}  // namespace
}  // namespace glimmora
