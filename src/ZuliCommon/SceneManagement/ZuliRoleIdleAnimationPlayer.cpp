/*
 * Watches the current clip each frame and, once no part plays it any more, asks the current set
 * for the next one, moving on to the waiting sets when a set gives null. A clip is played by name
 * on the animated parts found below the object, along with its sound and with props hung on bones
 * that are looked up by name. `mAnimTargets` and `mCurrAnimData` must both be set before anything
 * can play, stop or count as playing.
 */
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/ScopeExit.h"

namespace glimmora {

void ZuliRoleIdleAnimationPlayer::UpdateAnimationTargets() {
  Targets targets;
  for (const auto& anim : GetComponentsInChildren<Animation>(Among::All)) {
    if (!anim->HasClips()) continue;
    const std::string& name = anim->Object().Name();
    // Parts are keyed by object name, so the first one found keeps the name and later ones are not
    // driven.
    if (targets.contains(name)) {
      LogWarning("ZuliRoleIdleAnimationPlayer->UpdateAnimationTargets: a second animated part named {}", name);
      continue;
    }
    ZuliRoleIdleAnimTarget target{anim, {}};
    for (SceneObject* object : anim->Object().Subtree(Among::All)) {
      // Names may repeat under one part, so a bone name leads to a list of transforms.
      target.TargetTransforms[object->Name()].emplace_back(&object->Trans());
    }
    targets.emplace(name, std::move(target));
  }
  mAnimTargets = std::move(targets);
}

void ZuliRoleIdleAnimationPlayer::UpdateAnimationDatas(const PlayerData& pAnimPlayerData, bool pUpdateImmediately,
                                                       bool pIsSpecial) {
  if (!pAnimPlayerData) return;
  // A set that has to wait loses its `pIsSpecial`; the switch that later reaches it brings its
  // own.
  if (!pUpdateImmediately && mCurrAnimPlayerData) {
    mAnimPlayerDatas.push_back(pAnimPlayerData);
    return;
  }
  // Has to come before the new set starts, because stopping reads the clip name and sound from
  // `mCurrAnimData`.
  StopAnimation();
  mAnimPlayerDatas.clear();
  mCurrAnimPlayerData = pAnimPlayerData;
  SwitchAnimation(pIsSpecial);
}

void ZuliRoleIdleAnimationPlayer::SwitchAnimation(bool pIsSpecial) {
  // Goes through the waiting sets until one yields a clip. When the queue runs out, both the set
  // and the clip are null, so `OnFrame` does nothing until a new set is handed in.
  while (mCurrAnimPlayerData) {
    mCurrAnimData = mCurrAnimPlayerData->NextAnimData(pIsSpecial);
    if (mCurrAnimData) {
      PlayAnimation();
      return;
    }
    if (mAnimPlayerDatas.empty()) {
      mCurrAnimPlayerData = nullptr;
    } else {
      mCurrAnimPlayerData = mAnimPlayerDatas.front();
      mAnimPlayerDatas.pop_front();
    }
  }
}

void ZuliRoleIdleAnimationPlayer::StopAnimation() {
  if (!CanPlayAnimation()) return;
  for (const auto& [name, target] : *mAnimTargets) {
    if (target.TargetAnim) target.TargetAnim->Stop(mCurrAnimData->AnimName());
  }
  if (const auto& audio = mCurrAnimData->AnimAudioData()) audio->StopOn(Object());
  RemoveProps(true);
}

// The clip may differ in length from part to part; its turn lasts until the last part has
// finished.
bool ZuliRoleIdleAnimationPlayer::AnimationIsPlaying() const {
  if (!CanPlayAnimation()) return false;
  for (const auto& [name, target] : *mAnimTargets) {
    if (target.TargetAnim && target.TargetAnim->IsPlaying(mCurrAnimData->AnimName())) return true;
  }
  return false;
}

void ZuliRoleIdleAnimationPlayer::OnStart() {
  if (!mAnimTargets) UpdateAnimationTargets();
}

void ZuliRoleIdleAnimationPlayer::OnFrame() {
  if (!CanPlayAnimation() || AnimationIsPlaying()) return;
  // The finished clip's props must go before the switch, since `AttachProps` clears the list
  // without destroying what is in it.
  RemoveProps(false);
  SwitchAnimation(false);
}

void ZuliRoleIdleAnimationPlayer::OnDestroy() { RemoveProps(true); }

void ZuliRoleIdleAnimationPlayer::PlayAnimation() {
  if (!CanPlayAnimation()) return;
  // Hold the clip: playing it may hand the player a new one.
  const ZuliRoleIdleAnim clip = mCurrAnimData;
  PlayClip(clip->AnimName());
  if (const auto& audio = clip->AnimAudioData()) audio->PlayOn(Object());
  if (!clip->AppendContents().empty()) AttachProps(clip->AppendContents());
}

// Parts that lack the clip are hidden while it plays.
void ZuliRoleIdleAnimationPlayer::PlayClip(const std::string& name) {
  if (name.empty()) return;
  for (const auto& [partName, target] : *mAnimTargets) {
    const auto& anim = target.TargetAnim;
    if (!anim) continue;
    const bool hasClip = anim->HasClip(name);
    // A part hidden by an earlier clip is shown again here, before it is told to play.
    anim->Object().SetActive(hasClip);
    if (hasClip) anim->Play(name);
  }
}

void ZuliRoleIdleAnimationPlayer::AttachProps(const std::vector<ZuliRoleIdleAnimAppendContentData>& contents) {
  mAppendedObjects.clear();
  for (const auto& content : contents) {
    const auto prop = Resources().Find<Template>(content.ResourceName());
    if (!prop) return;
    for (const auto& [partName, bones] : content.AppendTargets()) {
      const auto target = mAnimTargets->find(partName);
      if (target == mAnimTargets->end()) continue;
      // Each transform that bears the bone's name gets its own instance: two bone names, one of
      // them borne by two transforms, make three props. Unknown parts and bones are passed over.
      for (const auto& bone : bones) {
        const auto holders = target->second.TargetTransforms.find(bone);
        if (holders == target->second.TargetTransforms.end()) continue;
        for (const auto& holder : holders->second) {
          if (auto instance = Instantiate(prop, holder)) mAppendedObjects.push_back(std::move(instance));
        }
      }
    }
  }
}

void ZuliRoleIdleAnimationPlayer::RemoveProps(bool immediately) {
  for (const auto& prop : std::exchange(mAppendedObjects, {})) {
    if (!prop) continue;
    // An inactive prop has nothing in view to fade out, so it goes at once as well.
    if (immediately || !prop->IsActiveInHierarchy()) {
      DestroyNow(prop);
    } else {
      StartRoutine(FadeOut(prop));
    }
  }
}

// Lets the prop's particles die out where it stands, then removes it. It goes too when the player does.
Routine ZuliRoleIdleAnimationPlayer::FadeOut(Ref<SceneObject> prop) {
  if (!prop) co_return;
  // Runs however the routine ends, also when it is dropped halfway, so the prop does not stay
  // behind in the scene.
  const ScopeExit removed([prop] { Destroy(prop); });
  // Off the bone, the prop is no longer moved or hidden along with the part when the next clip
  // starts.
  prop->Trans().SetParent(nullptr, Keep::WorldPlace);
  const auto systems = prop->GetComponentsInChildren<ParticleSystem>(Among::All);
  // A looping system could stay alive for ever, and the wait below would not end.
  for (const auto& system : systems) system->SetLooping(false);
  co_await EndOfFrame();
  const auto anyAlive = [&] {
    // A system may be destroyed during the wait, so its reference is tested before each use.
    return std::ranges::any_of(systems, [](const auto& system) { return system && system->IsAlive(); });
  };
  while (prop && anyAlive()) co_await EndOfFrame();
}

}  // namespace glimmora
