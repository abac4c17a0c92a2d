/*
 * Supplies what the game's scenes share: it turns widget events into button handling, times the
 * scene for analytics and carries out a change of scene. A click passes `AllowUITouch`, is matched
 * to its button identifier and reaches the virtual `ProcessButtonClick`, where a derived scene can
 * answer first and hand the rest down. `LeaveFor` names the next scene to the main controller
 * before play ends. The analytics event begins in `PlayStart` and ends in `PlayEnd`, under a name
 * looked up by scene id.
 */
#include "game/shell/GameSceneManagerBase.h"

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ClickSound.h"
#include "game/services/GamePluginManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameUISpriteIDButton.h"

namespace glimmora {

void GameSceneManagerBase::SetMainController(IZuliSceneManagerController* controller) {
  ZuliSceneManagerBase::SetMainController(controller);
  // Null for a controller of another kind; the common buttons, `LeaveFor` and the clean-up request
  // then do nothing.
  mGameMainController = dynamic_cast<GameMainController*>(controller);
}

std::string GameSceneManagerBase::AnalyticsName() const {
  const auto& names = GameData::SharedData().mSceneName;
  const auto found = names.find(mSceneId);
  return found == names.end() ? std::string() : found->second;
}

void GameSceneManagerBase::PlayStart() {
  ZuliSceneManagerBase::PlayStart();
  mSceneName = AnalyticsName();
  if (!mSceneName.empty()) GamePluginManager::ShareManager()->ActivitiesTimeCountNotWithPara(mSceneName);
}

void GameSceneManagerBase::PlayEnd() {
  if (HasEndedPlay()) return;
  // Before play the timed event has not begun: the end is kept for the entry, and ends it then.
  if (PutOffEndUntilEntered()) return;
  ZuliSceneManagerBase::PlayEnd();
  // Looked up again by scene id, so the id must not change during play, or the event would be
  // ended under another name than it began with.
  mSceneName = AnalyticsName();
  if (!mSceneName.empty()) GamePluginManager::ShareManager()->EndActivitiesTimeCountNotWithPara(mSceneName);
}

void GameSceneManagerBase::OnSpriteButtonClicked(SpriteButton& button) {
  if (!AllowUITouch()) return;
  // A widget that carries no identifier is dropped here, since no scene could tell what it stands
  // for.
  if (const auto* identified = dynamic_cast<const IGameUIButtonIdentifier*>(&button)) ProcessButtonClick(*identified);
}

void GameSceneManagerBase::OnSpriteButtonPressed(SpriteButton& button, bool pIsDown) {
  if (AllowUITouch()) button.SetPressed(pIsDown);
}

void GameSceneManagerBase::OnSwitchSpriteButtonClicked(SwitchButton& button) {
  if (!AllowUITouch()) return;
  if (const auto* identified = dynamic_cast<const IGameUIButtonIdentifier*>(&button)) ProcessButtonClick(*identified);
}

void GameSceneManagerBase::OnSwitchSpriteButtonPressed(SwitchButton& button, bool pIsDown) {
  if (AllowUITouch()) button.SetPressed(pIsDown);
}

bool GameSceneManagerBase::ProcessButtonClick(const IGameUIButtonIdentifier& button) {
  if (!mGameMainController) return false;
  switch (button.ButtonId()) {
    case GameButtonId::Common_Home:
      LeaveFor(GameSceneId::Main);
      return true;
    case GameButtonId::Common_Map:
      LeaveFor(GameSceneId::Map);
      return true;
    case GameButtonId::Common_Music:
      // Changes only the controller's setting; the switch's own look is set in `SwitchSceneSound`.
      mGameMainController->SetMusicIsOn(!mGameMainController->MusicIsOn());
      return true;
    default:
      return false;
  }
}

void GameSceneManagerBase::RequestCleanAssets() {
  if (mGameMainController) mGameMainController->RequestCleanAssets();
}

void GameSceneManagerBase::LeaveFor(GameSceneId next) {
  // Once play has ended a switch is under way, and its target is no longer this scene's to change.
  if (HasEndedPlay() || !mGameMainController) return;
  // The target is named first, so it is known by the time play ends. The put-off is then asked for
  // ahead of the virtual `PlayEnd`, because an override such as the map's clears its status before
  // it reaches the base's own check.
  mGameMainController->WillSwitchNextScene(next);
  // Before play the scene has set nothing up that its own end would undo: it leaves as soon as it has entered.
  if (!PutOffEndUntilEntered()) PlayEnd();
}

// Both branches must name the same methods, since a removal has to match its subscription. The
// methods are virtual, so a scene's override is reached through the same subscription.
void GameSceneManagerBase::WireButton(GameUISpriteIDButton& button, bool wire) {
  if (wire) {
    button.onWidgetClicked.Add(this, &GameSceneManagerBase::OnSpriteButtonClicked);
    button.onWidgetPressed.Add(this, &GameSceneManagerBase::OnSpriteButtonPressed);
  } else {
    button.onWidgetClicked.Remove(this, &GameSceneManagerBase::OnSpriteButtonClicked);
    button.onWidgetPressed.Remove(this, &GameSceneManagerBase::OnSpriteButtonPressed);
  }
}

void GameSceneManagerBase::WireButton(GameUISwitchSpriteIDButton& button, bool wire) {
  if (wire) {
    button.onWidgetClicked.Add(this, &GameSceneManagerBase::OnSwitchSpriteButtonClicked);
    button.onWidgetPressed.Add(this, &GameSceneManagerBase::OnSwitchSpriteButtonPressed);
  } else {
    button.onWidgetClicked.Remove(this, &GameSceneManagerBase::OnSwitchSpriteButtonClicked);
    button.onWidgetPressed.Remove(this, &GameSceneManagerBase::OnSwitchSpriteButtonPressed);
  }
}

void GameSceneManagerBase::WireSceneButtons(bool wire) {
  if (!mUiRootTrans) return;
  auto& root = mUiRootTrans->Object();
  for (const auto& button : root.GetComponentsInChildren<GameUISpriteIDButton>(Among::All)) WireButton(*button, wire);
  for (const auto& button : root.GetComponentsInChildren<GameUISwitchSpriteIDButton>(Among::All)) {
    WireButton(*button, wire);
  }
}

void GameSceneManagerBase::SwitchSceneSound(bool pEnabled) {
  ZuliSceneManagerBase::SwitchSceneSound(pEnabled);
  if (!mUiRootTrans) return;
  for (const auto& button : mUiRootTrans->Object().GetComponentsInChildren<GameUISwitchSpriteIDButton>(Among::All)) {
    // Other switches keep their state; only the music switch mirrors `pEnabled`.
    if (button->ButtonId() != GameButtonId::Common_Music) continue;
    button->SetIsOn(pEnabled);
    // The switch clicks only while the music is off: turning it on is heard in the music.
    if (const auto click = button->GetComponent<ClickSound>()) click->SetEnabled(!pEnabled);
  }
}

void GameSceneManagerBase::PlayAudio(const ZuliRoleIdleAnimAudioData* entry) {
  if (!ZuliCommon::GlobalCommon::ZuliGlobalDefs::Settings_MusicIsOn()) return;
  // Done before the entry plays, so that the scene's object has a source by then.
  Object().GetOrAddComponent<AudioSource>();
  if (entry) entry->PlayOn(Object());
}

// Does not ask whether music is on, so a sound begun earlier can still be stopped after music is
// turned off.
void GameSceneManagerBase::StopAudio(const ZuliRoleIdleAnimAudioData* entry) {
  if (entry) entry->StopOn(Object());
}

}  // namespace glimmora
