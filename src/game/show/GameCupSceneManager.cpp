/*
 * Runs the award contest scene: it stages the heroine and two rivals, finds the contest's widgets,
 * draws the starting scores and routes taps and the back key. InitContent builds the stage and
 * starts the dressing routine, InitUI fills the widget references and scores, and CleanContent and
 * CleanUI undo them. Per-contestant arrays share one index, 0 for the heroine and 1 and 2 for the
 * rivals. The play status decides whether input is taken at all, and a separate flag guards the
 * board's two buttons against starting a second flow.
 */
#include "game/show/GameCupSceneManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/assets/Levels.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Facing.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/show/GameCupUiLookup.h"
#include "game/show/GameMusicSignController.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressController;

namespace {

// The world's single slot for the running manager, filled in SetMainController and emptied in
// Clean.
struct Registration {
  Ref<GameCupSceneManager> manager;
};

constexpr char kEmptyLevelName[] = "Empty";
constexpr char kTipKey[] = "haveUsedTip";
constexpr char kHeroineName[] = "Zuli";
constexpr char kBagCategory[] = "package";
// A rival's role in the flows names her by this root bone; the dressing engine knows her by the heroine's.
constexpr char kRivalRoleBoneName[] = "stooge";
constexpr float kRivalSpacing = 0.7f;
constexpr float kRivalOffset = 1.05f;
constexpr Vec3 kReplayPosition{150, -310, 0};
constexpr float kBeamHeight = 11;
constexpr float kBeamDepth = -0.32f;
constexpr float kBeamFadeSeconds = 0.2f;
constexpr float kPulseScale = 1.6f;
constexpr float kPulseSeconds = 0.15f;
constexpr std::array<Vec3, 3> kCrownPlaces{{{0, -90, 0}, {-300, -90, 0}, {300, -90, 0}}};

// Starting scores of the rivals, from..to inclusive.
constexpr int kRivalSceneMin = 20;
constexpr int kRivalSceneMax = 30;
constexpr int kRivalDressMin = 40;
constexpr int kRivalDressMax = 50;
constexpr float kHeroineDressMin = 30;
constexpr float kHeroineDressMax = 150;
constexpr float kHeroineStartMin = 30;
constexpr float kHeroineStartMax = 800;

// Adds one because RandomInt leaves out its upper bound, so 20 and 30 can both come up for a range
// of 20 to 30.
int RandomWhole(int from, int to) { return RandomInt(from, to + 1); }

// Ignores case but not length: a text that is merely the beginning of the other does not match.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

Ref<GameCupSceneManager> GameCupSceneManager::SharedCupSceneController() {
  return World::Current().Shared<Registration>().manager;
}

void GameCupSceneManager::Describe(Fields& fields) {
  GameSceneManagerBase::Describe(fields);
  fields.Add("cupLevelName", cupLevelName);
  fields.Add("rivalTemplate", rivalTemplate);
  fields.Add("mSignsMoveSpeed", mSignsMoveSpeed);
  fields.Add("mAwardReadyGoAudioResName", mAwardReadyGoAudioResName);
  fields.Add("mAwardTapSucceedAudioResName", mAwardTapSucceedAudioResName);
  fields.Add("mAwardRankAppearAudioResName", mAwardRankAppearAudioResName);
  fields.Add("mAwardStarAppearAudioResName", mAwardStarAppearAudioResName);
  fields.Add("mAwardFailedAudioResName", mAwardFailedAudioResName);
  fields.Add("mAwardWinAudioResName", mAwardWinAudioResName);
  fields.Add("mAwardWinCheerAudioResName", mAwardWinCheerAudioResName);
  fields.Add("mAwardScoreAddingAudioResName", mAwardScoreAddingAudioResName);
  fields.Add("mAwardScoreEndAudioResName", mAwardScoreEndAudioResName);
  fields.Add("mAwardTimeCutDownAudioResName", mAwardTimeCutDownAudioResName);
  fields.Add("mAwardTapScoreReduceAudioResName", mAwardTapScoreReduceAudioResName);
  fields.Add("mCharacterWinCheerAudioResName", mCharacterWinCheerAudioResName);
  fields.Add("mCharacterAwardKissAudionResName", mCharacterAwardKissAudionResName);
}

// Life cycle

void GameCupSceneManager::SetMainController(IZuliSceneManagerController* controller) {
  GameSceneManagerBase::SetMainController(controller);
  if (!mGameMainController) return;
  // When this manager is not the one kept, it stops here and its character and scene transforms
  // stay unset; InitContent then returns early for want of them.
  if (!KeepOnlyOne(World::Current().Shared<Registration>().manager, this)) return;
  mCharacterRootTrans = mGameMainController->SceneCharacterRootTrans();
  mCharacterTrans = mGameMainController->SceneCharacterTrans();
  mSceneRotTrans = mGameMainController->SceneRootTrans();
  if (mCharacterTrans) {
    mCharacterAnimPlayers[kPlayer] = mCharacterTrans->Object().GetOrAddComponent<ZuliRoleIdleAnimationPlayer>();
  }
}

void GameCupSceneManager::Init() {
  RequestCleanAssets();
  GameSceneManagerBase::Init();
  if (mGameMainController) mGameMainController->SetCopyDressStartPrepared(false);
  mData = &GameData::SharedData();
  LoadLevel(cupLevelName);
}

void GameCupSceneManager::Clean() {
  LoadLevel(kEmptyLevelName);
  GameSceneManagerBase::Clean();
  auto& registered = World::Current().Shared<Registration>().manager;
  // Empties the slot only if it still holds this manager, so cleaning a displaced one does not
  // unregister its successor.
  if (registered.Get() == this) registered = nullptr;
}

void GameCupSceneManager::InitSceneElementTypes() {
  GameSceneManagerBase::InitSceneElementTypes();
  mOwnedSceneElementTypes |= SceneElementType::UI | SceneElementType::Content;
}

void GameCupSceneManager::InitSceneGestureTypes() {
  GameSceneManagerBase::InitSceneGestureTypes();
  mValidGestureTypes |= ZuliGestureType::Tap | ZuliGestureType::Drag | ZuliGestureType::Pinch;
}

void GameCupSceneManager::RecordInitSceneInfos() {
  GameSceneManagerBase::RecordInitSceneInfos();
  mStartPose.Record(mMainCamera, mCharacterRootTrans);
}

void GameCupSceneManager::ResumeInitSceneInfos() {
  // Undoes the recording in reverse order: the contest's own pose first, then whatever the base
  // restores.
  mStartPose.Resume(mMainCamera, mCharacterRootTrans);
  GameSceneManagerBase::ResumeInitSceneInfos();
}

// Content

void GameCupSceneManager::InitContent() {
  GameSceneManagerBase::InitContent();
  if (!mCharacterRootTrans || !mCharacterTrans) return;
  mCharacterRootTrans->Object().SetActive(true);
  mCharacterRootTrans->ResetLocal();
  mCharacterTrans->ResetLocal();
  // Automatic turning and idle animation are switched off for the contest; CleanContent switches
  // both on again, so the two methods must be changed together.
  if (const auto yaw = mCharacterRootTrans->Object().GetComponent<AutoYaw>()) yaw->SetEnabled(false);
  if (mCharacterAnimPlayers[kPlayer]) mCharacterAnimPlayers[kPlayer]->SetEnabled(false);
  mCharacterTrans->Object().SetActive(false);

  dressController = ZuliDressController::SharedController();
  // The role list starts with the heroine and then takes the rivals that could be made. If a
  // template is missing or instantiation gives nothing, the list is shorter, whereas mRivals and
  // mCharacterAnimPlayers keep their fixed places by contestant.
  mAnimFlowRoles.clear();
  mAnimFlowRoles.emplace_back(Ref<SceneObject>(&mCharacterTrans->Object()), GameData::CharacterRootBoneName());
  for (int k = kFirstRival; k <= kSecondRival; ++k) {
    const auto rival = rivalTemplate ? Instantiate(rivalTemplate) : nullptr;
    if (!rival) continue;
    // Puts the rivals on either side of the centre: rival 1 at 1.05 - 0.7 = 0.35, rival 2 at 1.05
    // - 1.4 = -0.35.
    rival->Trans().SetPosition({kRivalOffset - kRivalSpacing * static_cast<float>(k), 0, 0});
    rival->Trans().SetRotation(kNoRotation);
    rival->SetName(fmt::format("stooge {}", k));
    mRivals[k - 1] = rival;
    mAnimFlowRoles.emplace_back(rival, kRivalRoleBoneName);
    mCharacterAnimPlayers[k] = rival->GetOrAddComponent<ZuliRoleIdleAnimationPlayer>();
  }

  mCameraMoveParent = FindObject("camera_001");
  mCameraFocus = FindObject("camera_002");
  mLightBeam = FindObject("CharacterLightBeam");
  SetCupActive(mLightBeam, false);
  mGameCupObj = FindObject("map_cup_001");
  if (mCameraMoveParent && mCameraFocus && mMainCamera) {
    mMainCamera->Trans().SetPosition(mCameraMoveParent->Trans().Position());
    mMainCamera->Trans().LookAt(mCameraFocus->Trans().Position());
  }
  // Started last, once the roles, the rivals and the stage objects have been looked up.
  StartRoutine(CharacterRandomDress());
}

void GameCupSceneManager::CleanContent() {
  // Set before anything is taken down, so that buttons and the back key are no longer handled by
  // the contest while its objects go away.
  mPlayStatus = PlayStatus::None;
  if (mGameMainController) {
    mGameMainController->PlayBgMusic(mData->BgMusicResourceName(GameBgMusicType::MapAndHome), true);
  }
  for (auto& rival : mRivals) {
    if (!rival) continue;
    // The dressing engine has to let go of the rival while her object still exists, hence before
    // DestroyNow.
    if (dressController) dressController->CleanDressCharacter(Ref<Transform>(&rival->Trans()));
    DestroyNow(rival);
    rival = nullptr;
  }
  if (mCharacterAnimPlayers[kPlayer]) mCharacterAnimPlayers[kPlayer]->SetEnabled(true);
  if (mCharacterRootTrans) {
    if (const auto yaw = mCharacterRootTrans->Object().GetComponent<AutoYaw>()) yaw->SetEnabled(true);
    mCharacterRootTrans->Object().SetActive(false);
  }
  if (mCharacterTrans) {
    mCharacterTrans->Object().SetActive(false);
    mCharacterTrans->ResetLocal();
  }
  CleanAssets();
  RequestCleanAssets();
  GameSceneManagerBase::CleanContent();
}

void GameCupSceneManager::CleanAssets() {
  // Labels draw from the shared glyph cache; the effects' particle texture is the one the contest owns.
  const std::shared_ptr<Texture> effectTexture = mLane.EffectTexture();
  // The texture reference above is taken before the lane destroys its effects. The texture itself
  // is unloaded near the end, when those effects no longer draw from it.
  mLane.DestroyAll();
  for (const auto& widget : mUITextures) {
    if (!widget || !widget->MainTexture()) continue;
    const auto texture = widget->MainTexture();
    // Each widget lets go of its texture before the unload, and the local reference keeps the
    // texture alive for the call. Widgets without a picture are skipped.
    widget->SetMainTexture(nullptr);
    Resources().Unload(texture.get());
  }
  for (const auto& label : mUILabels) {
    if (label) label->Object().SetActive(false);
  }
  mUITextures.clear();
  mUILabels.clear();
  mCharacterPlayScoreLabels = {};
  mCharacterNameSprites = {};
  mIntroRows.Forget();
  mBoard.Forget();
  mGameReadyObj = mGameGoUIObj = mScoreParentObj = mScoreParentBGObj = nullptr;
  mCameraMoveParent = mCameraFocus = mLightBeam = mGameCupObj = nullptr;
  mTryReplayObj = mFinalOkObj = nullptr;
  mGameVotingTimeObj = mTipsObj = mAwardsObj = nullptr;
  mAddCrownParticle = nullptr;
  mWinnerSpriteTrans = nullptr;
  mGameTimeSlider = nullptr;
  if (effectTexture) Resources().Unload(effectTexture.get());
  Resources().UnloadUnused();
}

// Walks the items the dressing engine currently lists as worn and returns the first whose category
// matches, ignoring case. The result is null for an empty category, without a dressing controller
// or when nothing matches. It depends on which character the controller is set to, so callers must
// select her first.
Ref<SkinnedMeshRenderer> GameCupSceneManager::FindCurDressedStyleMeshRenderer(const std::string& categoryName) const {
  if (categoryName.empty() || !dressController) return nullptr;
  for (const auto& [item, renderer] : dressController->DressedSytleItemLinkedRenderers()) {
    if (!renderer) continue;
    const auto* worn = dressController->GetDressStyleCategoryItemData(Ref<SceneObject>(&renderer->Object()));
    if (worn && SameLetters(worn->StyleItemInfo().category, categoryName)) return renderer;
  }
  return nullptr;
}

// Does nothing when no bag is worn. PlayEnd shows the bag again by searching anew rather than
// through mBags.
void GameCupSceneManager::HideBag() {
  const auto bag = FindCurDressedStyleMeshRenderer(kBagCategory);
  if (!bag) return;
  mBags = bag;
  bag->Object().SetActive(false);
}

// Expects a contestant from 0 to 2; one without an animation player, such as a rival that could
// not be made, is passed over.
void GameCupSceneManager::GiveSet(int contestant, const IdleSet& set, bool special) {
  if (const auto& player = mCharacterAnimPlayers[contestant]) player->UpdateAnimationDatas(set, true, special);
}

void GameCupSceneManager::GiveAllSet(const IdleSet& set) {
  for (int contestant = kPlayer; contestant <= kSecondRival; ++contestant) GiveSet(contestant, set, true);
}

void GameCupSceneManager::PlaceCamera(Vec3 position, Vec3 euler) {
  if (!mMainCamera) return;
  auto& camera = mMainCamera->Trans();
  // The parent is set first because the position and angles that follow are local to it. Stopping
  // the tweens keeps a camera move still in progress from overwriting the new pose.
  if (mSceneRotTrans) camera.SetParent(mSceneRotTrans);
  StopTweens(Ref<Transform>(&camera));
  camera.SetLocalPosition(position);
  camera.SetLocalEuler(euler);
  camera.SetLocalScale(kOne);
}

// Shows the beam over a contestant and fades it in.
void GameCupSceneManager::ShowBeam(float x) {
  if (!mLightBeam) return;
  mLightBeam->SetActive(true);
  const Ref<Transform> beam(&mLightBeam->Trans());
  StopTweens(beam);
  beam->SetLocalPosition({x, kBeamHeight, kBeamDepth});
  std::vector<Ref<Renderer>> renderers = mLightBeam->GetComponentsInChildren<Renderer>();
  // The callback runs after this method has returned, so it holds its own copy of the renderer
  // list and checks each entry, as a renderer may be gone before the fade ends.
  TweenValue(*this, 0, 1, kBeamFadeSeconds, Ease::Linear, [renderers](float alpha) {
    for (const auto& renderer : renderers) {
      if (renderer) renderer->OwnMaterial()->SetMainColor({1, 1, 1, alpha});
    }
  });
}

// UI

void GameCupSceneManager::WireButtons(bool wire) {
  if (!mUiRootTrans) return;
  // Wiring takes the active buttons only, but unwiring goes through all of them, so a button
  // hidden since then is released too.
  const Among among = wire ? Among::Active : Among::All;
  auto& root = mUiRootTrans->Object();
  for (const auto& button : root.GetComponentsInChildren<GameUISpriteIDButton>(among)) WireButton(*button, wire);
  // The music button is a switch.
  for (const auto& button : root.GetComponentsInChildren<GameUISwitchSpriteIDButton>(among)) WireButton(*button, wire);
}

void GameCupSceneManager::InitUI() {
  GameSceneManagerBase::InitUI();
  if (!mUiRootTrans) return;
  WireButtons(true);
  auto& root = mUiRootTrans->Object();
  // The lists are gathered before InitUiDatas hides parts of the UI. CleanAssets later uses the
  // textures and labels, CleanUI the sprites.
  mUITextures = root.GetComponentsInChildren<TextureWidget>();
  mUILabels = root.GetComponentsInChildren<Label>();
  LogWarning("length length length length {}", mUILabels.size());
  mUISprites = root.GetComponentsInChildren<Sprite>();
  InitUiDatas();
}

void GameCupSceneManager::CleanUI() {
  if (mUiRootTrans) {
    WireButtons(false);
    // All sprites drop the atlas before its sheet is unloaded, so none is left drawing from it.
    // The atlas is the one InitNames took from the heroine's name plate.
    for (const auto& sprite : mUISprites) {
      if (sprite) sprite->SetSpriteAtlas(nullptr);
    }
    if (mUnlodAtlas && mUnlodAtlas->Sheet()) Resources().Unload(mUnlodAtlas->Sheet().get());
  }
  mUISprites.clear();
  mUnlodAtlas = nullptr;
  GameSceneManagerBase::CleanUI();
}

// Finds the contest's widgets and puts them in their starting state, mostly hidden. A missing
// widget is tolerated, but the root must exist, which InitUI checks. The order matters towards the
// end: the scores must be drawn and the crown found before the leader is worked out, and the board
// must be found before its pictures can be hidden.
void GameCupSceneManager::InitUiDatas() {
  const Transform& root = *mUiRootTrans;
  mScoreParentObj = FindCupObject(root, "ScoreParent");
  mScoreParentBGObj = FindCupObject(root, "ScoreParents");
  mLane.Find(root);
  SetCupActive(mScoreParentBGObj, false);
  mTipsObj = FindCupWidget<TextureWidget>(root, "Texture_Tips");
  mAwardsObj = FindCupWidget<TextureWidget>(root, "Texture_Awards");
  if (mTipsObj) mTipsObj->Object().SetActive(false);
  if (mAwardsObj) mAwardsObj->Object().SetActive(false);

  mTryReplayObj = FindCupObject(root, "Sprite_Replay");
  mFinalOkObj = FindCupObject(root, "Sprite_Ok");
  if (mTryReplayObj) {
    mTryReplayObj->Trans().SetLocalPosition(kReplayPosition);
    if (const auto button = mTryReplayObj->GetComponent<GameUISpriteIDButton>()) {
      // The button's stored normal sprite and the sprite on display are changed to the same
      // picture, so the two agree.
      if (button->contentData) button->contentData->normalSprite = "again";
    }
    if (const auto sprite = mTryReplayObj->GetComponent<Sprite>()) {
      sprite->SetSpriteName("again");
      sprite->FitToPixels();
    }
    if (const auto label = mTryReplayObj->GetComponentInChildren<Label>(Among::All)) label->Object().SetActive(false);
  }

  if (mTipsObj) {
    // A player who has already used the tip does not need its picture, so the texture is released;
    // the widget and its click handler stay.
    if (mGameMainController && mGameMainController->HaveUsedMiniGameTip()) {
      if (const auto texture = mTipsObj->MainTexture()) {
        mTipsObj->SetMainTexture(nullptr);
        Resources().Unload(texture.get());
      }
    }
    const auto click = mTipsObj->Object().GetOrAddComponent<TouchEvents>();
    // Removing any earlier handler first means a second setup does not make one tap count twice.
    click->onClick.Remove(this);
    click->onClick.Add(this, &GameCupSceneManager::OnTipClicked);
  }

  InitNames();
  const std::array<const char*, 3> scoreNames{"Label_decade_player", "Label_decade_first", "Label_decade_second"};
  for (int contestant = kPlayer; contestant <= kSecondRival; ++contestant) {
    mCharacterPlayScoreLabels[contestant] = FindCupWidget<Label>(root, scoreNames[contestant]);
  }
  mGameReadyObj = FindCupObject(root, "Sprite - Ready");
  mGameGoUIObj = FindCupObject(root, "Sprite - Go");
  SetCupActive(mGameReadyObj, false);
  SetCupActive(mGameGoUIObj, false);
  const std::array<std::pair<const char*, const char*>, 3> pictures{
      {{"Sprite - Win", "award_uis/you_win_en"},
       {"Sprite - Lose", "award_uis/you_lose_en"},
       {"sprite - ShowTime", "award_uis/Voting_time_en"}}};
  for (const auto& [name, resource] : pictures) {
    const auto widget = FindCupWidget<TextureWidget>(root, name);
    if (!widget) continue;
    widget->SetMainTexture(Resources().Find<Texture>(resource));
    widget->FitToPixels();
    // Only the voting picture is kept here; the win and lose widgets are reached through mBoard,
    // which looks them up further down.
    if (std::string_view(name) == "sprite - ShowTime") mGameVotingTimeObj = widget;
  }
  mGameTimeSlider = root.Object().GetComponentInChildren<Slider>();

  mIntroRows.Find(root);
  mIntroRows.Hide();
  InitStartingScores();

  if (const auto crown = FindCupObject(root, "Sprite_winner")) {
    mWinnerSpriteTrans = Ref<Transform>(&crown->Trans());
    mAddCrownParticle = crown->GetComponentInChildren<ParticleSystem>(Among::All);
  }
  // Called for its effect, not its result: it moves the crown to the leader of the starting
  // scores.
  GetMaxScoreValue();
  mBoard.Find(root);
  if (mGameTimeSlider) mGameTimeSlider->Object().SetActive(false);
  if (mBoard.WinPicture()) mBoard.WinPicture()->Object().SetActive(false);
  if (mBoard.LosePicture()) mBoard.LosePicture()->Object().SetActive(false);
  SetCupActive(mScoreParentObj, false);
  if (mBoard.RankBackground()) mBoard.RankBackground()->Object().SetActive(false);
  SetCupActive(mBoard.Board(), false);
}

// Gives each rival a different name by erasing every drawn one from the list, which is a copy, so
// the game data keeps its names. If the list runs out, the remaining rivals keep the names they
// had. The plates then take sprites such as "Name_Zuli" and stay hidden for now.
void GameCupSceneManager::InitNames() {
  const Transform& root = *mUiRootTrans;
  const std::array<const char*, 3> plates{"Sprite_Name_Player", "Sprite_Name_First", "Sprite_Name_Second"};
  for (int contestant = kPlayer; contestant <= kSecondRival; ++contestant) {
    mCharacterNameSprites[contestant] = FindCupWidget<Sprite>(root, plates[contestant]);
  }
  if (mCharacterNameSprites[kPlayer]) mUnlodAtlas = mCharacterNameSprites[kPlayer]->SpriteAtlas();
  mCharacterNames[kPlayer] = kHeroineName;
  std::vector<std::string> names = mData ? mData->CharacterNpcNames() : std::vector<std::string>{};
  for (int rival = kFirstRival; rival <= kSecondRival && !names.empty(); ++rival) {
    const int index = RandomInt(0, static_cast<int>(names.size()));
    mCharacterNames[rival] = names[index];
    names.erase(names.begin() + index);
  }
  for (int contestant = kPlayer; contestant <= kSecondRival; ++contestant) {
    const auto& plate = mCharacterNameSprites[contestant];
    if (!plate) continue;
    plate->SetSpriteName("Name_" + mCharacterNames[contestant]);
    plate->Object().SetActive(false);
  }
}

// Adds up three scene scores per contestant. The rivals' are random, so each starts between 20 +
// 20 + 40 = 80 and 30 + 30 + 50 = 110. The heroine's come from her stored popularity, zero without
// game data, with the dress score held between 30 and 150: stored values of 10, 5 and 200 make 10
// + 5 + 150 = 165.
void GameCupSceneManager::InitStartingScores() {
  const auto popular = [this](GameSceneId scene) {
    return mData ? static_cast<float>(mData->GetScenePopularValue(scene)) : 0.f;
  };
  mCharacterSpaScoreValues[kPlayer] = popular(GameSceneId::Spa);
  for (int rival = kFirstRival; rival <= kSecondRival; ++rival) {
    mCharacterSpaScoreValues[rival] = static_cast<float>(RandomWhole(kRivalSceneMin, kRivalSceneMax));
  }
  mCharacterMakeUpScoreValues[kPlayer] = popular(GameSceneId::MakeUp);
  for (int rival = kFirstRival; rival <= kSecondRival; ++rival) {
    mCharacterMakeUpScoreValues[rival] = static_cast<float>(RandomWhole(kRivalSceneMin, kRivalSceneMax));
  }
  mCharacterDressScoreValues[kPlayer] = std::clamp(popular(GameSceneId::Dress), kHeroineDressMin, kHeroineDressMax);
  for (int rival = kFirstRival; rival <= kSecondRival; ++rival) {
    mCharacterDressScoreValues[rival] = static_cast<float>(RandomWhole(kRivalDressMin, kRivalDressMax));
  }
  for (int contestant = kPlayer; contestant <= kSecondRival; ++contestant) {
    const float total = mCharacterSpaScoreValues[contestant] + mCharacterMakeUpScoreValues[contestant] +
                        mCharacterDressScoreValues[contestant];
    mCharacterScoreValues[contestant] = total;
    mCharacterTempScoreValues[contestant] = total;
  }
  // Only the temporary total is limited to 30 to 800; the heroine's entry in mCharacterScoreValues
  // keeps the plain sum.
  mCharacterTempScoreValues[kPlayer] =
      std::clamp(mCharacterTempScoreValues[kPlayer], kHeroineStartMin, kHeroineStartMax);
}

// Helpers that the three parts share

void GameCupSceneManager::PlayAnimFlowAudio(const std::string& clipName, bool looped, bool once) {
  if (!mGameMainController || !mGameMainController->MusicIsOn() || !mCharacterTrans) return;
  const auto source = mCharacterTrans->Object().GetComponent<AudioSource>();
  const auto clip = source ? Resources().Find<Sound>(clipName) : nullptr;
  if (!clip) return;
  if (once) {
    source->PlayOneShot(clip);
    return;
  }
  source->SetClip(clip);
  source->SetLoop(looped);
  source->Play();
}

// Grows the target to 1.6 times its size in 0.15 seconds, then starts the way back. The routine
// ends as the shrinking begins, so the whole pulse lasts about 0.3 seconds. The target is checked
// again after the wait because it may have been destroyed meanwhile.
Routine GameCupSceneManager::ChangeLabelsScaleEffect(Ref<Transform> target) {
  if (!target) co_return;
  ScaleTo(target, kOne * kPulseScale, kPulseSeconds, Ease::OutQuart);
  co_await Seconds(kPulseSeconds);
  if (target) ScaleTo(target, kOne, kPulseSeconds, Ease::OutQuart);
}

void GameCupSceneManager::SetScoreLabels(int contestant) {
  const auto& label = mCharacterPlayScoreLabels[contestant];
  if (!label) return;
  // The fraction is cut off, not rounded: 87.9 shows as 87.
  label->SetText(fmt::format("{}", static_cast<int>(mCharacterScoreValues[contestant])));
  if (contestant == kPlayer) StartRoutine(ChangeLabelsScaleEffect(Ref<Transform>(&label->Trans())));
}

// Returns the leading score and, as a side effect, moves the crown and plays its particles, but
// only when the leader has changed. It can therefore be called after every score change without
// restarting the effect. On a tie Leader favours the heroine, then rival 1, so a rival must pass
// her to take the crown.
float GameCupSceneManager::GetMaxScoreValue() {
  const int leader = GameCupRules::Leader(mCharacterScoreValues);
  if (leader != mMaxScoreIndex) {
    mMaxScoreIndex = leader;
    if (mWinnerSpriteTrans) mWinnerSpriteTrans->SetLocalPosition(kCrownPlaces[leader]);
    if (mAddCrownParticle) mAddCrownParticle->Play();
  }
  return mCharacterScoreValues[leader];
}

// Input

void GameCupSceneManager::CloseTip() {
  mIsStartPlay = true;
  if (mTipsObj) mTipsObj->Object().SetActive(false);
}

void GameCupSceneManager::OnTipClicked() {
  Store().SetInt(kTipKey, 0);
  // Once closed, the tip stays away in later runs too.
  Store().Flush();
  CloseTip();
}

void GameCupSceneManager::StartAward() {
  SetCupActive(mBoard.Board(), false);
  // Cleared before the routine starts, so another press of either board button cannot launch a
  // second flow. StartReplay does the same.
  mIsCanClickAgain = false;
  StartRoutine(FinalAwardFlow());
}

void GameCupSceneManager::StartReplay() {
  SetCupActive(mBoard.Board(), false);
  mIsCanClickAgain = false;
  StartRoutine(SwitchToPlayMode());
}

// Handles one thing per press, in order of precedence: whatever the base consumes, then an open
// tip, then the results board, which moves on to the award. Only when none applies does it leave
// for the map. Before play and during a mode switch the event is reported as unhandled.
bool GameCupSceneManager::ProcessBackEvent() {
  if (GameSceneManagerBase::ProcessBackEvent()) return true;
  if (!mIsStartPlay && mTipsObj && mTipsObj->Object().IsActiveSelf()) {
    OnTipClicked();
    return true;
  }
  if (mPlayStatus == PlayStatus::StateFlow && mBoard.IsShown()) {
    StartAward();
    return true;
  }
  if (mPlayStatus == PlayStatus::None || mPlayStatus == PlayStatus::SwitchMode) return false;
  LeaveFor(GameSceneId::Map);
  return true;
}

bool GameCupSceneManager::ProcessButtonClick(const IGameUIButtonIdentifier& button) {
  if (mPlayStatus == PlayStatus::None || mPlayStatus == PlayStatus::SwitchMode) return false;
  switch (button.ButtonId()) {
    case GameButtonId::Common_Next:
      // Next and back report the press as handled even while the flag is off, so an early press is
      // swallowed instead of reaching the base.
      if (mIsCanClickAgain) StartAward();
      return true;
    case GameButtonId::Common_Back:
      if (mIsCanClickAgain) StartReplay();
      return true;
    case GameButtonId::Common_Shoot:
      return true;
    case GameButtonId::Award_SignCenter:
      // The centre button carries no sign of its own, so the tap is judged against the one the
      // lane has remembered.
      GetTapSignMessage(mLane.RememberedSign());
      return true;
    case GameButtonId::Award_Tips:
      CloseTip();
      return true;
    default:
      return GameSceneManagerBase::ProcessButtonClick(button);
  }
}

void GameCupSceneManager::PlayEnd() {
  // Closes input to the contest first, since both handlers refuse to act on this status.
  mPlayStatus = PlayStatus::None;
  if (mMainCamera && mSceneRotTrans) {
    mMainCamera->Trans().SetParent(mSceneRotTrans);
    mMainCamera->Trans().SetLocalEuler({10, -180, 0});
  }
  if (dressController && mCharacterTrans) {
    // The heroine has to be the controller's current character before the search, which looks only
    // at the items that controller lists as worn. This brings back the bag that HideBag put away.
    dressController->SetDressCharacter(mCharacterTrans, GameData::CharacterRootBoneName());
    if (const auto bag = FindCurDressedStyleMeshRenderer(kBagCategory)) bag->Object().SetActive(true);
  }
  GameSceneManagerBase::PlayEnd();
}

}  // namespace glimmora
