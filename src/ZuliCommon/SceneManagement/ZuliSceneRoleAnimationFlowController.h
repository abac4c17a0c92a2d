#pragma once

#include <functional>

#include "ZuliCommon/SceneManagement/ZuliSceneRoleAnimFlowClipInfo.h"
#include "engine/animation/Animation.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

class Camera;

// A character or object that takes part in a flow: its root, the child that is its root bone, and its animation.
class ZuliAnimationFlowRole {
 public:
  ZuliAnimationFlowRole(const Ref<SceneObject>& roleObject, const std::string& rootBoneName);

  const Ref<SceneObject>& RoleObject() const { return mRoleObject; }
  const Ref<Transform>& RoleBone() const { return mRoleBone; }
  const Ref<Animation>& RoleAnimation() const { return mRoleAnimation; }

 private:
  Ref<SceneObject> mRoleObject;
  Ref<Transform> mRoleBone;
  Ref<Animation> mRoleAnimation;
};

// Plays a scripted sequence of clips on several roles while the scene camera rides on followers that move along
// paths and look at a moving focus.
class ZuliSceneRoleAnimationFlowController final : public Component {
 public:
  using Flow = std::vector<ZuliSceneRoleAnimFlowClipInfo>;

  static constexpr char kFocusFollowerName[] = "anim_flow_focus_follower";
  static constexpr char kCameraFollowerPrefix[] = "anim_flow_camera_follower_";

  // Starts a flow; a running one is stopped first. The easing flags have no effect.
  void AnimFlowPlay(std::vector<ZuliAnimationFlowRole> pRoles, const Ref<Camera>& pCamera,
                    Flow pAnimFlowClipInfoSequences, bool pEasingOnStart, bool pEasingOnEnd,
                    std::function<void()> pOnEndAction, std::function<void(bool)> pOnClipChangedAction);
  // Ends the running flow at once, and calls its end action.
  void AnimFlowStop();
  void AnimFlowPause(bool pIsPaused);
  // Puts the camera on the next follower, when there are several.
  void AnimFlowSwitchCamera();
  // The last focus leg of a flow clip has arrived.
  void OnAnimFlowFocusFollowCompleted();

  bool IsRunning() const { return mAnimFlowIsRunning; }
  bool IsPaused() const { return mAnimFlowIsPaused; }
  // The clip names of the step now playing; empty between steps.

 protected:
  void OnDestroy() override { AnimFlowStop(); }

 private:
  struct Step {
    const ZuliSceneRoleAnimClipInfo* info;
    float length;
  };

  void PlayNextFlowClip();
  void PlayFlowClip(const ZuliSceneRoleAnimFlowClipInfo& clip);
  void Finish();
  float StepLength(const ZuliSceneRoleAnimClipInfo& step) const;
  void MatchCameraFollowers(size_t count);
  void AttachCamera(int index);
  // Starts a follower on its way, reporting its arrival when asked. Answers whether it will report: a follower with
  // no way to go (no path of that name, no such role) does not.
  bool LaunchFollower(const Ref<SceneObject>& follower, const ZuliSceneRoleAnimFlowFollowInfo& info, float duration,
                      const Ref<Transform>& lookAt, bool reportArrival);
  const ZuliAnimationFlowRole* RoleNamed(const std::string& name) const;
  // The routines of a flow clip end once it is over.
  bool IsPlayingClip(int serial) const { return mAnimFlowIsRunning && serial == mFlowClipSerial; }
  Routine PlaySteps(std::vector<Step> steps, int serial);
  Routine FollowRole(Ref<SceneObject> follower, Ref<Transform> bone, Vec3 offset, bool isLocal, float duration,
                     Ref<Transform> lookAt, bool reportArrival, int serial);

  std::vector<ZuliAnimationFlowRole> mAnimFlowRoles;
  Ref<Camera> mCamera;
  Flow mAnimFlowClipInfoSequences;
  std::function<void()> mOnEndAction;
  std::function<void(bool)> mOnClipChangedAction;
  Ref<Transform> mCameraOriginParent;
  bool mAnimFlowIsRunning = false;
  bool mAnimFlowIsPaused = false;
  int mCurrAnimFlowClipIndex = -1;
  int mFlowClipSerial = 0;
  Ref<SceneObject> mFocusFollower;
  std::vector<Ref<SceneObject>> mCameraFollowers;
  int mCurrVisibleCameraIndex = -1;
  std::vector<std::string> mCurrRoleAnimNames;
};

}  // namespace glimmora
