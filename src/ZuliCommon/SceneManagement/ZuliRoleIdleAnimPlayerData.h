#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glimmora {

class SceneObject;

// A sound that starts with a clip.
class ZuliRoleIdleAnimAudioData {
 public:
  ZuliRoleIdleAnimAudioData(std::string audioResourceName, bool audioIsLoop)
      : mAudioResourceName(std::move(audioResourceName)), mAudioIsLoop(audioIsLoop) {}

  const std::string& AudioResourceName() const { return mAudioResourceName; }
  bool AudioIsLoop() const { return mAudioIsLoop; }

  // Plays it on the object's audio source, which is added when needed; silent while music is off. A loop that
  // already plays goes on; anything else is loaded afresh, and what the source held is unloaded.
  void PlayOn(SceneObject& owner) const;
  // Stops and unloads it when the object's source plays it.
  void StopOn(SceneObject& owner) const;

 private:
  std::string mAudioResourceName;
  bool mAudioIsLoop;
};

// A prop that rides on named bones for the length of a clip.
class ZuliRoleIdleAnimAppendContentData {
 public:
  // From the name of an animated part to the names of bones under it.
  using Targets = std::vector<std::pair<std::string, std::vector<std::string>>>;

  ZuliRoleIdleAnimAppendContentData(std::string resourceName, Targets appendTargets)
      : mResourceName(std::move(resourceName)), mAppendTargets(std::move(appendTargets)) {}

  const std::string& ResourceName() const { return mResourceName; }
  const Targets& AppendTargets() const { return mAppendTargets; }

 private:
  std::string mResourceName;
  Targets mAppendTargets;
};

// One clip, with its sound and props.
class ZuliRoleIdleAnimData {
 public:
  explicit ZuliRoleIdleAnimData(std::string animName, std::optional<ZuliRoleIdleAnimAudioData> animAudioData = {},
                                std::vector<ZuliRoleIdleAnimAppendContentData> appendContents = {})
      : mAnimName(std::move(animName)),
        mAnimAudioData(std::move(animAudioData)),
        mAppendContents(std::move(appendContents)) {}

  const std::string& AnimName() const { return mAnimName; }
  const std::optional<ZuliRoleIdleAnimAudioData>& AnimAudioData() const { return mAnimAudioData; }
  const std::vector<ZuliRoleIdleAnimAppendContentData>& AppendContents() const { return mAppendContents; }

 private:
  std::string mAnimName;
  std::optional<ZuliRoleIdleAnimAudioData> mAnimAudioData;
  std::vector<ZuliRoleIdleAnimAppendContentData> mAppendContents;
};

using ZuliRoleIdleAnim = std::shared_ptr<const ZuliRoleIdleAnimData>;

// An idle set: a basic clip that repeats, special clips that interrupt it, optional clips between the two, and the
// rules for what comes next. It carries its own play state, so a set shared between characters goes on where it was.
class ZuliRoleIdleAnimPlayerData {
 public:
  enum class AnimSwitchMode {
    // From the whole list, repeats allowed.
    SpecialRandom,
    // From those not yet played; then a new pass.
    SpecialRandomDifferently,
    // From those not yet played; then none.
    SpecialRandomDifferentlyOnce,
    // In order; then a new pass.
    SpecialOneByOne,
    // In order; then none.
    SpecialOneByOneOnce,
  };
  enum class PlayStatus { Non, Basic, BasicToSpecial, Special, SpecialToBasic };

  ZuliRoleIdleAnimPlayerData(AnimSwitchMode switchMode, float switchProbability, ZuliRoleIdleAnim basicAnimData,
                             std::vector<ZuliRoleIdleAnim> specialAnimDatas, ZuliRoleIdleAnim basicToSpecialAnimData,
                             ZuliRoleIdleAnim specialToBasicAnimData);
  // The same settings, starting a fresh pass.
  ZuliRoleIdleAnimPlayerData(const ZuliRoleIdleAnimPlayerData& other);
  ZuliRoleIdleAnimPlayerData& operator=(const ZuliRoleIdleAnimPlayerData&) = delete;

  AnimSwitchMode SwitchMode() const { return mSwitchMode; }
  // Above it a draw goes to the basic side: -1 always, 1 never.
  float SwitchProbability() const { return mSwitchProbability; }
  void SetSwitchProbability(float probability) { mSwitchProbability = probability; }
  const ZuliRoleIdleAnim& BasicAnimData() const { return mBasicAnimData; }
  const std::vector<ZuliRoleIdleAnim>& SpecialAnimDatas() const { return mSpecialAnimDatas; }
  const ZuliRoleIdleAnim& BasicToSpecialAnimData() const { return mBasicToSpecialAnimData; }
  const ZuliRoleIdleAnim& SpecialToBasicAnimData() const { return mSpecialToBasicAnimData; }

  PlayStatus Status() const { return mStatus; }
  // The specials not yet played in this pass.
  const std::vector<ZuliRoleIdleAnim>& NotPlayedAnimDatas() const { return mNotPlayedAnimDatas; }

  // Refills the pool and goes back to `Non`.
  void Reset();
  // The next clip, a special one first when asked; null when the set has nothing more.
  ZuliRoleIdleAnim NextAnimData(bool pIsSpecial);

 private:
  ZuliRoleIdleAnim NextSpecialAnimData();
  ZuliRoleIdleAnim TakeFromPool(bool atRandom, bool refill);
  // The special, with the status that it gives.
  ZuliRoleIdleAnim Special();
  ZuliRoleIdleAnim Entering(PlayStatus status, const ZuliRoleIdleAnim& clip);
  // The first of these that the set has: between-clip, basic clip, special.
  ZuliRoleIdleAnim TowardBasic();
  ZuliRoleIdleAnim BasicOrSpecial();

  AnimSwitchMode mSwitchMode;
  float mSwitchProbability;
  ZuliRoleIdleAnim mBasicAnimData;
  std::vector<ZuliRoleIdleAnim> mSpecialAnimDatas;
  ZuliRoleIdleAnim mBasicToSpecialAnimData;
  ZuliRoleIdleAnim mSpecialToBasicAnimData;

  PlayStatus mStatus = PlayStatus::Non;
  std::vector<ZuliRoleIdleAnim> mNotPlayedAnimDatas;
};

}  // namespace glimmora
