// The contest's tap game: its set-up, the timer, the lane's release, the rivals, the leader's crown and beam, and a
// tap's score.
#include <fmt/format.h>

#include <algorithm>

#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/show/GameCupSceneManager.h"
#include "game/show/GameCupUiLookup.h"
#include "game/show/GameMusicSignController.h"

namespace glimmora {

namespace {

// White with zero alpha, so the mask clears from the opaque white of the fade without passing
// through another colour.
constexpr Color kClearWhite{1, 1, 1, 0};
constexpr float kFadeSeconds = 1;
constexpr Vec3 kHeroinePlate{0, -130, 0};
constexpr Vec3 kGameCameraPosition{0, 0.54f, 1.4f};
constexpr Vec3 kGameCameraEuler{5, -180, 0};
constexpr float kBeforeBanner = 1;
constexpr float kBannerMoveSeconds = 0.5f;
constexpr float kBannerShownSeconds = 2.5f;
constexpr Vec3 kBannerGone{-950, 0, 0};
constexpr Vec3 kBannerWaiting{950, 0, 0};
constexpr float kBannerGoneSeconds = 1;
constexpr float kBannerResetSeconds = 0.5f;
constexpr float kTipGrowSeconds = 0.3f;
constexpr float kAfterTip = 0.5f;
constexpr Vec3 kTiny{0.01f, 0.01f, 0.01f};
constexpr Vec3 kReadyGrowFrom{5, 5, 5};
constexpr float kReadyGrowSeconds = 0.4f;
constexpr float kReadySeconds = 2;
constexpr float kGoSeconds = 1.4f;
constexpr int kCutDownSecond = 5;
constexpr float kReleaseMin = 0.5f;
constexpr float kReleaseMax = 0.8f;
constexpr int kRivalWaitMin = 1;
constexpr int kRivalWaitMax = 3;
constexpr int kRivalPointsMin = 1;
constexpr int kRivalPointsMax = 5;
// Indexed by contestant: 0 is the heroine at the centre, 1 and 2 are the rivals on either side.
// BeamOver reads it without a range check, so a contestant number must stay within 0 to 2.
constexpr std::array<float, 3> kBeamX{0, 0.42f, -0.42f};
constexpr float kBeamHeight = 11;
constexpr float kBeamDepth = -0.32f;
constexpr float kBeamFollowSeconds = 0.5f;

Vec3 BeamOver(int contestant) { return {kBeamX[contestant], kBeamHeight, kBeamDepth}; }

}  // namespace

// Leads from the intro, or from another status, into a running game. Only the intro path fades to
// white and wakes the heroine; the set-up, banner, tip and countdown are common to both paths. The
// four game routines start at the very end, once the scores, clock and lane have been reset.
Routine GameCupSceneManager::SwitchToPlayMode() {
  // Read before the next line overwrites the status; it decides both the fade to white here and
  // the fade back further down.
  const bool fromIntro = mPlayStatus == PlayStatus::AnimFlow;
  mPlayStatus = PlayStatus::SwitchMode;
  const auto mask = mGameMainController ? mGameMainController->MainScreenMask() : nullptr;
  if (fromIntro) {
    if (mask) {
      // Awaited, so the new poses, the moved plates and the camera cut all happen behind the full
      // white screen.
      Routine fade = mask->FadeMask(kWhite, kFadeSeconds);
      co_await fade;
    }
    Routine bind = BindRolesToCharacterBone();
    co_await bind;
  }

  if (mCharacterAnimPlayers[kPlayer]) mCharacterAnimPlayers[kPlayer]->SetEnabled(true);
  GiveAllSet(mData->CharacterCupPoseAnimPlayerData());
  for (int contestant = kPlayer; contestant <= kSecondRival; ++contestant) {
    if (const auto& plate = mCharacterNameSprites[contestant]) plate->Object().SetActive(true);
  }
  if (const auto& plate = mCharacterNameSprites[kPlayer]) plate->Trans().SetLocalPosition(kHeroinePlate);
  PlaceCamera(kGameCameraPosition, kGameCameraEuler);
  RequestCleanAssets();

  // Has to come before ShowReadyGo and the game routines. It raises mGameSerial and refills the
  // clock; with the clock still at 0, IsGame would be false and their loops would end at once.
  InitCharactersScoreLabelsAndCrown();
  SetCupActive(mScoreParentBGObj, true);
  SetCupActive(mScoreParentObj, true);
  if (mGameTimeSlider) mGameTimeSlider->Object().SetActive(true);
  // Not awaited: the picture clears during the one second of kBeforeBanner, and the banner comes
  // in after that.
  if (fromIntro && mGameMainController) mGameMainController->ScreenFadeMask(kClearWhite, kFadeSeconds);
  if (mGameMainController) {
    mGameMainController->PlayBgMusic(mData->BgMusicResourceName(GameBgMusicType::AwardPlayFlow), true);
  }
  co_await Seconds(kBeforeBanner);

  if (mGameVotingTimeObj) {
    const Ref<Transform> banner(&mGameVotingTimeObj->Trans());
    // The banner slides from x 950 to 0 and later out to -950. The slide in takes 0.5 of the 2.5
    // seconds, so it rests for about 2 seconds before it leaves.
    MoveTo(banner, kZero, Space::Local, kBannerMoveSeconds, Ease::OutBack);
    co_await Seconds(kBannerShownSeconds);
    MoveTo(banner, kBannerGone, Space::Local, kBannerMoveSeconds, Ease::InBack);
    co_await Seconds(kBannerGoneSeconds);
    // Any move still running is stopped before the banner jumps back to its waiting place,
    // otherwise the tween could overwrite that position. From there it can slide in again for a
    // replay.
    StopTweens(banner);
    banner->SetLocalPosition(kBannerWaiting);
    co_await Seconds(kBannerResetSeconds);
  }

  if (mGameMainController && !mGameMainController->HaveUsedMiniGameTip()) {
    Routine tip = ShowTip();
    co_await tip;
  }

  Routine readyGo = ShowReadyGo();
  co_await readyGo;
  // The widget lets go of the texture before it is unloaded, while the local keeps it reachable
  // for the call. On a later pass the widget has no texture and the block is skipped.
  if (mTipsObj && mTipsObj->MainTexture()) {
    const auto texture = mTipsObj->MainTexture();
    mTipsObj->SetMainTexture(nullptr);
    Resources().Unload(texture.get());
  }
  // From here GetTapSignMessage accepts taps; during the banner, the tip and the countdown the
  // status is SwitchMode and they are dropped.
  mPlayStatus = PlayStatus::GameFlow;
  StartRoutine(GameTimeAutoReduce(mGameSerial));
  StartRoutine(StartCreatSign(mGameSerial));
  StartRoutine(FirstNPCScoreAuroReduce(mGameSerial));
  StartRoutine(SeconNPCScoreAuroReduce(mGameSerial));
}

// The heroine's own clip is rewound, so the idle player starts her from her rest pose.
Routine GameCupSceneManager::BindRolesToCharacterBone() {
  if (!mCharacterTrans) co_return;
  mCharacterTrans->Object().SetActive(true);
  // The object has just been activated, so the rest waits for the end of this frame before
  // touching its animation.
  co_await EndOfFrame();
  if (!mAnimFlowRoles.empty() && mAnimFlowRoles.front().RoleAnimation()) mAnimFlowRoles.front().RoleAnimation()->Stop();
  if (!mAnimFlowRoles.empty() && mAnimFlowRoles.front().RoleObject()) {
    mAnimFlowRoles.front().RoleObject()->SetActive(true);
  }
}

Routine GameCupSceneManager::ShowTip() {
  if (!mTipsObj) co_return;
  mTipsObj->Object().SetActive(true);
  const Ref<Transform> tip(&mTipsObj->Trans());
  tip->SetLocalScale(kTiny);
  ScaleTo(tip, kOne, kTipGrowSeconds, Ease::OutBack);
  while (!mIsStartPlay) co_await NextFrame();
  // The flag is used up here, so the next tip waits for a new signal and doesn't run straight
  // through.
  mIsStartPlay = false;
  co_await Seconds(kAfterTip);
}

// Shows the two words one after the other, each shrinking from five times its size to normal. The
// countdown lasts 2 + 1.4 = 3.4 seconds, and the single sound started with the first word isn't
// started again for the second.
Routine GameCupSceneManager::ShowReadyGo() {
  if (mGameReadyObj) {
    mGameReadyObj->SetActive(true);
    const Ref<Transform> ready(&mGameReadyObj->Trans());
    ready->SetLocalScale(kReadyGrowFrom);
    ScaleTo(ready, kOne, kReadyGrowSeconds, Ease::OutBack);
  }
  PlayAnimFlowAudio(mAwardReadyGoAudioResName);
  // The leader check starts with the countdown, before the other game routines, so the beam
  // already stands over the leader when play begins. It relies on the serial and clock set by
  // InitCharactersScoreLabelsAndCrown.
  StartRoutine(CharacterScoreAutoCheck(mGameSerial));
  co_await Seconds(kReadySeconds);
  SetCupActive(mGameReadyObj, false);
  if (mGameGoUIObj) {
    mGameGoUIObj->SetActive(true);
    const Ref<Transform> go(&mGameGoUIObj->Trans());
    go->SetLocalScale(kReadyGrowFrom);
    ScaleTo(go, kOne, kReadyGrowSeconds, Ease::OutBack);
  }
  co_await Seconds(kGoSeconds);
  SetCupActive(mGameGoUIObj, false);
}

void GameCupSceneManager::InitCharactersScoreLabelsAndCrown() {
  // A new serial retires the routines of an earlier game: each compares the serial it was started
  // with and stops when it no longer matches. Without this, a replay could run two clocks or two
  // sets of rival points at once.
  ++mGameSerial;
  for (int contestant = kPlayer; contestant <= kSecondRival; ++contestant) {
    // Each game starts from the stored starting scores, so points won in an earlier round don't
    // carry over.
    mCharacterScoreValues[contestant] = mCharacterTempScoreValues[contestant];
    SetScoreLabels(contestant);
  }
  SetCupActive(mLightBeam, true);
  // Called for its side effect: the leader and the crown now match the scores just restored. The
  // returned score isn't needed.
  GetMaxScoreValue();
  mGameTimeValue = static_cast<int>(mGameTImeLimit);
  if (mGameTimeSlider) mGameTimeSlider->SetValue(1);
  mLane.QueueAll();
  if (mGameVotingTimeObj) mGameVotingTimeObj->Trans().SetLocalScale(kOne);
}

// The clock, one step a second: 30 becomes 0 after 30 steps, and then the results begin. It is the
// routine that ends the game, so the others only need to watch mGameTimeValue.
Routine GameCupSceneManager::GameTimeAutoReduce(int serial) {
  while (!TimeIsUp()) {
    co_await Seconds(1);
    // Compares the serial alone and not IsGame, because this loop must get past zero to start the
    // results. A clock from an earlier game leaves here without starting them.
    if (serial != mGameSerial) co_return;
    const int left = mGameTimeValue;
    // The test uses the value before the step, so the sound starts as the clock goes from 5 to 4,
    // 26 seconds into a 30-second game.
    if (left == kCutDownSecond) PlayAnimFlowAudio(mAwardTimeCutDownAudioResName);
    mGameTimeValue = left - 1;
    const Ref<Slider> bar = mGameTimeSlider;
    if (bar) {
      // The bar glides through one step in one second, for example from 30/30 to 29/30, so it
      // doesn't jump at each tick. The callback holds its own Ref and tests it at each step, since
      // the slider may go away before the tween ends.
      TweenValue(*bar, static_cast<float>(left) / mGameTImeLimit, static_cast<float>(left - 1) / mGameTImeLimit, 1,
                 Ease::Linear, [bar](float value) {
                   if (bar) bar->SetValue(value);
                 });
    }
  }
  co_await EndOfFrame();
  StartRoutine(SwitchToStateFlowMode());
}

Routine GameCupSceneManager::StartCreatSign(int serial) {
  while (IsGame(serial)) {
    // When the lane releases nothing, it is asked again in the next frame. Only a real release is
    // followed by the random pause of 0.5 to 0.8 seconds, so an empty moment doesn't add to the
    // gap.
    if (!mLane.ReleaseNext()) {
      co_await NextFrame();
      continue;
    }
    co_await Seconds(RandomFloat(kReleaseMin, kReleaseMax));
  }
}

// A rival's point lands only while the time runs, so the board's first place goes by the final scores.
Routine GameCupSceneManager::RivalScoreAutoAdd(int contestant, int serial) {
  while (IsGame(serial)) {
    co_await Seconds(static_cast<float>(RandomInt(kRivalWaitMin, kRivalWaitMax + 1)));
    if (!IsGame(serial)) co_return;
    const float points = static_cast<float>(RandomInt(kRivalPointsMin, kRivalPointsMax + 1));
    // The sum is held between 0 and mScoreLimit: a rival 2 points below the limit who gets 5 ends
    // exactly on it.
    mCharacterScoreValues[contestant] = std::clamp(mCharacterScoreValues[contestant] + points, 0.f, mScoreLimit);
    SetScoreLabels(contestant);
  }
}

Routine GameCupSceneManager::CharacterScoreAutoCheck(int serial) {
  GetMaxScoreValue();
  const Ref<Transform> beam = mLightBeam ? Ref<Transform>(&mLightBeam->Trans()) : nullptr;
  // The beam is placed directly for the first leader; only later changes of leader make it travel.
  if (beam) beam->SetLocalPosition(BeamOver(mMaxScoreIndex));
  while (IsGame(serial)) {
    GetMaxScoreValue();
    // The target is read again each frame, so a change of leader redirects the beam by the next
    // frame. If there is no beam, the loop still keeps the leader and the crown up to date.
    if (beam) MoveTo(beam, BeamOver(mMaxScoreIndex), Space::Local, kBeamFollowSeconds, Ease::OutQuart);
    co_await NextFrame();
  }
}

void GameCupSceneManager::SetSignQueue(const Ref<GameMusicSignController>& sign) { mLane.Enqueue(sign); }

void GameCupSceneManager::GetTapSignMessage(const Ref<GameMusicSignController>& sign) {
  if (mPlayStatus != PlayStatus::GameFlow || !sign) return;
  // The sign's place and kind are read for the score before ChangeSign is allowed to alter the
  // sign.
  CheckPositionAddScore(sign->Trans().LocalPosition(), sign->SignTypeName());
  sign->ChangeSign();
}

// Only x decides the score; the full position is used for the explosion. The play status isn't
// tested here, as GetTapSignMessage does that for taps on signs.
void GameCupSceneManager::CheckPositionAddScore(Vec3 localPosition, std::string_view kind) {
  const auto score = GameCupRules::ScoreTap(kind, localPosition.x);
  if (score.sound == GameCupRules::TapSound::Succeed) PlayAnimFlowAudio(mAwardTapSucceedAudioResName);
  if (score.sound == GameCupRules::TapSound::Reduce) PlayAnimFlowAudio(mAwardTapScoreReduceAudioResName);
  // Zero points count as a miss only for the good and double kinds, which then show no explosion
  // and leave the label alone. Another kind with zero points still gets its effect. The sound has
  // been chosen before this test, so a miss doesn't silence it.
  const bool missed = score.points == 0 && (kind == GameCupRules::kGoodKind || kind == GameCupRules::kDoubleKind);
  if (missed) return;
  mCharacterScoreValues[kPlayer] += static_cast<float>(score.points);
  StartRoutine(mLane.PlayExplosionEffect(localPosition, score.effectSprite));
  // The lower bound matters when a tap costs points: a score of 2 with 5 taken away ends at 0, not
  // -3.
  mCharacterScoreValues[kPlayer] = std::clamp(mCharacterScoreValues[kPlayer], 0.f, mScoreLimit);
  SetScoreLabels(kPlayer);
}

}  // namespace glimmora
