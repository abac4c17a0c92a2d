/*
 * Runs a list of flow clips one after another, each with randomly picked animation steps, a focus
 * follower that moves leg by leg, and camera followers that look at it while one carries the
 * camera. AnimFlowPlay sets the state and starts the first clip. The arrival of the last focus
 * leg, or PlaySteps itself when none will be reported, calls OnAnimFlowFocusFollowCompleted, which
 * starts the next clip or finishes the flow. The routines check the running flag and the clip
 * serial after each wait, so those of an ended clip stop by themselves.
 */
#include "ZuliCommon/SceneManagement/ZuliSceneRoleAnimationFlowController.h"

#include "engine/animation/Path.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace glimmora {

int ZuliSceneRoleAnimFlowClipInfo::RoleAnimationRandomPlayCount() const {
  // The upper bound of RandomInt is exclusive, so one is added to let the maximum itself be drawn:
  // 2 and 4 give 2, 3 or 4.
  return RandomInt(mRoleAnimPlayCountMin, mRoleAnimPlayCountMax + 1);
}

ZuliAnimationFlowRole::ZuliAnimationFlowRole(const Ref<SceneObject>& roleObject, const std::string& rootBoneName)
    : mRoleObject(roleObject) {
  if (!roleObject) return;
  // Only direct children are searched, and the first match wins. Without a match the bone stays
  // null, and LaunchFollower then refuses to follow this role.
  for (const auto& child : roleObject->Trans().Children()) {
    if (child->Object().Name() == rootBoneName) {
      mRoleBone = child;
      break;
    }
  }
  mRoleAnimation = roleObject->GetComponent<Animation>();
}

void ZuliSceneRoleAnimationFlowController::AnimFlowPlay(std::vector<ZuliAnimationFlowRole> pRoles,
                                                        const Ref<Camera>& pCamera, Flow pAnimFlowClipInfoSequences,
                                                        bool /*pEasingOnStart*/, bool /*pEasingOnEnd*/,
                                                        std::function<void()> pOnEndAction,
                                                        std::function<void(bool)> pOnClipChangedAction) {
  // Comes before the fields are replaced, because stopping still needs the old roles, followers
  // and camera parent, and runs the old end action.
  AnimFlowStop();
  mAnimFlowRoles = std::move(pRoles);
  mCamera = pCamera;
  mAnimFlowClipInfoSequences = std::move(pAnimFlowClipInfoSequences);
  mOnEndAction = std::move(pOnEndAction);
  mOnClipChangedAction = std::move(pOnClipChangedAction);
  mCameraOriginParent = mCamera ? mCamera->Trans().Parent() : nullptr;
  mAnimFlowIsRunning = false;
  mAnimFlowIsPaused = false;
  // PlayNextFlowClip increments first, so -1 leads to clip 0. An empty flow goes straight to
  // Finish, and its end action runs before this call returns.
  mCurrAnimFlowClipIndex = -1;
  mFocusFollower = SceneObject::Create(kFocusFollowerName);
  mFocusFollower->SetActive(false);
  mCameraFollowers.clear();
  mCurrVisibleCameraIndex = -1;
  mCurrRoleAnimNames.clear();
  PlayNextFlowClip();
}

void ZuliSceneRoleAnimationFlowController::PlayNextFlowClip() {
  ++mCurrAnimFlowClipIndex;
  if (mCurrAnimFlowClipIndex < static_cast<int>(mAnimFlowClipInfoSequences.size())) {
    PlayFlowClip(mAnimFlowClipInfoSequences[mCurrAnimFlowClipIndex]);
  } else {
    Finish();
  }
}

void ZuliSceneRoleAnimationFlowController::Finish() {
  DestroyNow(mFocusFollower);
  for (const auto& follower : mCameraFollowers) DestroyNow(follower);
  mCameraFollowers.clear();
  // The member is emptied before the call, so the action runs once, and an action that starts
  // another flow does not lose the new flow's own end action.
  if (const auto end = std::exchange(mOnEndAction, nullptr)) end();
}

float ZuliSceneRoleAnimationFlowController::StepLength(const ZuliSceneRoleAnimClipInfo& step) const {
  // The step lasts as long as its own length or the longest role clip, whichever is greater: a
  // length of 2 with clips of 1.5 and 3 gives 3. Names beyond the number of roles are ignored.
  float length = step.Length();
  const auto& names = step.Animations();
  for (size_t role = 0; role < names.size() && role < mAnimFlowRoles.size(); ++role) {
    if (const auto& animation = mAnimFlowRoles[role].RoleAnimation()) {
      length = std::max(length, animation->ClipLength(names[role]));
    }
  }
  return length;
}

void ZuliSceneRoleAnimationFlowController::PlayFlowClip(const ZuliSceneRoleAnimFlowClipInfo& clip) {
  mAnimFlowIsRunning = true;
  // A new serial makes IsPlayingClip false for routines left over from earlier clips, even though
  // the running flag is set again.
  ++mFlowClipSerial;
  const int count = clip.RoleAnimationRandomPlayCount();
  std::vector<Step> steps;
  float total = 0;
  for (int i = 0; i < count && !clip.RoleAnimationInfos().empty(); ++i) {
    const ZuliSceneRoleAnimClipInfo& info = RandomPick(clip.RoleAnimationInfos());
    // The step keeps a pointer to the info, not a copy, so the flow must stay unchanged while
    // PlaySteps uses it.
    steps.push_back({&info, StepLength(info)});
    total += steps.back().length;
  }
  // Starts before the cameras are launched, because it places the focus follower that they turn to
  // look at. The cameras travel for the total of all steps: steps of 2 and 3 give them one leg of
  // 5.
  StartRoutine(PlaySteps(std::move(steps), mFlowClipSerial));
  const auto& cameraInfos = clip.CameraFollowInfos();
  MatchCameraFollowers(cameraInfos.size());
  for (size_t i = 0; i < cameraInfos.size(); ++i) {
    LaunchFollower(mCameraFollowers[i], cameraInfos[i], total, &mFocusFollower->Trans(), false);
  }
  if (!mCameraFollowers.empty()) AttachCamera(RandomInt(0, static_cast<int>(mCameraFollowers.size())));
  if (mOnClipChangedAction) mOnClipChangedAction(mCameraFollowers.size() > 1);
}

// Followers are kept from clip to clip, and just the difference is created or destroyed at the
// back, so the number in a name matches its index.
void ZuliSceneRoleAnimationFlowController::MatchCameraFollowers(size_t count) {
  while (mCameraFollowers.size() < count) {
    mCameraFollowers.push_back(SceneObject::Create(kCameraFollowerPrefix + std::to_string(mCameraFollowers.size())));
  }
  while (mCameraFollowers.size() > count) {
    DestroyNow(mCameraFollowers.back());
    mCameraFollowers.pop_back();
  }
}

void ZuliSceneRoleAnimationFlowController::AttachCamera(int index) {
  mCurrVisibleCameraIndex = index;
  if (!mCamera || !mCameraFollowers[index]) return;
  mCamera->Trans().SetParent(&mCameraFollowers[index]->Trans(), Keep::LocalPlace);
  mCamera->Trans().SetLocalPosition(kZero);
  mCamera->Trans().SetLocalRotation(kNoRotation);
}

Routine ZuliSceneRoleAnimationFlowController::PlaySteps(std::vector<Step> steps, int serial) {
  bool waited = false;
  // Whether the last leg reports its arrival; none does when there is no leg.
  bool reports = false;
  for (size_t index = 0; index < steps.size(); ++index) {
    const Step step = steps[index];
    mCurrRoleAnimNames = step.info->Animations();
    const auto& names = step.info->Animations();
    for (size_t role = 0; role < names.size() && role < mAnimFlowRoles.size(); ++role) {
      const auto& animation = mAnimFlowRoles[role].RoleAnimation();
      if (names[role].empty() || !animation) continue;
      if (!animation->Object().IsActiveSelf()) animation->Object().SetActive(true);
      animation->Play(names[role]);
    }
    // Only the last leg reports its arrival: that is when the flow clip is over.
    const bool last = index + 1 == steps.size();
    reports = LaunchFollower(mFocusFollower, step.info->FocusFollowInfo(), step.length, nullptr, last);
    for (float elapsed = 0; elapsed < step.length;) {
      co_await EndOfFrame();
      waited = true;
      // The clip may have ended or been replaced during the wait, so this comes before any more of
      // its state is used.
      if (!IsPlayingClip(serial)) co_return;
      if (!mAnimFlowIsPaused) elapsed += FrameTime();
    }
    for (size_t role = 0; role < names.size() && role < mAnimFlowRoles.size(); ++role) {
      const auto& animation = mAnimFlowRoles[role].RoleAnimation();
      if (!names[role].empty() && animation) animation->Stop(names[role]);
    }
  }
  // A flow clip with nothing to play, or whose last leg cannot set off, ends by itself with its last step, or the flow
  // would never end; not before a frame has passed, as the clip sets its camera followers going once this routine has
  // begun.
  if (!reports) {
    if (!waited) co_await EndOfFrame();
    if (IsPlayingClip(serial)) OnAnimFlowFocusFollowCompleted();
  }
}

bool ZuliSceneRoleAnimationFlowController::LaunchFollower(const Ref<SceneObject>& follower,
                                                          const ZuliSceneRoleAnimFlowFollowInfo& info, float duration,
                                                          const Ref<Transform>& lookAt, bool reportArrival) {
  if (!follower) return false;
  if (!follower->IsActiveSelf()) follower->SetActive(true);
  if (const auto* byPath = dynamic_cast<const ZuliSceneRoleAnimFlowFollowInfoByPath*>(info.get())) {
    const auto pathObject = FindObject(byPath->FollowPath());
    const auto path = pathObject ? pathObject->GetComponent<NamedPath>() : nullptr;
    // A false result leaves the follower active but standing still. For the last focus leg it
    // makes PlaySteps end the clip itself.
    if (!path || path->points.empty()) return false;
    follower->Trans().SetPosition(path->points.front());
    if (lookAt) follower->Trans().LookAt(lookAt->Position());
    Tween& tween = MoveAlong(&follower->Trans(), path->points, Space::World, duration, byPath->FollowEasyType());
    tween.lookAt = lookAt;
    if (reportArrival) tween.onDone.Add(this, &ZuliSceneRoleAnimationFlowController::OnAnimFlowFocusFollowCompleted);
    return reportArrival;
  }
  if (const auto* byRole = dynamic_cast<const ZuliSceneRoleAnimFlowFollowInfoByRole*>(info.get())) {
    const ZuliAnimationFlowRole* role = RoleNamed(byRole->FollowRole());
    if (!role || !role->RoleBone()) return false;
    follower->Trans().SetPosition(role->RoleBone()->Position());
    if (lookAt) follower->Trans().LookAt(lookAt->Position());
    StartRoutine(FollowRole(follower, role->RoleBone(), byRole->FollowOffset(), byRole->IsLocal(), duration, lookAt,
                            reportArrival, mFlowClipSerial));
    return reportArrival;
  }
  return false;
}

const ZuliAnimationFlowRole* ZuliSceneRoleAnimationFlowController::RoleNamed(const std::string& name) const {
  for (const auto& role : mAnimFlowRoles) {
    if (role.RoleObject() && role.RoleObject()->Name() == name) return &role;
  }
  return nullptr;
}

// Follower, bone and target are passed by value because the coroutine outlives the call that
// starts it. A local follower hangs from the bone and turns with it; otherwise the bone's position
// plus the offset is copied each frame and its rotation is ignored.
Routine ZuliSceneRoleAnimationFlowController::FollowRole(Ref<SceneObject> follower, Ref<Transform> bone, Vec3 offset,
                                                         bool isLocal, float duration, Ref<Transform> lookAt,
                                                         bool reportArrival, int serial) {
  Transform& place = follower->Trans();
  if (isLocal) {
    place.SetParent(bone, Keep::LocalPlace);
    place.SetLocalPosition(offset);
    place.SetLocalRotation(kNoRotation);
  } else {
    place.SetPosition(bone->Position() + offset);
    place.SetRotation(kNoRotation);
  }
  if (lookAt) place.LookAt(lookAt->Position());
  for (float elapsed = 0; elapsed < duration;) {
    co_await EndOfFrame();
    // Checked before the test below, so that a leg of an ended clip leaves without reporting and
    // cannot push the flow forward.
    if (!IsPlayingClip(serial)) co_return;
    // The role or the follower has gone: the leg is over, and says so when it should.
    if (!follower || !bone) break;
    if (mAnimFlowIsPaused) continue;
    elapsed += FrameTime();
    if (!isLocal) follower->Trans().SetPosition(bone->Position() + offset);
    if (lookAt) follower->Trans().LookAt(lookAt->Position());
  }
  if (reportArrival) OnAnimFlowFocusFollowCompleted();
}

void ZuliSceneRoleAnimationFlowController::OnAnimFlowFocusFollowCompleted() {
  for (const auto& follower : mCameraFollowers) {
    if (follower) StopTweens(&follower->Trans());
  }
  mAnimFlowIsRunning = false;
  // The camera goes back to its first parent, keeping its world place, before Finish can destroy
  // the follower it hangs from.
  if (mCamera) mCamera->Trans().SetParent(mCameraOriginParent, Keep::WorldPlace);
  mCurrVisibleCameraIndex = -1;
  mCurrRoleAnimNames.clear();
  PlayNextFlowClip();
}

void ZuliSceneRoleAnimationFlowController::AnimFlowPause(bool pIsPaused) {
  // Repeating the current state does nothing. Path legs are halted through their tweens below,
  // while role legs and PlaySteps watch the flag.
  if (!mAnimFlowIsRunning || pIsPaused == mAnimFlowIsPaused) return;
  mAnimFlowIsPaused = pIsPaused;
  for (size_t role = 0; role < mAnimFlowRoles.size() && role < mCurrRoleAnimNames.size(); ++role) {
    const auto& animation = mAnimFlowRoles[role].RoleAnimation();
    const std::string& name = mCurrRoleAnimNames[role];
    if (animation && !name.empty() && animation->IsPlaying(name)) animation->SetSpeed(pIsPaused ? 0 : 1);
  }
  if (mFocusFollower) PauseTweens(&mFocusFollower->Trans(), pIsPaused);
  for (const auto& follower : mCameraFollowers) {
    if (follower) PauseTweens(&follower->Trans(), pIsPaused);
  }
}

void ZuliSceneRoleAnimationFlowController::AnimFlowStop() {
  if (!mAnimFlowIsRunning) return;
  for (const auto& role : mAnimFlowRoles) {
    if (role.RoleAnimation()) role.RoleAnimation()->Stop();
  }
  if (mFocusFollower) StopTweens(&mFocusFollower->Trans());
  // Puts the index past the end so that the completion below finishes the flow instead of starting
  // another clip: with three clips it becomes 3, then 4, and Finish runs.
  mCurrAnimFlowClipIndex = static_cast<int>(mAnimFlowClipInfoSequences.size());
  OnAnimFlowFocusFollowCompleted();
}

void ZuliSceneRoleAnimationFlowController::AnimFlowSwitchCamera() {
  if (mCameraFollowers.size() <= 1) return;
  // Wraps round to the first: with three followers, index 2 gives (2 + 1) % 3 = 0.
  AttachCamera((mCurrVisibleCameraIndex + 1) % static_cast<int>(mCameraFollowers.size()));
}

}  // namespace glimmora
