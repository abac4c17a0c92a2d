#pragma once

#include <tsl/ordered_map.h>

#include <deque>

#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimPlayerData.h"
#include "engine/animation/Animation.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

// One animated part of a character, with the transforms under it by name, itself included, in hierarchy order.
struct ZuliRoleIdleAnimTarget {
  Ref<Animation> TargetAnim;
  std::map<std::string, std::vector<Ref<Transform>>, std::less<>> TargetTransforms;
};

// Keeps a character alive between the player's actions: plays the clips of an idle set one after another on every
// animated part below it, with their sounds and props. Switch it off while playing a clip of your own, and on again
// with `SwitchAnimation(true)` to go on with a special clip.
class ZuliRoleIdleAnimationPlayer final : public Component {
 public:
  using PlayerData = std::shared_ptr<ZuliRoleIdleAnimPlayerData>;

  // Finds the animated parts anew. It happens by itself on the first frame.
  void UpdateAnimationTargets();
  // Not immediately while a set plays: the set waits behind it. Otherwise it replaces the current one at once.
  void UpdateAnimationDatas(const PlayerData& pAnimPlayerData, bool pUpdateImmediately, bool pIsSpecial);
  // Ends the current clip's turn and starts the next one.
  void SwitchAnimation(bool pIsSpecial);
  // Stops the clip, its sound and its props; the set stays, so an enabled player goes on next frame.
  void StopAnimation();

  bool AnimationIsPlaying() const;
  bool CanPlayAnimation() const { return mAnimTargets && mCurrAnimData; }

  const PlayerData& CurrentAnimPlayerData() const { return mCurrAnimPlayerData; }
  const ZuliRoleIdleAnim& CurrentAnimData() const { return mCurrAnimData; }

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  using Targets = tsl::ordered_map<std::string, ZuliRoleIdleAnimTarget>;

  void PlayAnimation();
  void PlayClip(const std::string& name);
  void AttachProps(const std::vector<ZuliRoleIdleAnimAppendContentData>& contents);
  void RemoveProps(bool immediately);
  static Routine FadeOut(Ref<SceneObject> prop);

  std::deque<PlayerData> mAnimPlayerDatas;
  PlayerData mCurrAnimPlayerData;
  ZuliRoleIdleAnim mCurrAnimData;
  std::optional<Targets> mAnimTargets;
  std::vector<Ref<SceneObject>> mAppendedObjects;
};

}  // namespace glimmora
