// The contest's opening: dressing the rivals, the banner and the camera's flight, and each contestant's scores.
#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/show/GameCupSceneManager.h"

namespace glimmora {

namespace {

constexpr float kBannerInSeconds = 0.5f;
constexpr float kBannerShownSeconds = 2.5f;
constexpr Vec3 kBannerAway{0, 550, 0};
// Counted from the moment the banner starts to leave. With the banner's 2.5 seconds before it, the
// camera flight gets 8.1 seconds in all; the banner is switched off only when it has long slid
// away.
constexpr float kFlightRestSeconds = 5.6f;
constexpr Vec3 kPresentEuler{5, -180, 0};
constexpr float kPresentHeight = 0.52f;
constexpr float kPresentDepth = 0.95f;
constexpr Vec3 kPlateShown{0, -50, 0};
constexpr float kBeforePose = 0.2f;
constexpr float kBeforeRows = 0.5f;
constexpr float kCameraFollowSeconds = 0.1f;

// Each contestant's beam and camera x, and where her plate waits when the next one comes up.
constexpr std::array<float, 3> kStageX{0, 0.35f, -0.35f};
// The camera is turned by 180 degrees, so a rival at positive stage x has her plate at negative x
// on the screen. These are also the places the plates keep when SwitchToPlayMode shows them again.
constexpr std::array<Vec3, 3> kPlateAside{{{0, -130, 0}, {-300, -130, 0}, {300, -130, 0}}};

}  // namespace

Routine GameCupSceneManager::DressRival(int index) {
  // Contestants count from 0 with the heroine first, while mRivals holds only the rivals. Index
  // must therefore be 1 or 2, stored at 0 and 1.
  const auto& rival = mRivals[index - 1];
  if (!rival || !dressController) co_return;
  dressController->SetDressCharacter(Ref<Transform>(&rival->Trans()), GameData::CharacterRootBoneName());
  dressController->PrepareRandomStyleItems();
  while (!dressController->AllWillAddedStyleItemsIsReady()) co_await NextFrame();
  // Runs only after the loop above has seen all the chosen items ready; applying them earlier
  // would work with items that are still loading.
  dressController->UpdateStyleItems(false, true, true);
  HideBag();
}

// Dresses the rivals strictly one after the other, because both use the same dress controller and
// it is pointed at one character at a time. Starting the second before the first has finished
// would redirect the controller in the middle of its work.
Routine GameCupSceneManager::CharacterRandomDress() {
  if (mCharacterTrans) mCharacterTrans->Object().SetActive(true);
  Routine first = DressRival(kFirstRival);
  co_await first;
  GiveSet(kFirstRival, mData->CharacterCupPoseAnimPlayerData(), true);
  Routine second = DressRival(kSecondRival);
  co_await second;
  GiveSet(kSecondRival, mData->CharacterCupPoseAnimPlayerData(), true);
  GiveSet(kPlayer, mData->CharacterCupPoseAnimPlayerData(), true);
  if (dressController && mCharacterTrans) {
    // The controller still points at the second rival here, so it is handed back to the heroine.
    // Later dress calls would otherwise act on the rival.
    dressController->SetDressCharacter(mCharacterTrans, GameData::CharacterRootBoneName());
    HideBag();
  }
  RequestCleanAssets();
  co_await EndOfFrame();
  if (mGameMainController) {
    mGameMainController->SetCopyDressStartPrepared(true);
    mGameMainController->PlayBgMusic(mData->BgMusicResourceName(GameBgMusicType::AwardAnimFlow), false);
  }
  StartRoutine(SwitchToAnimFlowMode());
}

Routine GameCupSceneManager::SwitchToAnimFlowMode() {
  // This flag and the AnimFlow status together let PlayUpdate drive the camera; both are needed
  // for the flight.
  mIsCameraAnimation = true;
  mPlayStatus = PlayStatus::SwitchMode;
  if (mContentRootTrans) mContentRootTrans->ResetLocal();
  if (mCharacterAnimPlayers[kPlayer]) mCharacterAnimPlayers[kPlayer]->SetEnabled(true);
  const auto flight = mCameraFocus ? mCameraFocus->Trans().Parent() : nullptr;
  if (const auto clip = flight ? flight->Object().GetComponent<Animation>() : nullptr) clip->PlayDefault();
  mPlayStatus = PlayStatus::AnimFlow;

  if (mAwardsObj) {
    const Ref<Transform> banner(&mAwardsObj->Trans());
    mAwardsObj->Object().SetActive(true);
    MoveTo(banner, kZero, Space::Local, kBannerInSeconds, Ease::OutBack);
    co_await Seconds(kBannerShownSeconds);
    MoveTo(banner, kBannerAway, Space::Local, kBannerInSeconds, Ease::InBack);
  }
  co_await Seconds(kFlightRestSeconds);
  if (mAwardsObj) mAwardsObj->Object().SetActive(false);
  // Cleared before PlaceCamera, or PlayUpdate would go on pulling the camera back towards the
  // flight path.
  mIsCameraAnimation = false;

  PlaceCamera({kStageX[kFirstRival], kPresentHeight, kPresentDepth}, kPresentEuler);
  GiveAllSet(mData->CharacterCupIdelAnimPlayerData());
  // The rivals come first and the heroine last. The -1 means that nobody stood there before: no
  // plate is put aside, and the camera stays where PlaceCamera has just set it.
  Routine first = PresentContestant(kFirstRival, -1);
  co_await first;
  Routine second = PresentContestant(kSecondRival, kFirstRival);
  co_await second;
  Routine heroine = PresentContestant(kPlayer, kSecondRival);
  co_await heroine;

  if (mAwardsObj && mAwardsObj->MainTexture()) {
    const auto texture = mAwardsObj->MainTexture();
    mAwardsObj->SetMainTexture(nullptr);
    Resources().Unload(texture.get());
  }
  // The status is still AnimFlow at this point, which is how SwitchToPlayMode knows that it comes
  // from the intro and has to fade.
  StartRoutine(SwitchToPlayMode());
}

// Beam, plate and camera on one contestant, her pose, then her rows.
Routine GameCupSceneManager::PresentContestant(int contestant, int previous) {
  ShowBeam(kStageX[contestant]);
  if (previous >= 0) {
    if (const auto& plate = mCharacterNameSprites[previous]) {
      // The plate is moved to its side place and hidden at once. The heroine is presented last, so
      // no later call puts hers aside; SwitchToPlayMode moves it to the same height of -130
      // instead.
      plate->Trans().SetLocalPosition(kPlateAside[previous]);
      plate->Object().SetActive(false);
    }
    // The camera cuts to the next contestant.
    if (mMainCamera) mMainCamera->Trans().SetLocalPosition({kStageX[contestant], kPresentHeight, kPresentDepth});
  }
  if (const auto& plate = mCharacterNameSprites[contestant]) {
    plate->Object().SetActive(true);
    plate->Trans().SetLocalPosition(kPlateShown);
  }
  // The pose follows 0.2 seconds after the cut and the rows 0.5 seconds after the pose. Awaiting
  // the rows keeps the next contestant from coming up before they have left.
  co_await Seconds(kBeforePose);
  GiveSet(contestant, mData->CharacterCupPoseAnimPlayerData(), false);
  co_await Seconds(kBeforeRows);
  Routine rows = CharacterPropertyLabelsEffect(contestant);
  co_await rows;
}

Routine GameCupSceneManager::CharacterPropertyLabelsEffect(int contestant) {
  // The order of the parts is fixed as spa, make-up and dress. The total passed beside them is the
  // contestant's current score, not a sum made here.
  const std::array<float, 3> parts{mCharacterSpaScoreValues[contestant], mCharacterMakeUpScoreValues[contestant],
                                   mCharacterDressScoreValues[contestant]};
  Routine rows = mIntroRows.Present(Ref<GameCupSceneManager>(this), parts, mCharacterScoreValues[contestant]);
  co_await rows;
}

void GameCupSceneManager::PlayUpdate() {
  GameSceneManagerBase::PlayUpdate();
  // The follow works only during the flight. Outside it the camera belongs to PlaceCamera and
  // PresentContestant, which set fixed positions that this must not disturb.
  if (!mIsCameraAnimation || mPlayStatus != PlayStatus::AnimFlow || !mMainCamera) return;
  if (!mCameraMoveParent || !mCameraFocus) return;
  const Ref<Transform> camera(&mMainCamera->Trans());
  // The camera closes in on the animated parent with a short smoothing time of 0.1 seconds rather
  // than being attached to it.
  ApproachPosition(camera, mCameraMoveParent->Trans().Position(), kCameraFollowSeconds);
  ApproachLookAt(camera, mCameraFocus->Trans().Position(), kCameraFollowSeconds);
}

}  // namespace glimmora
