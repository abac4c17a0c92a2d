/*
 * Runs the title scene: it dresses the screen with a background and wired buttons, starts the
 * music, and turns clicks into a move to the map or a call to the plugin manager. InitUI leaves
 * the start button hidden, PlayStart reveals it and opens the scene to touches, and PlayEnd and
 * CleanUI undo that on the way out. mPlayStatus ties these steps together: touches and the quit
 * prompt need it to be Play, and the parental gate takes it away while it waits for an answer.
 */
#include "game/shell/GameMainSceneManager.h"

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureWidget.h"
#include "game/services/GamePluginManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameUISpriteIDButton.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressController;
using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;
using ZuliCommon::GlobalCommon::ZuliUITransitionPlayer;

namespace {

constexpr Vec2 kBackgroundSize{1366, 768};

}  // namespace

// The search stops at the first active object named "BackGround", even if that one has no
// TextureWidget. With no widget or no texture, whatever was on screen stays as it was.
void ShowSceneBackground(const Ref<Transform>& uiRoot, const std::string& resourceName) {
  if (!uiRoot) return;
  Ref<TextureWidget> widget;
  for (SceneObject* object : uiRoot->Object().Subtree(Among::Active)) {
    if (object->Name() == "BackGround") {
      widget = object->GetComponent<TextureWidget>();
      break;
    }
  }
  auto texture = ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(resourceName);
  if (!widget || !texture) return;
  widget->SetMainTexture(std::move(texture));
  widget->SetUvRect({0, 0, 1, 1});
  // The size is fixed, so a texture picked for another device class still fills the same area.
  widget->SetSize(kBackgroundSize);
}

// Moves the object rather than resizing it: the factor multiplies the local x position. Calls
// compound, so x = 100 with factor 0.5 gives 50, and a second call gives 25.
void ScaleLocalX(Transform& transform, float factor) {
  Vec3 position = transform.LocalPosition();
  position.x *= factor;
  transform.SetLocalPosition(position);
}

void GameMainSceneManager::Describe(Fields& fields) {
  GameSceneManagerBase::Describe(fields);
  fields.Add("backgroundResourceName", backgroundResourceName);
  fields.Add("startAudio", startAudio);
}

void GameMainSceneManager::InitSceneElementTypes() {
  GameSceneManagerBase::InitSceneElementTypes();
  mOwnedSceneElementTypes |= SceneElementType::UI;
}

void GameMainSceneManager::InitUI() {
  GameSceneManagerBase::InitUI();
  if (!mUiRootTrans) return;
  ShowSceneBackground(mUiRootTrans, backgroundResourceName);
  const auto gate = GamePluginManager::ShareManager();

  mMusicButton = mUiRootTrans->Object().GetComponentInChildren<GameUISwitchSpriteIDButton>();
  if (mMusicButton) {
    WireButton(*mMusicButton, true);
    // This button moves only when the parental gate is enabled, unlike the buttons in the loop
    // below, which move in either case.
    if (gate->IsParentalGateEnabled()) ScaleLocalX(mMusicButton->Trans(), kButtonShift);
  }
  for (const auto& button : mUiRootTrans->Object().GetComponentsInChildren<GameUISpriteIDButton>()) {
    switch (button->ButtonId()) {
      case GameButtonId::Common_Music:
      case GameButtonId::Main_Contest:
        ScaleLocalX(button->Trans(), kButtonShift);
        break;
      case GameButtonId::Main_MoreGame:
      case GameButtonId::Main_Facebook:
        button->Object().SetActive(false);
        // Goes on to the next button, so a hidden one is never wired.
        continue;
      case GameButtonId::Main_Start:
        mStartButtonTransPlayer = button->GetComponent<ZuliUITransitionPlayer>();
        // Hidden until PlayStart, but still wired below, because the case ends in break and not in
        // continue.
        if (mStartButtonTransPlayer) mStartButtonTransPlayer->Object().SetActive(false);
        break;
      default:
        break;
    }
    WireButton(*button, true);
  }

  // The heroine is not on the title.
  if (const auto dresser = ZuliDressController::SharedController()) dresser->StopCharacterIdleAnimation(true);
  if (mGameMainController) {
    if (const auto characters = mGameMainController->SceneCharacterRootTrans()) characters->Object().SetActive(false);
  }
}

void GameMainSceneManager::CleanUI() {
  if (mUiRootTrans) {
    if (mMusicButton) WireButton(*mMusicButton, false);
    // Among::All also reaches inactive buttons, such as those InitUI hid. WireButton therefore
    // gets false even for buttons that were never wired.
    for (const auto& button : mUiRootTrans->Object().GetComponentsInChildren<GameUISpriteIDButton>(Among::All)) {
      WireButton(*button, false);
    }
  }
  GameSceneManagerBase::CleanUI();
}

void GameMainSceneManager::PlayStart() {
  GameSceneManagerBase::PlayStart();
  // Until this line runs, AllowUITouch refuses touches and the back key cannot bring up the quit
  // prompt.
  mPlayStatus = PlayStatus::Play;
  if (mGameMainController) {
    mGameMainController->PlayBgMusic(GameData::SharedData().BgMusicResourceName(GameBgMusicType::MainAndMiniGame),
                                     true);
    mGameMainController->ShowOrHideAppShelf(true);
  }
  if (mStartButtonTransPlayer) {
    mStartButtonTransPlayer->Object().SetActive(true);
    mStartButtonTransPlayer->Appear();
  }
}

void GameMainSceneManager::PlayEnd() {
  // A repeated call stops here, so the start sound and the base class's ending do not run twice.
  if (HasEndedPlay()) return;
  mPlayStatus = PlayStatus::None;
  if (mGameMainController) mGameMainController->ShowOrHideAppShelf(false);
  const auto source = GetComponent<AudioSource>();
  if (ZuliGlobalDefs::Settings_MusicIsOn() && startAudio && source) source->PlayOneShot(startAudio);
  GameSceneManagerBase::PlayEnd();
}

bool GameMainSceneManager::AllowUITouch() {
  return mPlayStatus == PlayStatus::Play && GameSceneManagerBase::AllowUITouch();
}

// The base class gets the event first. While the gate is being answered the status is not Play, so
// an event the base leaves alone is reported as unhandled.
bool GameMainSceneManager::ProcessBackEvent() {
  if (GameSceneManagerBase::ProcessBackEvent()) return true;
  if (mPlayStatus != PlayStatus::Play) return false;
  if (mGameMainController) mGameMainController->WantEndGame();
  return true;
}

bool GameMainSceneManager::ProcessButtonClick(const IGameUIButtonIdentifier& button) {
  const auto plugins = GamePluginManager::ShareManager();
  switch (button.ButtonId()) {
    case GameButtonId::Main_Start:
      LeaveFor(GameSceneId::Map);
      return true;
    case GameButtonId::Main_ForParents:
      // The lambda holds its own copy of plugins, since the routine may call it long after this
      // method has returned.
      StartRoutine(VerifyParentalGateAndProcessAction([plugins] { plugins->ShowForParents(); }));
      return true;
    case GameButtonId::Main_Contest:
      plugins->WebViewShowContest();
      return true;
    case GameButtonId::Main_MoreGame:
      StartRoutine(VerifyParentalGateAndProcessAction([plugins] { plugins->WebViewShowMoreGames(); }));
      return true;
    case GameButtonId::Main_Facebook:
      StartRoutine(VerifyParentalGateAndProcessAction([plugins] { plugins->WebViewShowFacebook(); }));
      return true;
    case GameButtonId::Main_TermsOfUse:
      StartRoutine(VerifyParentalGateAndProcessAction([plugins] { plugins->ShowTermsOfUse(); }));
      return true;
    default:
      return GameSceneManagerBase::ProcessButtonClick(button);
  }
}

// Holds the status at VerifyParentalGate while waiting, which blocks further touches, and returns
// it to Play whether or not the gate was passed. An empty action leaves before the status changes.
Routine GameMainSceneManager::VerifyParentalGateAndProcessAction(std::function<void()> action) {
  if (!action) co_return;
  mPlayStatus = PlayStatus::VerifyParentalGate;
  // Starts false, so a gate that ends without writing an answer counts as not passed.
  const auto passed = std::make_shared<bool>(false);
  Routine gate = GamePluginManager::ShareManager()->PassParentalGate(passed);
  co_await gate;
  if (*passed) action();
  mPlayStatus = PlayStatus::Play;
}

}  // namespace glimmora
