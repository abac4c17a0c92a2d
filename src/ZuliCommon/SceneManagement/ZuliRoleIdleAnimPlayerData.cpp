/*
 * Chooses which clip of an idle set comes next, and starts or stops the sound that belongs to a
 * clip. `NextAnimData` walks a small state machine kept in `mStatus` and compares random draws
 * with `mSwitchProbability`. Specials come from the whole list or from `mNotPlayedAnimDatas`, a
 * pool that shrinks as they are handed out. A null clip means that the set has nothing to give,
 * and the status is then back at `Non`.
 */
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimPlayerData.h"

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

void ZuliRoleIdleAnimAudioData::PlayOn(SceneObject& owner) const {
  if (!ZuliGlobalDefs::Settings_MusicIsOn()) return;
  const auto source = owner.GetOrAddComponent<AudioSource>();
  if (!source->Enabled() || mAudioResourceName.empty()) return;
  const auto& current = source->Clip();
  // Consecutive clips that share one loop keep it without a restart. A one-shot sound of the same
  // name falls through and is loaded again.
  if (current && current->Name() == mAudioResourceName && source->Loop() && mAudioIsLoop) return;
  if (current) {
    Resources().Unload(current.get());
    source->SetClip(nullptr);
  }
  const auto sound = Resources().Find<Sound>(mAudioResourceName);
  if (!sound) return;
  source->SetClip(sound);
  source->SetLoop(mAudioIsLoop);
  source->Play();
}

void ZuliRoleIdleAnimAudioData::StopOn(SceneObject& owner) const {
  const auto source = owner.GetComponent<AudioSource>();
  if (!source || !source->IsPlaying() || mAudioResourceName.empty()) return;
  const auto& current = source->Clip();
  // A sound that another clip put on the source is left alone.
  if (!current || current->Name() != mAudioResourceName) return;
  source->Stop();
  Resources().Unload(current.get());
  source->SetClip(nullptr);
}

ZuliRoleIdleAnimPlayerData::ZuliRoleIdleAnimPlayerData(AnimSwitchMode switchMode, float switchProbability,
                                                       ZuliRoleIdleAnim basicAnimData,
                                                       std::vector<ZuliRoleIdleAnim> specialAnimDatas,
                                                       ZuliRoleIdleAnim basicToSpecialAnimData,
                                                       ZuliRoleIdleAnim specialToBasicAnimData)
    : mSwitchMode(switchMode),
      mSwitchProbability(switchProbability),
      mBasicAnimData(std::move(basicAnimData)),
      mSpecialAnimDatas(std::move(specialAnimDatas)),
      mBasicToSpecialAnimData(std::move(basicToSpecialAnimData)),
      mSpecialToBasicAnimData(std::move(specialToBasicAnimData)) {
  Reset();
}

// Goes through the main constructor so that the pool is refilled and the status starts at `Non`.
// The clips themselves stay shared with the other set.
ZuliRoleIdleAnimPlayerData::ZuliRoleIdleAnimPlayerData(const ZuliRoleIdleAnimPlayerData& other)
    : ZuliRoleIdleAnimPlayerData(other.mSwitchMode, other.mSwitchProbability, other.mBasicAnimData,
                                 other.mSpecialAnimDatas, other.mBasicToSpecialAnimData,
                                 other.mSpecialToBasicAnimData) {}

void ZuliRoleIdleAnimPlayerData::Reset() {
  mNotPlayedAnimDatas = mSpecialAnimDatas;
  mStatus = PlayStatus::Non;
}

// A special that is asked for skips both the draw and the clip that leads from basic to special.
// If none is left, the normal rules below decide. With a probability of 0.8, a draw of 0.9 goes to
// the basic side and a draw of 0.5 to the special side.
ZuliRoleIdleAnim ZuliRoleIdleAnimPlayerData::NextAnimData(bool pIsSpecial) {
  if (pIsSpecial) {
    if (auto special = NextSpecialAnimData()) return Entering(PlayStatus::Special, special);
  }
  const float p = mSwitchProbability;
  switch (mStatus) {
    case PlayStatus::Non:
      return RandomFloat(0, 1) > p ? TowardBasic() : Special();
    case PlayStatus::Basic:
      if (RandomFloat(0, 1) > p && mBasicAnimData) return mBasicAnimData;
      if (mBasicToSpecialAnimData) return Entering(PlayStatus::BasicToSpecial, mBasicToSpecialAnimData);
      return Special();
    case PlayStatus::BasicToSpecial:
      return Special();
    case PlayStatus::Special:
      // After a special the set heads back to basic without a draw, unless the probability is 1 or
      // more; then special follows special.
      return p >= 1 ? Special() : TowardBasic();
    case PlayStatus::SpecialToBasic:
      return BasicOrSpecial();
  }
  return Special();
}

ZuliRoleIdleAnim ZuliRoleIdleAnimPlayerData::TowardBasic() {
  if (mSpecialToBasicAnimData) return Entering(PlayStatus::SpecialToBasic, mSpecialToBasicAnimData);
  return BasicOrSpecial();
}

ZuliRoleIdleAnim ZuliRoleIdleAnimPlayerData::BasicOrSpecial() {
  if (mBasicAnimData) return Entering(PlayStatus::Basic, mBasicAnimData);
  return Special();
}

// With a drained pool in a Once mode, or an empty list, this gives null even when the set has a
// basic clip. The caller takes that null as the end of the set.
ZuliRoleIdleAnim ZuliRoleIdleAnimPlayerData::Special() {
  auto special = NextSpecialAnimData();
  mStatus = special ? PlayStatus::Special : PlayStatus::Non;
  return special;
}

ZuliRoleIdleAnim ZuliRoleIdleAnimPlayerData::Entering(PlayStatus status, const ZuliRoleIdleAnim& clip) {
  mStatus = status;
  return clip;
}

ZuliRoleIdleAnim ZuliRoleIdleAnimPlayerData::NextSpecialAnimData() {
  if (mSpecialAnimDatas.empty()) return nullptr;
  switch (mSwitchMode) {
    case AnimSwitchMode::SpecialRandomDifferently:
      return TakeFromPool(true, true);
    case AnimSwitchMode::SpecialRandomDifferentlyOnce:
      return TakeFromPool(true, false);
    case AnimSwitchMode::SpecialOneByOne:
      return TakeFromPool(false, true);
    case AnimSwitchMode::SpecialOneByOneOnce:
      return TakeFromPool(false, false);
    default:
      return RandomPick(mSpecialAnimDatas);
  }
}

// The refill waits until a clip is wanted from an empty pool, so the pool stays empty between two
// passes. With specials A, B and C in order, the calls give A, B, C and then A again, or null on
// the fourth call without refill. At random, a new pass may open with the clip that closed the
// last one.
ZuliRoleIdleAnim ZuliRoleIdleAnimPlayerData::TakeFromPool(bool atRandom, bool refill) {
  if (mNotPlayedAnimDatas.empty() && refill) mNotPlayedAnimDatas = mSpecialAnimDatas;
  if (mNotPlayedAnimDatas.empty()) return nullptr;
  const int index = atRandom ? RandomInt(0, static_cast<int>(mNotPlayedAnimDatas.size())) : 0;
  auto taken = mNotPlayedAnimDatas[index];
  mNotPlayedAnimDatas.erase(mNotPlayedAnimDatas.begin() + index);
  return taken;
}

}  // namespace glimmora
