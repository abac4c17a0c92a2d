/*
 * Plays flows of poses on a heroine while a camera and its focus move along paths or ride on a
 * role. The fixture builds the cast once, Play starts a flow and records its two callbacks, and
 * the tests run time and check when the end is reported. They also check that the camera is
 * borrowed properly: it hangs under a follower object during the flow and returns to its own
 * parent afterwards. Most of the timing follows from clips of one second and the minimum length
 * given to each step.
 */
#include <gmock/gmock.h>

#include "ZuliCommon/SceneManagement/ZuliSceneRoleAnimationFlowController.h"
#include "engine/animation/Path.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using Flow = ZuliSceneRoleAnimationFlowController::Flow;

// The clip moves nothing; the flow needs just its name and length.
std::shared_ptr<Clip> MadeClip(const std::string& name, float length) {
  auto clip = std::make_shared<Clip>();
  clip->SetName(name);
  clip->length = length;
  return clip;
}

ZuliSceneRoleAnimFlowFollowInfo ByPath(const std::string& name) {
  return std::make_shared<ZuliSceneRoleAnimFlowFollowInfoByPath>(name, Ease::Linear);
}

// The heroine with five poses of a second each, a camera and two paths.
class RoleAnimationFlow : public WorldTest {
 protected:
  RoleAnimationFlow() {
    // The name has to match the one given to the role in Play.
    SceneObject::Create("character", &heroine->Trans());
    animation = heroine->AddComponent<Animation>();
    for (int pose = 1; pose <= 5; ++pose) animation->AddClip(MadeClip("pose_" + std::to_string(pose), 1));
    // Gives the camera a parent other than the scene root, so the tests can see it put back there.
    camera->Trans().SetParent(&cameraRig->Trans());
    AddPath("focus_path", {{0, 1, 0}, {0, 1, -2}});
    AddPath("camera_path", {{2, 1, 2}, {-2, 1, 2}});
    AddPath("camera_path_2", {{0, 3, 2}, {0, 2, 2}});
  }

  // A flow that still runs calls its end action as it goes, while the test can still hear it.
  ~RoleAnimationFlow() override {
    if (flows) DestroyNow(&flows->Object());
  }

  static void AddPath(const std::string& name, std::vector<Vec3> points) {
    SceneObject::Create(name)->AddComponent<NamedPath>()->points = std::move(points);
  }

  // Five steps of which the flow plays three to five. Each clip lasts 1 second, longer than the
  // step's minimum of 0.5, so the clip sets the pace.
  Flow ShowPoses(std::vector<ZuliSceneRoleAnimFlowFollowInfo> cameras = {ByPath("camera_path")}) {
    std::vector<ZuliSceneRoleAnimClipInfo> poses;
    for (int pose = 1; pose <= 5; ++pose)
      poses.emplace_back(std::vector{"pose_" + std::to_string(pose)}, ByPath("focus_path"), 0.5f);
    return {ZuliSceneRoleAnimFlowClipInfo(std::move(poses), std::move(cameras), 3, 5)};
  }

  void Play(Flow flow) {
    // The last function hears whether the flow has several cameras to switch between. Each call is
    // kept, so a repeated or missing one shows up in the list.
    flows->AnimFlowPlay(
        {ZuliAnimationFlowRole(heroine, "character")}, camera, std::move(flow), false, false, [this] { ++ended; },
        [this](bool several) { changes.push_back(several); });
  }

  Ref<ZuliSceneRoleAnimationFlowController> flows = Spawn<ZuliSceneRoleAnimationFlowController>("scene manager");
  Ref<SceneObject> heroine = SceneObject::Create("heroine");
  Ref<Animation> animation;
  Ref<SceneObject> cameraRig = SceneObject::Create("rig");
  Ref<Camera> camera = Spawn<Camera>("camera");
  int ended = 0;
  std::vector<bool> changes;
};

TEST_F(RoleAnimationFlow, PlaysThreeToFivePosesBackToBackThenEnds) {
  Play(ShowPoses());
  // No frame has run yet, so this call must come from within AnimFlowPlay.
  EXPECT_THAT(changes, testing::ElementsAre(false));
  const auto follower = FindObject("anim_flow_camera_follower_0");
  ASSERT_TRUE(follower);
  EXPECT_EQ(camera->Trans().Parent(), Ref<Transform>(&follower->Trans()));
  ASSERT_TRUE(RunUntil([&] { return ended > 0; }, 10));
  // Each pose lasts its clip's second.
  EXPECT_GE(TimeSinceStart(), 3 - 0.1f);
  EXPECT_LE(TimeSinceStart(), 5 + 0.2f);
  EXPECT_EQ(ended, 1);
  // The helper objects must be gone after the flow, or a later flow would find old ones under the
  // same names.
  EXPECT_FALSE(FindObject("anim_flow_camera_follower_0"));
  EXPECT_FALSE(FindObject("anim_flow_focus_follower"));
  EXPECT_EQ(camera->Trans().Parent(), Ref<Transform>(&cameraRig->Trans()));
}

TEST_F(RoleAnimationFlow, StopsAtOnceAndEndsOnce) {
  Play(ShowPoses());
  RunSeconds(0.5f);
  EXPECT_TRUE(animation->IsPlaying());
  flows->AnimFlowStop();
  // The end is reported by the first stop itself, before another frame runs, and the second stop
  // must not report it again.
  flows->AnimFlowStop();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FALSE(FindObject("anim_flow_camera_follower_0"));
  EXPECT_EQ(camera->Trans().Parent(), Ref<Transform>(&cameraRig->Trans()));
  // Longer than the five poses could have lasted, so an end still pending from the stopped flow
  // would show up here.
  RunSeconds(6);
  EXPECT_EQ(ended, 1);
}

TEST_F(RoleAnimationFlow, PausesOnceAndResumes) {
  Play(ShowPoses());
  RunSeconds(0.25f);
  const auto follower = FindObject("anim_flow_camera_follower_0");
  flows->AnimFlowPause(true);
  // Pauses do not add up: the single resume below must be enough to set the flow going again.
  flows->AnimFlowPause(true);
  const Vec3 stopped = follower->Trans().Position();
  // Twice the longest the flow could take, so an end that ignored the pause would be noticed.
  RunSeconds(10);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(IsNear(follower->Trans().Position(), stopped));
  // A paused animation still counts as playing, unlike a stopped one.
  EXPECT_TRUE(animation->IsPlaying());
  flows->AnimFlowPause(false);
  EXPECT_TRUE(RunUntil([&] { return ended > 0; }, 6));
}

TEST_F(RoleAnimationFlow, SwitchesBetweenSeveralCameras) {
  Play(ShowPoses({ByPath("camera_path"), ByPath("camera_path_2")}));
  EXPECT_THAT(changes, testing::ElementsAre(true));
  const auto first = camera->Trans().Parent();
  flows->AnimFlowSwitchCamera();
  EXPECT_NE(camera->Trans().Parent(), first);
  // With two cameras the second switch wraps round to the first follower.
  flows->AnimFlowSwitchCamera();
  EXPECT_EQ(camera->Trans().Parent(), first);
}

TEST_F(RoleAnimationFlow, OneStepEndsWhenItsFocusLegArrives) {
  // The clip lasts 1 second but the step at least 2, so at 1.5 seconds the pose is over and the
  // step is not.
  const std::vector steps{ZuliSceneRoleAnimClipInfo({"pose_1"}, ByPath("focus_path"), 2)};
  Play({ZuliSceneRoleAnimFlowClipInfo(steps, {ByPath("camera_path")}, 1, 1)});
  RunSeconds(1.5f);
  // The clip is over but the step lasts its minimum length.
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ(ended, 0);
  // With a single camera there is nothing to switch to, and the call must not disturb the flow,
  // which ends on time before 2.1 seconds.
  flows->AnimFlowSwitchCamera();
  RunSeconds(0.6f);
  EXPECT_EQ(ended, 1);
}

// A focus leg with no way to go (a path missing from the level, a role that is not there), and a flow clip with no
// step at all, end with their steps instead of holding the flow and whoever waits for its end.
TEST_F(RoleAnimationFlow, AFocusLegWithNoWayToGoEndsWithItsStep) {
  const ZuliSceneRoleAnimFlowFollowInfo byMissingRole =
      std::make_shared<ZuliSceneRoleAnimFlowFollowInfoByRole>("nobody", kZero, false);
  for (const auto& focus : {ByPath("no_such_path"), byMissingRole}) {
    // Both rounds use the same controller, so the second also shows that a new flow can start
    // after one with such a leg.
    ended = 0;
    const std::vector steps{ZuliSceneRoleAnimClipInfo({"pose_1"}, focus, 2)};
    Play({ZuliSceneRoleAnimFlowClipInfo(steps, {ByPath("camera_path")}, 1, 1)});
    // The step's minimum is 2 seconds: the end has not come at 1.9 and has come at 2.1.
    RunSeconds(1.9f);
    EXPECT_EQ(ended, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(ended, 1);
  }
  ended = 0;
  Play({ZuliSceneRoleAnimFlowClipInfo({}, {ByPath("camera_path")}, 1, 1)});
  // Even an empty flow does not report its end from inside Play, so a caller is not called back
  // before its own call returns.
  EXPECT_EQ(ended, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(ended, 1);
}

TEST_F(RoleAnimationFlow, ACameraCanRideOnARole) {
  heroine->Trans().SetPosition({1, 0, 0});
  const auto ride = std::make_shared<ZuliSceneRoleAnimFlowFollowInfoByRole>("heroine", Vec3(0, 0.5f, 2), false);
  const std::vector steps{ZuliSceneRoleAnimClipInfo({"pose_1"}, ByPath("focus_path"), 1)};
  Play({ZuliSceneRoleAnimFlowClipInfo(steps, {ride}, 1, 1)});
  const auto follower = FindObject("anim_flow_camera_follower_0");
  // The heroine's (1, 0, 0) plus the offset (0, 0.5, 2). The follower is in place as soon as Play
  // returns, but follows a later move of the role only once a frame has run.
  EXPECT_TRUE(IsNear(follower->Trans().Position(), {1, 0.5f, 2}));
  heroine->Trans().SetPosition({2, 0, 0});
  RunFrames();
  EXPECT_TRUE(IsNear(follower->Trans().Position(), {2, 0.5f, 2}));
  EXPECT_TRUE(RunUntil([&] { return ended > 0; }, 2));
}

}  // namespace
}  // namespace glimmora
