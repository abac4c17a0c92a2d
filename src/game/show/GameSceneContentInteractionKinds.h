#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/show/GameSceneContentInteraction.h"

namespace glimmora {

class Animation;
class GameBgMusicContentInfo;
class GameRedCarpetSceneManger;
class Sound;

// The gate of the award contest: the heroine walks in and the contest begins.
class GameSceneContentInteractionToNewScene final : public GameSceneContentInteraction {
 public:
  void OnTriggerAreaEnter() override;

 protected:
  void OnStart() override;
  Routine ProcessInteraction() override;

 private:
  Ref<GameRedCarpetSceneManger> mGameRedCarpetController;
};

// Plays a tune once while the target is near, then the map's music again.
class GameSceneContentInteractionPlayAudio final : public GameSceneContentInteraction {
 public:
  void OnTriggerAreaEnter() override {}
  void OnTriggerAreaExit() override;
  void Describe(Fields& fields) override;

  std::string gameAudioClipResourceName;

 protected:
  Routine ProcessInteraction() override;

 private:
  static Routine ResumeMapMusic(std::shared_ptr<const GameBgMusicContentInfo> entry);
  std::shared_ptr<const GameBgMusicContentInfo> mEntry;
};

// Plays a clip on a role, and with the main character beside it, until the clips end or it is interrupted.
class GameSceneContentInteractionPlayRoleAnimation final : public GameSceneContentInteraction {
 public:
  void OnTriggerAreaEnter() override {}
  void Describe(Fields& fields) override;

  Ref<Animation> roleAnim;
  std::string roleAnimName;
  bool playWithMainCharacter = false;
  Ref<Animation> mainCharacterAnim;
  std::string mainCharacterAnimName;
  std::shared_ptr<Sound> animAudioClip;

 protected:
  Routine ProcessInteraction() override;
};

// Puts one of a few objects in the area for a while.
class GameSceneContentInteractionInstantiateObject final : public GameSceneContentInteraction {
 public:
  void OnTriggerAreaEnter() override {}
  void Describe(Fields& fields) override;

  std::vector<std::string> objectResNames;
  float objectDuration = 5;

 protected:
  Routine ProcessInteraction() override;
};

}  // namespace glimmora
