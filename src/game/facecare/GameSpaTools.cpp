// What the spa's tools do under the finger. A drag takes one thing when it begins and keeps it to its end: the tool's
// prop, the shower nozzle, a cucumber, or nothing, which turns the copy or makes her nod.
#include <array>

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/MakeupSalon/ZuliMakeupShowerhead.h"
#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/facecare/GameFaceCareRules.h"
#include "game/facecare/GameSpaSceneManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

namespace {

constexpr float kMoveSeconds = 0.5f;
// The finished picker leaves to this local place, and the cotton bud comes in from it.
constexpr Vec3 kPickerExit{-0.2f, 0, 0};
constexpr Vec2 kFaceMiddle{0.5f, 0.5f};
constexpr int kDryingFrames = 5;
// A spray washes with a brush of 200 but leaves a drop of only 32, so the cleared patch is wider
// than the drop on it.
constexpr float kWashingBrushSize = 200;
constexpr float kWaterDropBrushSize = 32;
constexpr int kWaterLayer = GameFaceCareRules::LayerId_Warter;

Ref<AudioSource> SoundOf(const Ref<SceneObject>& object) {
  return object ? object->GetComponent<AudioSource>() : nullptr;
}

// Stopping first makes a sound that is still playing start over, so quick repeats are each heard
// from the beginning.
void PlayFromStart(const Ref<AudioSource>& sound) {
  if (!sound) return;
  sound->Stop();
  sound->Play();
}

}  // namespace

// Helpers

Vec3 GameSpaSceneManager::FingerPoint(Vec2 screenPosition, float depth) const {
  // Callers pass the dragged thing's own world z as depth, so it moves in its plane. Without a
  // camera the point is the origin at that depth.
  return mMainCamera ? ZuliGlobalDefs::GetWorldPos(*mMainCamera, screenPosition, depth) : Vec3{0, 0, depth};
}

// Finds the texture point under the tool's tip, not under the finger: the tip is projected to the
// screen, and a ray through that pixel is cast at her face. An empty result means that the tip is
// off the face or that something needed is absent.
std::optional<Vec2> GameSpaSceneManager::CastTipRay() const {
  const auto camera = Camera::Main();
  if (!resPoint || !mTargetCollider || !camera || !mMainCamera) return std::nullopt;
  const Vec3 onScreen = mMainCamera->WorldToScreen(resPoint->Trans().Position());
  const auto hit = mTargetCollider->Raycast(camera->ScreenRay({onScreen.x, onScreen.y}));
  if (!hit) return std::nullopt;
  return hit->textureCoord;
}

void GameSpaSceneManager::BackToRest() const {
  if (resTarget) MoveTo(Ref<Transform>(&resTarget->Trans()), kZero, Space::Local, kMoveSeconds);
}

void GameSpaSceneManager::StopPropSound() const {
  if (const auto sound = SoundOf(resTarget); sound && sound->IsPlaying()) sound->Stop();
}

// The dispatch

bool GameSpaSceneManager::ProcessSceneDragAfterBase(const DragGesture& pDragGesture) {
  if (GameFaceCareSceneManager::ProcessSceneDragAfterBase(pDragGesture)) return true;
  // While the old mask dries off the old tool has no prop: a drag that begins then does nothing, hint included.
  if (pDragGesture.phase == GesturePhase::Started) mDragIgnored = mMaskDrying;
  if (mDragIgnored) {
    if (pDragGesture.phase == GesturePhase::Ended) mDragIgnored = false;
    return true;
  }
  // A cucumber or nozzle already in hand takes the drag before the tool does. Both handlers pass
  // on Started, so the grab itself is decided in the tool's own handler.
  if (HandleCukeDrag(pDragGesture) || HandleNozzleDrag(pDragGesture)) return true;
  static constexpr std::array<std::pair<const char*, DragHandler>, 8> kTools{{
      {"cleanser", &GameSpaSceneManager::HandleCleanserDrag},
      {"mask", &GameSpaSceneManager::HandleMaskDrag},
      {"picker", &GameSpaSceneManager::HandlePickerDrag},
      {"cotton_bud", &GameSpaSceneManager::HandleCotton_budDrag},
      {"steam", &GameSpaSceneManager::HandleSteamDrag},
      {"ball_pen", &GameSpaSceneManager::HandleBall_penDrag},
      {"concealer", &GameSpaSceneManager::HandleConcealerDrag},
      {"perfume", &GameSpaSceneManager::HandlePerfumeDrag},
  }};
  for (const auto& [name, handler] : kTools) {
    if (mCurrItemDataName == name) {
      (this->*handler)(pDragGesture);
      return true;
    }
  }
  // Reached when the current tool has no entry in the table, for instance before one is chosen.
  HandleTurnOrNod(pDragGesture);
  return true;
}

// The drag shared by the tools, which differ only in their hooks. Started settles one of three
// courses, kept to Ended: mIsMakeuping means the prop is held, mDragTookNothing means the drag
// missed and does nothing, and neither means it turns the copy or makes her nod.
void GameSpaSceneManager::HandlePropDrag(const DragGesture& pDragGesture, const PropDragHooks& hooks) {
  switch (pDragGesture.phase) {
    case GesturePhase::Started: {
      if (!HitsObject(resTarget, pDragGesture.position)) {
        if (hooks.keepsOffPropDrag) {
          HandleTurnOrNod(pDragGesture);
        } else {
          // Without this mark the later phases would go to HandleTurnOrNod, whose drag was never
          // begun.
          mDragTookNothing = true;
        }
        return;
      }
      mData->AddPopularValue(GameSceneId::Spa, mCurrItemDataName);
      // A prop taken while it slides is the finger's from now on.
      StopTweens(Ref<Transform>(&resTarget->Trans()));
      // Runs before the tip is tested, because the hook may switch the makeup step and the erase
      // mode that the first paint needs.
      if (hooks.atGrab) (this->*hooks.atGrab)();
      mIsMakeuping = true;
      const Vec3 place = resTarget->Trans().Position();
      const Vec3 finger = FingerPoint(pDragGesture.position, place.z);
      // Keeping the offset stops the prop from jumping to the finger: grabbed at 1.25 with its
      // place at 1.0, the offset is 0.25, and a finger at 1.5 puts the prop at 1.25.
      mResTargetOffestX = finger.x - place.x;
      mResTargetOffestY = finger.y - place.y;
      if (!mMakeUpMode) return;
      // The true tells the hook that this is the touch of the grab; PopPimples then pops one
      // pimple at most.
      if (const auto uv = CastTipRay(); uv && hooks.tipHit) (this->*hooks.tipHit)(*uv, true);
      return;
    }
    case GesturePhase::Updated: {
      if (!mIsMakeuping) {
        if (!mDragTookNothing) HandleTurnOrNod(pDragGesture);
        return;
      }
      if (!resTarget) return;
      const Vec3 place = resTarget->Trans().Position();
      const Vec3 finger = FingerPoint(pDragGesture.position, place.z);
      const Vec3 next{finger.x - mResTargetOffestX, finger.y - mResTargetOffestY, place.z};
      // With its own rule the prop is held back by where it would stand itself, otherwise by where
      // the finger is. If uiRect.x is 900, a prop that would reach 905 stays put even with the
      // finger at 880. A prop that is held back still works from where it stands.
      const bool moves = hooks.ownStripRule ? mMainCamera && mMainCamera->WorldToScreen(next).x < uiRect.x
                                            : !GameFaceCareRules::InStrip(uiRect, pDragGesture.position);
      if (moves) resTarget->Trans().SetPosition(next);
      if (!mMakeUpMode || !mMakeupKit) return;
      if (const auto uv = CastTipRay()) {
        if (hooks.tipHit) (this->*hooks.tipHit)(*uv, false);
      } else {
        // Off the face the stroke ends, so the next hit begins a new one instead of going on from
        // the old. The cleanser and mask sounds pause too; PaintWithSound starts them again.
        mMakeupKit->PaintEnd();
        if (mCurrItemDataName == "cleanser" || mCurrItemDataName == "mask") StopPropSound();
      }
      return;
    }
    case GesturePhase::Ended:
      if (!mIsMakeuping) {
        if (!mDragTookNothing) {
          HandleTurnOrNod(pDragGesture);
        } else if (mGameMainController) {
          // A drag that took nothing still counts for the gesture prompt. HandleTurnOrNod reports
          // its own drags, so the other branch needs no call here.
          mGameMainController->GesturePromptGestureUsed(GameSceneId::Spa, ZuliGestureType::Drag);
        }
        mDragTookNothing = false;
        return;
      }
      // The stroke is closed before the release hook, which may send the prop away.
      if (mMakeUpMode && mMakeupKit) mMakeupKit->PaintEnd();
      mIsMakeuping = false;
      if (hooks.release) (this->*hooks.release)();
      return;
    default:
      return;
  }
}

// Turns the copy or makes her nod, as mDrag decides from the movement. Started has to arrive
// first, since it begins the drag that the later phases go on with.
void GameSpaSceneManager::HandleTurnOrNod(const DragGesture& pDragGesture) {
  switch (pDragGesture.phase) {
    case GesturePhase::Started:
      mDrag.Began(pDragGesture.deltaMove);
      break;
    case GesturePhase::Updated: {
      if (!mStoogeTrans) break;
      const auto nod = mDrag.Updated(*mStoogeTrans, pDragGesture.deltaMove.x);
      if (nod == GameTurnOrNodDrag::Nod::LookUp) StopAniPlayOperationAni(mData->mCharacterLookUp);
      if (nod == GameTurnOrNodDrag::Nod::Bow) StopAniPlayOperationAni(mData->mCharacterBow);
      break;
    }
    case GesturePhase::Ended: {
      // A drag that did not turn the copy brings her head back from the nod. The sign of the
      // vertical movement picks the way, and zero counts as looking up.
      if (!mDrag.IsDragRotating()) {
        PalyOperationAnimation(mDrag.DeltaMoveY() >= 0 ? mData->mCharacterReLookUp : mData->mCharacterReBow);
      }
      if (mGameMainController) mGameMainController->GesturePromptGestureUsed(GameSceneId::Spa, ZuliGestureType::Drag);
      break;
    }
    default:
      break;
  }
}

// The tools

void GameSpaSceneManager::HandleBall_penDrag(const DragGesture& pDragGesture) {
  // The hint goes at the first drag, whether or not the finger hit the prop. The concealer, picker
  // and cotton bud do the same.
  if (pDragGesture.phase == GesturePhase::Started) {
    mClips.SetIdling(true);
    DestroyHint("ball_pen");
  }
  HandlePropDrag(pDragGesture, {nullptr, &GameSpaSceneManager::PaintTip, &GameSpaSceneManager::BackToRestHook});
}

void GameSpaSceneManager::HandleConcealerDrag(const DragGesture& pDragGesture) {
  if (pDragGesture.phase == GesturePhase::Started) {
    mClips.SetIdling(true);
    DestroyHint("concealer");
  }
  // Her eyes close only when the concealer is really taken and open when it is let go; a drag that
  // misses it runs neither hook.
  HandlePropDrag(pDragGesture, {&GameSpaSceneManager::CloseEyes, &GameSpaSceneManager::PaintTip,
                                &GameSpaSceneManager::OpenEyesAndRest});
}

void GameSpaSceneManager::HandleCleanserDrag(const DragGesture& pDragGesture) {
  // The nozzle is tried before the prop. Once it is taken, HandleNozzleDrag receives the rest of
  // the drag and this handler sees no more of it.
  if (pDragGesture.phase == GesturePhase::Started && GrabNozzle(pDragGesture)) return;
  HandlePropDrag(pDragGesture, {&GameSpaSceneManager::CleanserGrab, &GameSpaSceneManager::PaintWithSound,
                                &GameSpaSceneManager::CleanserRelease, false});
}

void GameSpaSceneManager::HandleMaskDrag(const DragGesture& pDragGesture) {
  // The order decides where things overlap: a cucumber first, then the nozzle, then the mask's own
  // prop.
  if (pDragGesture.phase == GesturePhase::Started && (GrabCuke(pDragGesture) || GrabNozzle(pDragGesture))) return;
  HandlePropDrag(pDragGesture, {&GameSpaSceneManager::MaskGrab, &GameSpaSceneManager::PaintWithSound,
                                &GameSpaSceneManager::MaskRelease, false});
}

void GameSpaSceneManager::HandlePickerDrag(const DragGesture& pDragGesture) {
  if (pDragGesture.phase == GesturePhase::Started) {
    mClips.SetIdling(true);
    DestroyHint("picker");
  }
  HandlePropDrag(pDragGesture, {nullptr, &GameSpaSceneManager::PopPimples, &GameSpaSceneManager::PickerRelease});
}

void GameSpaSceneManager::HandleCotton_budDrag(const DragGesture& pDragGesture) {
  if (pDragGesture.phase == GesturePhase::Started) {
    mClips.SetIdling(true);
    DestroyHint("cotton_bud");
  }
  HandlePropDrag(pDragGesture, {nullptr, &GameSpaSceneManager::DryPimples, &GameSpaSceneManager::BackToRestHook});
}

// Dragging only moves the steamer, with no painting hook. The steam starts from ProcessScenePress
// and stops at the release, which leaves the steamer where it was put down.
void GameSpaSceneManager::HandleSteamDrag(const DragGesture& pDragGesture) {
  HandlePropDrag(pDragGesture, {nullptr, nullptr, &GameSpaSceneManager::StopSteam, true, true});
}

void GameSpaSceneManager::HandlePerfumeDrag(const DragGesture& pDragGesture) {
  HandlePropDrag(pDragGesture, {nullptr, nullptr, &GameSpaSceneManager::PerfumeRelease, true, true});
}

// Their work

void GameSpaSceneManager::BackToRestHook() { BackToRest(); }

void GameSpaSceneManager::PaintTip(Vec2 uv, bool /*began*/) {
  if (mMakeupKit) mMakeupKit->Paint(uv);
}

// The sound is started only when it is silent, so it runs on through a stroke instead of
// restarting at each movement.
void GameSpaSceneManager::PaintWithSound(Vec2 uv, bool /*began*/) {
  if (const auto sound = SoundOf(resTarget); sound && !sound->IsPlaying()) sound->Play();
  PaintTip(uv, false);
}

void GameSpaSceneManager::CloseEyes() { StopAniPlayOperationAni(mData->mCharacterClosedEyes); }

void GameSpaSceneManager::OpenEyesAndRest() {
  PalyOperationAnimation(mData->mCharacterOpenEyes);
  BackToRest();
}

// Washing leaves the kit on the water layer, with the drop pattern and in erase mode. Each grab
// therefore sets the cleanser's step and turns erasing off again, or the next stroke would rub out
// water instead of laying foam.
void GameSpaSceneManager::CleanserGrab() {
  if (mMakeupKit) mMakeupKit->SetIsEraseMode(false);
  SwitchMakeupStep(mData->GetDressMakeUpIndex("cleanser"));
  if (mMakeupKit) mMakeupKit->SetIsEraseMode(false);
  CloseEyes();
}

// Restores the step and mode after a wash, as for the cleanser. Her eyes are left alone, because
// switchCategory closed them when the mask came in.
void GameSpaSceneManager::MaskGrab() {
  SwitchMakeupStep(mData->GetDressMakeUpIndex("mask"));
  if (mMakeupKit) mMakeupKit->SetIsEraseMode(false);
}

void GameSpaSceneManager::CleanserRelease() {
  StopPropSound();
  OpenEyesAndRest();
}

// Her eyes stay closed here, unlike after the cleanser, since the mask is still on.
void GameSpaSceneManager::MaskRelease() {
  StopPropSound();
  BackToRest();
}

// Pops the pimples under the tip. mIsCanEaserPimple runs parallel to mRandPimplePos, and true
// means popped: the picker skips such a pimple, DryPimples works only on it, and isPickerEnd waits
// until no false is left.
void GameSpaSceneManager::PopPimples(Vec2 uv, bool began) {
  for (size_t i = 0; i < mData->mRandPimplePos.size(); ++i) {
    const auto& [u, v] = mData->mRandPimplePos[i];
    if (mData->mIsCanEaserPimple[i] || !GameFaceCareRules::PimpleIsUnderTip(uv, {u, v})) continue;
    StopPalyOperationAnimation(mData->mCharacterPain);
    if (mData->mCharacterPain && mData->mCharacterPain->AnimAudioData()) {
      PlayAudio(&*mData->mCharacterPain->AnimAudioData());
    }
    mData->mIsCanEaserPimple[i] = true;
    // Paints at the pimple's own centre, not at the tip, so a touch at its edge still covers it.
    if (mMakeupKit) mMakeupKit->Paint({u, v});
    PlayFromStart(SoundOf(resTarget));
    // The first touch pops a single pimple even where two lie under the tip; the other can follow
    // on the next movement.
    if (began) return;
  }
}

// Starts a drying for each popped pimple under the tip. This happens at each movement over it, so
// several dryings can run on one pimple at a time.
void GameSpaSceneManager::DryPimples(Vec2 uv, bool /*began*/) {
  for (size_t i = 0; i < mData->mRandPimplePos.size(); ++i) {
    const auto& [u, v] = mData->mRandPimplePos[i];
    if (!mData->mIsCanEaserPimple[i] || !GameFaceCareRules::PimpleIsUnderTip(uv, {u, v})) continue;
    // Finished dryings are dropped here, which keeps the list from growing through a long drag.
    std::erase_if(mCottonbudDryings, [](const CottonbudDrying& drying) { return !drying.routine.IsRunning(); });
    // The count is shared by the routine and its record, so that EndCottonbudDryings can see how
    // far a stopped routine got.
    auto framesLeft = std::make_shared<int>(kDryingFrames);
    mCottonbudDryings.push_back({{u, v}, framesLeft, StartRoutine(DryCottonbud({u, v}, framesLeft))});
    PlayFromStart(SoundOf(resTarget));
  }
}

// With a pimple left the picker returns to its rest. After the last one it slides out instead, and
// the cotton bud is made only when that slide is done.
void GameSpaSceneManager::PickerRelease() {
  if (!isPickerEnd() || !resTarget) {
    BackToRest();
    return;
  }
  MoveTo(Ref<Transform>(&resTarget->Trans()), kPickerExit, Space::Local, kMoveSeconds)
      .onDone.Add(this, &GameSpaSceneManager::createCottonbud);
}

// Brings the cotton bud without a choice on the bar, so the chosen category is still the picker's.
// It is the one caller that shows the cotton bud's hint; switchCategory leaves that hint out.
void GameSpaSceneManager::createCottonbud() {
  RemoveProps();
  if (!mCottonbudCourse && roleTemp) {
    ShowHint("cotton_bud");
  }
  resTarget = AddProp(mData->GetDressMakeUpPropName("cotton_bud"), kPickerExit);
  resPoint = resTarget ? FindTip(*resTarget) : nullptr;
  if (resTarget) {
    if (!resPoint) resPoint = resTarget;
    MoveAlong(Ref<Transform>(&resTarget->Trans()), {kPickerExit, kZero}, Space::Local, kMoveSeconds);
  }
  // From here on the dispatch sends drags to HandleCotton_budDrag; until now they still went to
  // the picker.
  mCurrItemDataName = "cotton_bud";
  SwitchMakeupStep(mData->GetDressMakeUpIndex("cotton_bud"));
}

// Drying

Routine GameSpaSceneManager::DryCottonbud(Vec2 pCoord, std::shared_ptr<int> framesLeft) {
  if (mMakeupKit && mWashBrush) {
    // The size comes from the brush's own mask width, not the pattern's as in the other dryings,
    // because only a spot is dried and not the whole face.
    mWashBrush->SetSize(GameFaceCareRules::BrushEighth(mWashBrush->MaskWidth()));
    mMakeupKit->SetCurrentBrush(mWashBrush);
  }
  // The count falls only after the wait, so a drying stopped between frames still includes the
  // frame just painted: stopped after its second paint, it holds 4.
  for (; *framesLeft > 0; --*framesLeft) {
    if (mMakeupKit) mMakeupKit->Paint(pCoord);
    co_await EndOfFrame();
  }
  if (mMakeupKit) mMakeupKit->PaintEnd();
}

// The frames that a drying has left are painted at once, each drying in a stroke of its own.
void GameSpaSceneManager::EndCottonbudDryings() {
  // The list is emptied before the loop, so the member holds no drying that is being ended.
  const auto dryings = std::exchange(mCottonbudDryings, {});
  bool painted = false;
  for (const CottonbudDrying& drying : dryings) {
    if (!drying.routine.IsRunning()) continue;
    // Stopped before its frames are painted, or the routine would wake next frame and paint into
    // the new tool's step. Without a kit it is stopped all the same.
    drying.routine.Stop();
    if (!mMakeupKit) continue;
    // Closes the stroke that the routines or the finger had open, once, before the first remaining
    // frame is painted.
    if (!painted) mMakeupKit->PaintEnd();
    painted = true;
    for (; *drying.framesLeft > 0; --*drying.framesLeft) mMakeupKit->Paint(drying.coord);
    mMakeupKit->PaintEnd();
  }
}

// The prop goes with the switch, so the rest of the drag does nothing, and moves no new prop.
void GameSpaSceneManager::EndPropDrag() {
  // Only a held prop is ended here. A drag that turns the copy, or that holds a cucumber or the
  // nozzle, is not touched.
  if (!mIsMakeuping) return;
  mIsMakeuping = false;
  mDragIgnored = true;
  if (mMakeUpMode && mMakeupKit) mMakeupKit->PaintEnd();
  StopPropSound();
}

// Rubs out the water layer after a wash, in five paints over five frames. mWaterDropEnd is false
// meanwhile, which makes PlayUpdate hold a tool switch, so the layer and brush are not changed in
// the middle.
Routine GameSpaSceneManager::DryWaterDrops() {
  mWaterDropEnd = false;
  if (mMakeupKit) {
    mMakeupKit->SetCurrentCanvasLayer(kWaterLayer);
    const auto& pattern = mMakeupKit->CurrentPattern();
    // The brush takes its width from the pattern that is current now; the drop pattern replaces
    // that one only afterwards.
    if (mWashBrush && pattern) mWashBrush->SetSize(static_cast<float>(pattern->MaskWidth()));
    if (mWashBrush) mMakeupKit->SetCurrentBrush(mWashBrush);
    mMakeupKit->SetIsEraseMode(true);
    mMakeupKit->SetCurrentPattern(mWashWaterDropPattern);
  }
  for (int frame = 0; frame < kDryingFrames; ++frame) {
    if (mMakeupKit) mMakeupKit->Paint(kFaceMiddle);
    co_await EndOfFrame();
  }
  if (mMakeupKit) mMakeupKit->PaintEnd();
  mWaterDropEnd = true;
  SetShowerBound(false);
}

// The shower

void GameSpaSceneManager::SetShowerBound(bool bound) {
  // The flag keeps the handler from being added twice, which would wash and paint twice for one
  // spray. Repeated calls with the same value do nothing.
  if (!showerhead || bound == mShowerBound) return;
  if (bound) {
    showerhead->OnShowerCollision.Add(this, &GameSpaSceneManager::OnShowerCollision);
  } else {
    showerhead->OnShowerCollision.Remove(this, &GameSpaSceneManager::OnShowerCollision);
  }
  mShowerBound = bound;
}

// Takes the nozzle if the finger is on it and starts the water; false leaves the drag to the
// tool's prop. mIsEaseing then steers the later phases to HandleNozzleDrag.
bool GameSpaSceneManager::GrabNozzle(const DragGesture& pDragGesture) {
  if (!HitsObject(mNozzleRes, pDragGesture.position)) return false;
  mIsEaseing = true;
  StopTweens(Ref<Transform>(&mNozzleRes->Trans()));
  const Vec3 place = mNozzleRes->Trans().Position();
  const Vec3 finger = FingerPoint(pDragGesture.position, place.z);
  mNozzleTargetOffestX = finger.x - place.x;
  mNozzleTargetOffestY = finger.y - place.y;
  // OnShowerCollision resizes whatever brush is current, so the wash brush goes in before the
  // first spray can land.
  if (mMakeupKit && mWashBrush) mMakeupKit->SetCurrentBrush(mWashBrush);
  SetShowerBound(true);
  if (showerhead) showerhead->ShowerStart();
  if (mNozzleParticle) {
    mNozzleParticle->Play();
    if (const auto sound = mNozzleParticle->GetComponent<AudioSource>()) sound->Play();
  }
  // Cucumbers leave her face before the mask under them is washed off.
  if (mCurrItemDataName == "mask") SendCukesBack();
  return true;
}

bool GameSpaSceneManager::HandleNozzleDrag(const DragGesture& pDragGesture) {
  if (!mIsEaseing || pDragGesture.phase == GesturePhase::Started) return false;
  if (pDragGesture.phase == GesturePhase::Updated) {
    // Over the tool strip the nozzle stops following but stays in hand, with its water still
    // running.
    if (mNozzleRes && !GameFaceCareRules::InStrip(uiRect, pDragGesture.position)) {
      const float depth = mNozzleRes->Trans().Position().z;
      const Vec3 finger = FingerPoint(pDragGesture.position, depth);
      mNozzleRes->Trans().SetPosition({finger.x - mNozzleTargetOffestX, finger.y - mNozzleTargetOffestY, depth});
    }
    return true;
  }
  // Phases other than Updated and Ended are swallowed, so the nozzle stays held until the finger
  // really lifts.
  if (pDragGesture.phase != GesturePhase::Ended) return true;
  mIsEaseing = false;
  if (showerhead) showerhead->ShowerEnd();
  if (mNozzleParticle) {
    mNozzleParticle->Stop();
    if (const auto sound = mNozzleParticle->GetComponent<AudioSource>()) sound->Stop();
  }
  if (mMakeupKit) {
    mMakeupKit->SetCurrentCanvasLayer(kWaterLayer);
    if (const auto& brush = mMakeupKit->CurrentBrush(); brush && mMakeupKit->CurrentPattern()) {
      brush->SetSize(static_cast<float>(mMakeupKit->CurrentPattern()->MaskWidth()));
    }
    mMakeupKit->SetIsEraseMode(true);
  }
  SetShowerBound(false);
  StartRoutine(DryWaterDrops());
  // The nozzle is put back at once, without a slide, while the drops dry on her face.
  if (mNozzleRes) mNozzleRes->Trans().SetLocalPosition(kZero);
  return true;
}

// Where a spray of drops lands on her face, it washes the tool's layer off and leaves a water drop.
void GameSpaSceneManager::OnShowerCollision(Bounds pBounds) {
  if (!mMainCamera || !mTargetCollider || !mMakeupKit) return;
  const Vec3 from = mMainCamera->Trans().Position();
  // The ray runs from the camera through the middle of the spray, so the water lands on the face
  // where the player sees it.
  const auto hit = mTargetCollider->Raycast({from, glm::normalize(pBounds.center - from)});
  if (!hit) return;
  const auto& brush = mMakeupKit->CurrentBrush();
  // Two paints at one point, each needing its mode, layer, size and pattern set beforehand: first
  // erase the tool's layer with the stored pattern, then lay a drop on the water layer. The kit is
  // left set for water.
  mMakeupKit->SetIsEraseMode(true);
  mMakeupKit->SetCurrentCanvasLayer(mCurMakeUpLayerId);
  if (brush) brush->SetSize(kWashingBrushSize);
  mMakeupKit->SetCurrentPattern(mCurPattern);
  mMakeupKit->Paint(hit->textureCoord);
  mMakeupKit->SetIsEraseMode(false);
  mMakeupKit->SetCurrentCanvasLayer(kWaterLayer);
  if (brush) brush->SetSize(kWaterDropBrushSize);
  mMakeupKit->SetCurrentPattern(mWashWaterDropPattern);
  mMakeupKit->Paint(hit->textureCoord);
}

// The cucumbers

bool GameSpaSceneManager::GrabCuke(const DragGesture& pDragGesture) {
  const auto grab = [&](const Ref<SceneObject>& cuke, bool onFace, bool& held) {
    // A cucumber already on her face cannot be picked up, so a touch there goes on to the nozzle
    // or the mask.
    if (!cuke || onFace || !HitsObject(cuke, pDragGesture.position)) return false;
    StartFocus(mCurrItemDataName);
    mData->AddPopularValue(GameSceneId::Spa, "mask");
    held = true;
    StopTweens(Ref<Transform>(&cuke->Trans()));
    // The cucumber's own place jumps to the finger; no offset is kept, unlike for the props and
    // the nozzle.
    cuke->Trans().SetPosition(FingerPoint(pDragGesture.position, cuke->Trans().Position().z));
    return true;
  };
  // The right one is tried first and a hit ends the search, so one drag never holds both.
  return grab(mCukeTargetR, mCukeROnCharacter, mCukeRCanMove) || grab(mCukeTargetL, mCukeLOnCharacter, mCukeLCanMove);
}

bool GameSpaSceneManager::HandleCukeDrag(const DragGesture& pDragGesture) {
  if ((!mCukeRCanMove && !mCukeLCanMove) || pDragGesture.phase == GesturePhase::Started) return false;
  const bool right = mCukeRCanMove;
  const Ref<SceneObject> cuke = right ? mCukeTargetR : mCukeTargetL;
  // RemoveProps clears these pointers, so a cucumber can vanish while it is held. The flags are
  // then dropped and that phase does nothing more.
  if (!cuke) {
    mCukeRCanMove = mCukeLCanMove = false;
    return true;
  }
  if (pDragGesture.phase == GesturePhase::Updated) {
    if (!GameFaceCareRules::InStrip(uiRect, pDragGesture.position)) {
      cuke->Trans().SetPosition(FingerPoint(pDragGesture.position, cuke->Trans().Position().z));
    }
    return true;
  }
  if (pDragGesture.phase != GesturePhase::Ended) return true;
  mCukeRCanMove = mCukeLCanMove = false;
  const int height = World::Current().ScreenHeight();
  // Nearness is judged on the screen, between the finger and the projected place, with the screen
  // height passed along for the rule to use.
  const auto near = [&](const Ref<SceneObject>& place) {
    if (!place || !mMainCamera) return false;
    const Vec3 onScreen = mMainCamera->WorldToScreen(place->Trans().Position());
    return GameFaceCareRules::IsNearPlace(pDragGesture.position, {onScreen.x, onScreen.y}, height);
  };
  Ref<SceneObject> place;
  // Either cucumber fits either free place, and mCukeR is tried first. If the right cucumber lands
  // on mCukeL, mHasCukeL and mCukeROnCharacter go up: one names the place, the other the cucumber.
  if (!mHasCukeR && near(mCukeR)) {
    mHasCukeR = true;
    place = mCukeR;
  } else if (!mHasCukeL && near(mCukeL)) {
    mHasCukeL = true;
    place = mCukeL;
  }
  if (!place) {
    // Dropped away from a free place, it slides back to the tray of its own side.
    MoveTo(Ref<Transform>(&cuke->Trans()), right ? kCukeTrayR : kCukeTrayL, Space::Local, kMoveSeconds);
    return true;
  }
  StopTweens(Ref<Transform>(&cuke->Trans()));
  cuke->Trans().SetParent(Ref<Transform>(&place->Trans()), Keep::WorldPlace);
  cuke->Trans().SetLocalPosition(kZero);
  cuke->Trans().SetLocalScale(kOne);
  PlayFromStart(SoundOf(cuke));
  (right ? mCukeROnCharacter : mCukeLOnCharacter) = true;
  return true;
}

// The steamer and the perfume

void GameSpaSceneManager::StartSteam() {
  // Particles, sound and clip are each optional: a prop without one still plays the others, and
  // her eyes close in any case.
  const auto particles = resTarget ? resTarget->GetComponentInChildren<ParticleSystem>() : nullptr;
  if (particles) {
    particles->Play();
    if (const auto sound = particles->GetComponent<AudioSource>()) sound->Play();
  }
  if (const auto clip = resTarget ? resTarget->GetComponent<Animation>() : nullptr) clip->Play("steam_fbx1");
  StopAniPlayOperationAni(mData->mCharacterCloseEyeAfterSteam);
}

// Reached from the end of a drag and from a tap on the tip, so it may also run when no steam was
// started.
void GameSpaSceneManager::StopSteam() {
  const auto particles = resTarget ? resTarget->GetComponentInChildren<ParticleSystem>() : nullptr;
  if (particles) {
    particles->Stop();
    if (const auto sound = particles->GetComponent<AudioSource>()) sound->Stop();
  }
  PalyOperationAnimation(mData->mCharacterOpenEyeAfterSteam);
  if (const auto clip = resTarget ? resTarget->GetComponent<Animation>() : nullptr) clip->Play("steam_fbx0");
}

void GameSpaSceneManager::StartPerfume() {
  const auto particles = resTarget ? resTarget->GetComponentInChildren<ParticleSystem>() : nullptr;
  if (particles) {
    particles->Play();
    if (const auto sound = particles->GetComponent<AudioSource>()) sound->Play();
  }
  if (const auto clip = resTarget ? resTarget->GetComponent<Animation>() : nullptr) clip->Play("perfume_001");
  const auto& smell = mData->mCharacterSmell;
  // A smell animation still under way is not begun again; by then the particles and the clip have
  // been started for this press.
  if (!smell || mClips.IsPlaying(smell->AnimName())) return;
  StopPalyOperationAnimation(smell);
  if (smell->AnimAudioData()) PlayAudio(&*smell->AnimAudioData());
}

// Plays only the closing clip and leaves the particles from StartPerfume alone.
void GameSpaSceneManager::PerfumeRelease() {
  if (const auto clip = resTarget ? resTarget->GetComponent<Animation>() : nullptr) clip->Play("perfume_002");
}

bool GameSpaSceneManager::ProcessScenePress(const FingerDownEvent& event) {
  LogWarning("ProcessScenePress");
  if (GameFaceCareSceneManager::ProcessScenePress(event)) return true;
  // The steamer answers only to its tip, so its body can be taken and dragged without steam, while
  // the perfume answers anywhere on the bottle. The base comes first and may keep the press for
  // itself.
  if (mCurrItemDataName == "steam" && HitsObject(resPoint, event.position)) StartSteam();
  if (mCurrItemDataName == "perfume" && HitsObject(resTarget, event.position)) StartPerfume();
  return true;
}

bool GameSpaSceneManager::ProcessSceneTapAfterBase(const TapGesture& gesture) {
  LogWarning("ProcessSceneTapAfterBase");
  // What the base returns is not used: the tool reacts to the tap either way. Steam needs the tap
  // on its tip, but with the perfume any tap that arrives here plays the closing clip.
  GameFaceCareSceneManager::ProcessSceneTapAfterBase(gesture);
  if (mCurrItemDataName == "steam" && HitsObject(resPoint, gesture.position)) StopSteam();
  if (mCurrItemDataName == "perfume") PerfumeRelease();
  return true;
}

bool GameSpaSceneManager::ProcessSceneTapBeforeBase(const TapGesture& gesture) {
  LogWarning("ProcessSceneTapBeforeBase");
  GameFaceCareSceneManager::ProcessSceneTapBeforeBase(gesture);
  return true;
}

}  // namespace glimmora
