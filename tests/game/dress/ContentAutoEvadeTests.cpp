/*
 * Checks that a content root is shifted by a fraction of the camera's view when the offset
 * changes, and is left alone between changes. The fixture supplies the camera that turns the
 * fraction into a world distance, and a component that may move the root sideways only. An offset
 * takes effect in the next frame, so the tests run frames after each change.
 */
#include "engine/render/Camera.h"
#include "game/dress/GameSceneContentAutoEvade.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

class ContentAutoEvadeTest : public WorldTest {
 protected:
  ContentAutoEvadeTest() {
    const auto eye = SceneObject::Create("camera");
    // The camera stands in front of the origin and is turned by 180 degrees to face it.
    eye->Trans().SetLocalPosition({0, 0.335f, 2.4f});
    eye->Trans().SetLocalEuler({0, 180, 0});
    camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 23;
    root = SceneObject::Create("content root")->Trans();
    evade = Spawn<GameSceneContentAutoEvade>("category bar");
    evade->evadedHorizontally = true;
    evade->SetEvadedRootTrans(root);
  }

  Ref<Camera> camera;
  Ref<Transform> root;
  Ref<GameSceneContentAutoEvade> evade;
};

TEST_F(ContentAutoEvadeTest, SlidesTheRootAcrossTheViewAndBack) {
  // The vertical half of the offset must have no effect, because only the horizontal direction is
  // switched on.
  evade->evadedOffset = {0.25f, 0.5f};
  RunFrames();
  const Vec3 moved = root->Position();
  EXPECT_NEAR(camera->WorldToViewport(moved).x, camera->WorldToViewport(kZero).x + 0.25f, 0.0001f);
  EXPECT_FLOAT_EQ(moved.y, 0) << "only sideways";

  // Between changes of the offset others may move the root.
  root->SetPosition({moved.x, 0.3f, 0});
  RunFrames(3);
  EXPECT_TRUE(IsNear(root->Position(), {moved.x, 0.3f, 0}));

  evade->evadedOffset = {0, 0};
  RunFrames();
  // Going back undoes the sideways shift alone and keeps the height of 0.3 that was set from
  // outside.
  EXPECT_TRUE(IsNear(root->Position(), {0, 0.3f, 0}));
}

TEST_F(ContentAutoEvadeTest, ANewRootMovesAtTheNextChange) {
  evade->evadedOffset = {0.1f, 0};
  RunFrames();
  const Ref<Transform> other = SceneObject::Create("other root")->Trans();
  other->SetPosition({0.2f, 0.1f, -0.5f});
  // The offset is still 0.1 here, yet the new root stays put until the offset changes. Its place
  // at the handover then counts as shifted by nothing, so an offset of zero leaves it there.
  evade->SetEvadedRootTrans(other);
  RunFrames();
  EXPECT_TRUE(IsNear(other->Position(), {0.2f, 0.1f, -0.5f}));
  evade->evadedOffset = {0, 0};
  RunFrames();
  EXPECT_TRUE(IsNear(other->Position(), {0.2f, 0.1f, -0.5f}));
}

TEST_F(ContentAutoEvadeTest, MovesItsOwnObjectWhenGivenNone) {
  const auto panel = SceneObject::Create("panel");
  const auto own = panel->AddComponent<GameSceneContentAutoEvade>();
  own->evadedVertically = true;
  RunFrames();
  EXPECT_EQ(own->EvadedRootTrans(), Ref<Transform>(panel->Trans()));
  own->evadedOffset = {0, 0.1f};
  RunFrames();
  EXPECT_GT(panel->Trans().Position().y, 0);
}

}  // namespace
}  // namespace glimmora
