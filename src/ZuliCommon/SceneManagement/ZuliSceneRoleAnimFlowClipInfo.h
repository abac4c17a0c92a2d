#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

namespace glimmora {

// How a follower moves during a flow.
class ZuliSceneRoleAnimFlowFollowInfoBase {
 public:
  virtual ~ZuliSceneRoleAnimFlowFollowInfoBase() = default;
};

using ZuliSceneRoleAnimFlowFollowInfo = std::shared_ptr<const ZuliSceneRoleAnimFlowFollowInfoBase>;

// Along a path placed in the scene under that name.
class ZuliSceneRoleAnimFlowFollowInfoByPath final : public ZuliSceneRoleAnimFlowFollowInfoBase {
 public:
  ZuliSceneRoleAnimFlowFollowInfoByPath(std::string followPath, Ease easyType)
      : mFollowPath(std::move(followPath)), mEasyType(easyType) {}

  const std::string& FollowPath() const { return mFollowPath; }
  Ease FollowEasyType() const { return mEasyType; }

 private:
  std::string mFollowPath;
  Ease mEasyType;
};

// With a role's bone, riding on it or tracking it.
class ZuliSceneRoleAnimFlowFollowInfoByRole final : public ZuliSceneRoleAnimFlowFollowInfoBase {
 public:
  ZuliSceneRoleAnimFlowFollowInfoByRole(std::string followRole, Vec3 followOffset, bool isLocal)
      : mFollowRole(std::move(followRole)), mFollowOffset(followOffset), mIsLocal(isLocal) {}

  const std::string& FollowRole() const { return mFollowRole; }
  Vec3 FollowOffset() const { return mFollowOffset; }
  bool IsLocal() const { return mIsLocal; }

 private:
  std::string mFollowRole;
  Vec3 mFollowOffset;
  bool mIsLocal;
};

// One step: a clip name for each role, in role order (empty for a role that rests), and how the focus moves.
class ZuliSceneRoleAnimClipInfo {
 public:
  ZuliSceneRoleAnimClipInfo(std::vector<std::string> roleAnims, ZuliSceneRoleAnimFlowFollowInfo focusFollowInfo,
                            float animLength)
      : mRoleAnims(std::move(roleAnims)), mFocusFollowInfo(std::move(focusFollowInfo)), mAnimLength(animLength) {}

  const std::vector<std::string>& Animations() const { return mRoleAnims; }
  const ZuliSceneRoleAnimFlowFollowInfo& FocusFollowInfo() const { return mFocusFollowInfo; }
  // The step lasts at least this long.
  float Length() const { return mAnimLength; }

 private:
  std::vector<std::string> mRoleAnims;
  ZuliSceneRoleAnimFlowFollowInfo mFocusFollowInfo;
  float mAnimLength;
};

// One clip of a flow: a random number of steps drawn from the candidates, and one follow info per camera follower.
class ZuliSceneRoleAnimFlowClipInfo {
 public:
  ZuliSceneRoleAnimFlowClipInfo(std::vector<ZuliSceneRoleAnimClipInfo> roleAnimInfos,
                                std::vector<ZuliSceneRoleAnimFlowFollowInfo> cameraFollowInfos, int playCountMin,
                                int playCountMax)
      : mRoleAnimInfos(std::move(roleAnimInfos)),
        mCameraFollowInfos(std::move(cameraFollowInfos)),
        mRoleAnimPlayCountMin(playCountMin),
        mRoleAnimPlayCountMax(playCountMax) {}

  const std::vector<ZuliSceneRoleAnimClipInfo>& RoleAnimationInfos() const { return mRoleAnimInfos; }
  const std::vector<ZuliSceneRoleAnimFlowFollowInfo>& CameraFollowInfos() const { return mCameraFollowInfos; }
  // A new draw, both bounds included, at every call.
  int RoleAnimationRandomPlayCount() const;

 private:
  std::vector<ZuliSceneRoleAnimClipInfo> mRoleAnimInfos;
  std::vector<ZuliSceneRoleAnimFlowFollowInfo> mCameraFollowInfos;
  int mRoleAnimPlayCountMin;
  int mRoleAnimPlayCountMax;
};

}  // namespace glimmora
