// The contest's end: the results board, with its ranking and stars, and the trophy ceremony.
#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/show/GameCupSceneManager.h"
#include "game/show/GameCupUiLookup.h"

namespace glimmora {

namespace {

constexpr Color kClearWhite{1, 1, 1, 0};
constexpr float kFadeSeconds = 1;
constexpr Vec3 kBoardCameraPosition{0, 0.53f, 2};
constexpr Vec3 kBoardCameraEuler{10, -180, 0};
constexpr float kBeforeBoard = 1;
constexpr Vec3 kTiny{0.01f, 0.01f, 0.01f};
constexpr float kBoardGrowSeconds = 1;
constexpr float kCountUpSeconds = 1.032f;
// Slightly longer than the count-up of 1.032 seconds, so the tween has ended before the exact
// score is written and the label pulses.
constexpr float kAfterCountUp = 1.1f;
constexpr float kAfterPulse = 0.3f;

constexpr std::array<float, 3> kBeamX{0, 0.42f, -0.42f};
constexpr Vec3 kCeremonyCamera{0, 0.65f, 0.8f};
constexpr float kCeremonyCameraSeconds = 4;
constexpr float kBeamFade = 0.2f;
constexpr float kBeforeCheer = 1;
constexpr float kBeforeKiss = 3.15f;
constexpr float kHeroineBeforeApplause = 1;
constexpr float kHeroineAfterApplause = 4.35f;
constexpr float kRivalAfterKiss = 5.35f;

}  // namespace

// Clears the stage behind a white screen, then brings up the board and counts the heroine's score
// up on it. It hands over to InitFinalMenuData, which ranks the contestants and opens the board
// for clicks.
Routine GameCupSceneManager::SwitchToStateFlowMode() {
  // Must be read before the status changes: only a finished game fades to white and back. Setting
  // SwitchMode on the next line also stops taps from scoring during the fade.
  const bool wasGame = mPlayStatus == PlayStatus::GameFlow;
  mPlayStatus = PlayStatus::SwitchMode;
  const auto mask = mGameMainController ? mGameMainController->MainScreenMask() : nullptr;
  if (wasGame && mask) {
    Routine fade = mask->FadeMask(kWhite, kFadeSeconds);
    co_await fade;
  }
  // The signs are parked only after the awaited fade, so they don't vanish in plain sight.
  mLane.ParkAll();
  GiveAllSet(mData->CharacterCupIdelAnimPlayerData());
  PlaceCamera(kBoardCameraPosition, kBoardCameraEuler);
  for (const auto& plate : mCharacterNameSprites) {
    if (plate) plate->Object().SetActive(false);
  }
  if (mGameTimeSlider) mGameTimeSlider->Object().SetActive(false);
  SetCupActive(mScoreParentObj, false);
  SetCupActive(mScoreParentBGObj, false);
  SetCupActive(mLightBeam, false);
  if (wasGame && mGameMainController) mGameMainController->ScreenFadeMask(kClearWhite, kFadeSeconds);

  // The board is reset before it is activated, so it doesn't appear with the ranking or stars of
  // an earlier round.
  mBoard.ResetFinalMenuUIs(mData->GetScenePopularValue(GameSceneId::Spa),
                           mData->GetScenePopularValue(GameSceneId::MakeUp),
                           mData->GetScenePopularValue(GameSceneId::Dress));
  co_await Seconds(kBeforeBoard);

  if (const auto& board = mBoard.Board()) {
    board->SetActive(true);
    const Ref<Transform> grown(&board->Trans());
    grown->SetLocalScale(kTiny);
    ScaleTo(grown, kOne, kBoardGrowSeconds, Ease::OutBounce);
  }
  co_await Seconds(kBoardGrowSeconds);

  if (const auto& label = mBoard.FinalScoreLabel()) {
    const Ref<Label> shown = label;
    // The callback holds a plain pointer to the board, which is a member of this scene, and uses
    // it only while the label's Ref still tests true.
    auto* board = &mBoard;
    TweenValue(*label, 0, mCharacterScoreValues[kPlayer], kCountUpSeconds, Ease::Linear, [board, shown](float value) {
      if (shown) board->ShowFinalScore(value);
    });
  }
  PlayAnimFlowAudio(mAwardScoreAddingAudioResName);
  co_await Seconds(kAfterCountUp);
  // Writes the end value itself, so the label shows the exact score whatever the tween's last step
  // was.
  mBoard.ShowFinalScore(mCharacterScoreValues[kPlayer]);
  if (const auto& label = mBoard.FinalScoreLabel())
    StartRoutine(ChangeLabelsScaleEffect(Ref<Transform>(&label->Trans())));
  PlayAnimFlowAudio(mAwardScoreEndAudioResName);
  co_await Seconds(kAfterPulse);
  StartRoutine(InitFinalMenuData());
}

Routine GameCupSceneManager::InitFinalMenuData() {
  // The first place goes by the final scores.
  GetMaxScoreValue();
  // The verdict uses this ranking, while FinalAwardFlow uses mMaxScoreIndex, which has just been
  // refreshed from the same scores. A change to how ties are settled has to reach both, or the
  // board and the ceremony could name different winners.
  const auto ranking = GameCupRules::Rank(mCharacterScoreValues);
  Routine rows = mBoard.ShowRanking(Ref<GameCupSceneManager>(this), ranking);
  co_await rows;
  Routine verdict = mBoard.ShowVerdict(Ref<GameCupSceneManager>(this), ranking.heroineWins,
                                       GameCupRules::Stars(mCharacterScoreValues[kPlayer]));
  co_await verdict;
  // The status and the click flag change only after the rows and the verdict have played out, so
  // neither announces a finished board too early.
  mPlayStatus = PlayStatus::StateFlow;
  mIsCanClickAgain = true;
}

Routine GameCupSceneManager::FinalAwardFlow() {
  mPlayStatus = PlayStatus::None;
  // Kept in a local so that the beam, the trophy, the poses and the sounds all go by one winner
  // across the many waits below.
  const int winner = mMaxScoreIndex;
  ShowBeam(kBeamX[winner]);
  co_await Seconds(kBeamFade);

  // The heroine needs her own branch: Rival looks up index - 1 with at, which would throw for
  // contestant 0.
  const Ref<SceneObject> winnerObject =
      winner == kPlayer ? (mCharacterTrans ? Ref<SceneObject>(&mCharacterTrans->Object()) : nullptr) : Rival(winner);
  // The camera moves in only for the heroine, who stands at its centre. The 4-second move isn't
  // awaited and runs alongside the trophy and the cheers.
  if (winner == kPlayer && mMainCamera) {
    MoveTo(Ref<Transform>(&mMainCamera->Trans()), kCeremonyCamera, Space::Local, kCeremonyCameraSeconds, Ease::Linear);
  }
  if (mGameCupObj && winnerObject) {
    // The trophy is put at the winner's place before its clip plays, so the animation takes place
    // around her.
    mGameCupObj->Trans().SetPosition(winnerObject->Trans().Position());
    if (const auto clip = mGameCupObj->GetComponent<Animation>()) clip->PlayDefault();
  }
  for (int contestant = kPlayer; contestant <= kSecondRival; ++contestant) {
    const bool won = contestant == winner;
    GiveSet(contestant, won ? mData->CharacterCupAwardPlayerData() : mData->CharacterCupLosePlayerData(), true);
  }
  co_await Seconds(kBeforeCheer);
  PlayAnimFlowAudio(mCharacterWinCheerAudioResName);
  co_await Seconds(kBeforeKiss);
  PlayAnimFlowAudio(mCharacterAwardKissAudionResName);
  // Both branches take the same time: 1 + 4.35 seconds for the heroine and 5.35 for a rival; only
  // the heroine gets the extra applause. With the 0.2, 1 and 3.15 seconds before, the scene is
  // left about 9.7 seconds after the beam appears.
  if (winner == kPlayer) {
    co_await Seconds(kHeroineBeforeApplause);
    PlayAnimFlowAudio(mAwardWinCheerAudioResName);
    co_await Seconds(kHeroineAfterApplause);
  } else {
    co_await Seconds(kRivalAfterKiss);
  }
  // The winner's idle player is switched off and the frame allowed to end before the scene is
  // left, so it isn't still driving her when the change begins.
  if (const auto& player = mCharacterAnimPlayers[winner]) player->SetEnabled(false);

  co_await EndOfFrame();
  LeaveFor(GameSceneId::Map);
}

}  // namespace glimmora
