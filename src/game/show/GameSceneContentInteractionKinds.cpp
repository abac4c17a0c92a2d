/*
 * Four kinds of scene interaction built on one base class: a gate that leads to the award scene, a
 * tune that takes over the background music, a clip played on a role, and an object that appears
 * for a limited time. The gate acts as soon as its area is entered and its coroutine only waits a
 * frame, while the other three do their work inside ProcessInteraction. The tune keeps one music
 * entry, shared by its methods, to recognise its own playback. The clip switches other components
 * off while it runs and must reach its last lines to switch them on again.
 */
#include "game/show/GameSceneContentInteractionKinds.h"

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/core/Random.h"
#include "engine/physics/NavigationAgent.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/show/GameRedCarpetSceneManger.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

// The gate

void GameSceneContentInteractionToNewScene::OnStart() {
  mGameRedCarpetController = GameRedCarpetSceneManger::SharedRedCarpetSceneController();
}

void GameSceneContentInteractionToNewScene::OnTriggerAreaEnter() {
  // Once play has ended the gate stays shut.
  if (mGameRedCarpetController && mGameRedCarpetController->IsPlaying()) mGameRedCarpetController->GoToAwardScene();
  mIsInTriggerArea = true;
}

Routine GameSceneContentInteractionToNewScene::ProcessInteraction() { co_await NextFrame(); }

// A tune

void GameSceneContentInteractionPlayAudio::Describe(Fields& fields) {
  GameSceneContentInteraction::Describe(fields);
  fields.Add("gameAudioClipResourceName", gameAudioClipResourceName);
}

Routine GameSceneContentInteractionPlayAudio::ProcessInteraction() {
  const auto controller = GameMainController::SharedController();
  if (gameAudioClipResourceName.empty() || !controller) co_return;
  // A new entry for each run, so that the pointer comparison in ResumeMapMusic tells this run's
  // tune from another one with the same resource name.
  mEntry = std::make_shared<const GameBgMusicContentInfo>(gameAudioClipResourceName);
  controller->PlayBgMusic(mEntry, false);
  // The wait for the tune's end runs as a routine of its own, so this interaction finishes while
  // the tune still plays.
  StartRoutine(ResumeMapMusic(mEntry));
}

// Static and given its entry by value: it reads no member, and its own copy keeps the entry alive
// when a later run replaces mEntry.
Routine GameSceneContentInteractionPlayAudio::ResumeMapMusic(std::shared_ptr<const GameBgMusicContentInfo> entry) {
  auto controller = GameMainController::SharedController();
  while (controller && controller->BgMusicIsPlaying(entry.get())) co_await NextFrame();
  // The tune is over, by itself or through OnTriggerAreaExit. If the controller now names another
  // entry, other music has taken over and must not be replaced by the map's.
  if (controller && controller->BgMusicName() == entry) {
    controller->PlayBgMusic(GameData::SharedData().BgMusicResourceName(GameBgMusicType::MapAndHome), true);
  }
}

void GameSceneContentInteractionPlayAudio::OnTriggerAreaExit() {
  const auto controller = GameMainController::SharedController();
  // Stops only this interaction's own tune. The map's music needs no call here, as ResumeMapMusic
  // is still polling and starts it once it sees the tune stopped.
  if (controller && mEntry && controller->BgMusicIsPlaying(mEntry.get())) controller->StopBgMusic();
  mIsInTriggerArea = false;
}

// A role's clip

void GameSceneContentInteractionPlayRoleAnimation::Describe(Fields& fields) {
  GameSceneContentInteraction::Describe(fields);
  fields.Add("roleAnim", roleAnim);
  fields.Add("roleAnimName", roleAnimName);
  fields.Add("playWithMainCharacter", playWithMainCharacter);
  fields.Add("mainCharacterAnim", mainCharacterAnim);
  fields.Add("mainCharacterAnimName", mainCharacterAnimName);
  fields.Add("animAudioClip", animAudioClip);
}

Routine GameSceneContentInteractionPlayRoleAnimation::ProcessInteraction() {
  // Leaves before anything has been switched off, so there is nothing to put back.
  if (!roleAnim || !roleAnim->HasClip(roleAnimName)) co_return;
  const bool withMain = playWithMainCharacter && mainCharacterAnim;
  Ref<NavigationAgent> agent;
  std::vector<Ref<ZuliRoleIdleAnimationPlayer>> stopped;
  // Silences a role's idle player and remembers it, so that the end of the routine wakes exactly
  // the players that were put to sleep here.
  const auto stop = [&stopped](const Ref<ZuliRoleIdleAnimationPlayer>& player) {
    if (!player) return;
    player->StopAnimation();
    player->SetEnabled(false);
    stopped.push_back(player);
  };
  if (withMain) {
    agent = ZuliGlobalDefs::FindInParents<NavigationAgent>(Ref<SceneObject>(&mainCharacterAnim->Object()));
    // Off while the character is placed by hand and its clip plays; it comes back on after the
    // loop.
    if (agent) agent->SetEnabled(false);
    stop(mainCharacterAnim->GetComponent<ZuliRoleIdleAnimationPlayer>());
  }
  stop(roleAnim->GetComponent<ZuliRoleIdleAnimationPlayer>());
  if (withMain && targetTrans) {
    Vec3 at = TargetTriggerPosition();
    at.y += targetTrans->Position().y;
    targetTrans->SetPosition(at);
    Vec3 euler = Trans().Euler();
    // The target faces the opposite way to this object. A yaw of 30 becomes 210; a yaw of 270
    // becomes 450, which is why the sum is wrapped.
    euler.y = ZuliGlobalDefs::WrapAngle(euler.y + 180);
    targetTrans->SetEuler(euler);
    mainCharacterAnim->Play(mainCharacterAnimName);
  }
  roleAnim->Play(roleAnimName);
  const auto audio = GetComponent<AudioSource>();
  const auto controller = GameMainController::SharedController();
  if (controller && controller->MusicIsOn() && audio && animAudioClip) {
    audio->SetLoop(false);
    audio->SetClip(animAudioClip);
    audio->Play();
  }
  // True until the longer of the two clips has ended. Both references are tested on each call
  // because the wait spans many frames.
  const auto playing = [&] {
    return roleAnim && (roleAnim->IsPlaying(roleAnimName) ||
                        (withMain && mainCharacterAnim && mainCharacterAnim->IsPlaying(mainCharacterAnimName)));
  };
  while (playing()) {
    if (TakeInterruption()) {
      if (withMain && mainCharacterAnim) mainCharacterAnim->Stop(mainCharacterAnimName);
      roleAnim->Stop(roleAnimName);
      if (audio && audio->IsPlaying()) audio->Stop();
      // Leaves the loop and not the routine, since the agent and the idle players must be restored
      // after an interruption too.
      break;
    }
    co_await NextFrame();
  }
  if (agent) agent->SetEnabled(true);
  for (const auto& player : stopped) {
    if (!player) continue;
    player->SetEnabled(true);
    player->SwitchAnimation(true);
  }
}

// A passing object

void GameSceneContentInteractionInstantiateObject::Describe(Fields& fields) {
  GameSceneContentInteraction::Describe(fields);
  fields.Add("objectResNames", objectResNames);
  fields.Add("objectDuration", objectDuration);
}

Routine GameSceneContentInteractionInstantiateObject::ProcessInteraction() {
  if (objectResNames.empty()) co_return;
  const auto shown = Instantiate(Resources().Find<Template>(RandomPick(objectResNames)));
  if (!shown) co_return;
  if (triggerArea) shown->Trans().SetParent(Ref<Transform>(&triggerArea->Trans()), Keep::LocalPlace);
  // The delay goes along with the request, so the routine ends here without waiting out the
  // object's time, five seconds by default.
  Destroy(shown, objectDuration);
}

}  // namespace glimmora
