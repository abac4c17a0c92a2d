#pragma once

#include "ZuliCommon/GlobalCommon/ZuliUISpriteButton.h"
#include "ZuliCommon/GlobalCommon/ZuliUISwitchSpriteButton.h"
#include "ZuliCommon/SceneManagement/ZuliSceneManagerBase.h"
#include "game/shell/GameSceneId.h"

namespace glimmora {

class GameMainController;
class GameUISpriteIDButton;
class GameUISwitchSpriteIDButton;
class IGameUIButtonIdentifier;
class ZuliRoleIdleAnimAudioData;

// The base of every game scene: its link to the main controller, its identifier, the doors through which its buttons
// reach it, the common buttons (home, map, music), its timed analytics event and its short sounds.
//
// A scene wires its buttons in `InitUI`, after the base has built the UI root, and unwires them in `CleanUI`, before
// the base destroys it. It handles its own button identifiers and passes the others to this base.
class GameSceneManagerBase : public ZuliSceneManagerBase {
 public:
  using SpriteButton = ZuliCommon::GlobalCommon::ZuliUIWidget<ZuliCommon::GlobalCommon::ZuliUISpriteButtonData>;
  using SwitchButton = ZuliCommon::GlobalCommon::ZuliUIWidget<ZuliCommon::GlobalCommon::ZuliUISwitchSpriteButtonData>;

  void SetMainController(IZuliSceneManagerController* controller) override;
  GameSceneId SceneId() const { return mSceneId; }
  void SetSceneId(GameSceneId id) { mSceneId = id; }

  // The scene acts on the key only while it plays.
  bool ProcessBackEvent() override { return false; }

  // Every click sound of the scene's UI; the music switch also shows the music's state.
  void SwitchSceneSound(bool pEnabled) override;

  // Plays a short sound on the scene's own audio source; silent while music is off.
  void PlayAudio(const ZuliRoleIdleAnimAudioData* entry);
  void StopAudio(const ZuliRoleIdleAnimAudioData* entry);

  // The entry points of the scene's buttons.
  virtual bool AllowUITouch() { return true; }
  virtual void OnSpriteButtonClicked(SpriteButton& button);
  virtual void OnSpriteButtonPressed(SpriteButton& button, bool pIsDown);
  virtual void OnSwitchSpriteButtonClicked(SwitchButton& button);
  virtual void OnSwitchSpriteButtonPressed(SwitchButton& button, bool pIsDown);

 protected:
  void PlayStart() override;
  void PlayEnd() override;
  bool AllowSceneTouch() override { return ZuliSceneManagerBase::AllowSceneTouch(); }
  // Home, map and music; answers whether the button was one of those.
  virtual bool ProcessButtonClick(const IGameUIButtonIdentifier& button);

  // Asks the main controller for a clean-up run, which outlives this scene.
  void RequestCleanAssets();
  // Names the next scene and ends play; nothing once play has ended. Before play has started, the scene leaves right
  // after its entry. Every way out of a scene goes through here.
  void LeaveFor(GameSceneId next);

  // Subscribes the button's click and press to this scene, or unsubscribes them.
  void WireButton(GameUISpriteIDButton& button, bool wire);
  void WireButton(GameUISwitchSpriteIDButton& button, bool wire);
  // The same for every button under the scene's UI root, hidden ones included.
  void WireSceneButtons(bool wire);
  // The analytics name of the scene; empty for none.
  std::string AnalyticsName() const;

  GameMainController* mGameMainController = nullptr;
  std::string mSceneName;

 private:
  GameSceneId mSceneId = GameSceneId::Non;
};

// Keeps one manager of a kind while its scene runs: a second one destroys itself. Answers whether `manager` is the
// one that is kept.
template <class Manager>
bool KeepOnlyOne(Ref<Manager>& registered, Manager* manager) {
  if (registered && registered.Get() != manager) {
    Destroy(Ref<Component>(manager));
    return false;
  }
  registered = manager;
  return true;
}

}  // namespace glimmora
