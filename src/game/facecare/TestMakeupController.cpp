/*
 * Paints on the target from raw finger events and, in the erase mode of a mask step, hands the
 * work to a spray. A finger normally casts a ray at the target's collider and paints where it
 * hits; while the spray runs, the finger only moves the showerhead, and the spray's collisions do
 * the painting. The current step and the kit's erase mode together decide which path applies. Step
 * changes and the panel's erase button both go through SwitchEraseMode, which keeps the kit, the
 * brush mask and the spray's handler in agreement.
 */
#include "game/facecare/TestMakeupController.h"

#include "ZuliCommon/MakeupSalon/ZuliMakeupShowerhead.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Field.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/input/Recognizers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/facecare/TestBenchPanel.h"
#include "game/facecare/TestMainController.h"

namespace glimmora {

using ZuliCommon::MakeupSalon::ZuliMakeupPaintKit;

namespace {

constexpr char kLashAlphaProperty[] = "_Alpha";

std::vector<TestMakeupController::MakeupStepData> ReadSteps(const Field& field) {
  std::vector<TestMakeupController::MakeupStepData> steps;
  for (const Field& item : field.Items()) {
    // An entry without a stepType becomes a mask step, and so one that the spray can rinse.
    steps.push_back({.stepType = item.Get("stepType", TestMakeupController::MakeupStepType::Mask),
                     .stepName = item.Get<std::string>("stepName", ""),
                     .layerId = item.Get("layerId", 0),
                     .brushMask = item.Get<std::shared_ptr<Texture>>("brushMask", nullptr),
                     .eraseMask = item.Get<std::shared_ptr<Texture>>("eraseMask", nullptr),
                     .canvasMask = item.Get<std::shared_ptr<Texture>>("canvasMask", nullptr),
                     .patternMask = item.Get<std::shared_ptr<Texture>>("patternMask", nullptr),
                     .patternFillMode = item.Get("patternFillMode", ZuliMakeupPattern::FillMode::CanvasArea)});
  }
  return steps;
}

}  // namespace

void TestMakeupController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("makeupTarget", makeupTarget);
  fields.AddReader("makeupStepDatas", [this](const Field& field) { makeupStepDatas = ReadSteps(field); });
  fields.Add("eyeLash", eyeLash);
  fields.Add("characterRootTrans", characterRootTrans);
  fields.Add("showerhead", showerhead);
}

void TestMakeupController::OnWake() {
  const auto roots = FindComponents<GestureRoot>();
  if (roots.empty()) {
    LogError("TestMakeupController: the gesture library is missing; add a gesture root to the level.");
    return;
  }
  // Moving and resting fingers share one handler, which tells the events apart by their phase.
  const auto detector = roots.front()->Object().AddComponent<FingerMotionDetector>();
  detector->onFingerMove.Add(this, &TestMakeupController::HandleOnFinger);
  detector->onFingerStationary.Add(this, &TestMakeupController::HandleOnFinger);
}

void TestMakeupController::OnStart() {
  if (makeupTarget) {
    mTargetCollider = BenchTargetCollider(*makeupTarget);
  }
  mIsMaking = false;
  if (const auto renderer = eyeLash ? eyeLash->GetComponent<Renderer>() : nullptr) {
    eyeLashMaterial = renderer->OwnMaterial();
  }
  // Taken from the character's own pose, so the panel's slider starts at the angle already shown.
  if (characterRootTrans) mCharacterRotationAngle = characterRootTrans->Trans().LocalEuler().y;
  if (makeupTarget) mMakeupKit = std::make_unique<ZuliMakeupPaintKit>(makeupTarget);
  // Comes last because it needs the kit, without which it returns at once, and the lash material,
  // whose alpha it sets for the first step.
  SwitchMakeupStep(0);
}

// Null when the list is empty, where the index is still 0. The pointer leads into makeupStepDatas
// and is not to be kept once that vector is assigned anew.
const TestMakeupController::MakeupStepData* TestMakeupController::CurrentStep() const {
  if (mCurrMakeupStepIndex < 0 || mCurrMakeupStepIndex >= static_cast<int>(makeupStepDatas.size())) return nullptr;
  return &makeupStepDatas[static_cast<size_t>(mCurrMakeupStepIndex)];
}

bool TestMakeupController::IsMaskStep() const {
  const auto* step = CurrentStep();
  return step && step->stepType == MakeupStepType::Mask;
}

void TestMakeupController::SwitchMakeupStep(int index) {
  if (index < 0 || index >= static_cast<int>(makeupStepDatas.size()) || !mMakeupKit) return;
  mCurrMakeupStepIndex = index;
  const auto& step = makeupStepDatas[static_cast<size_t>(index)];
  mMakeupKit->SetCurrentCanvasLayer(step.layerId);
  mMakeupKit->SetCurrentBrush(std::make_shared<ZuliMakeupBrush>(step.brushMask));
  mMakeupKit->SetCurrentPaintMask(std::make_shared<ZuliMakeupMask>(step.canvasMask));
  mMakeupKit->SetCurrentPattern(std::make_shared<ZuliMakeupPattern>(step.patternMask, step.patternFillMode));
  // Must follow the new index and brush, as it looks up both. Leaving a mask step in erase mode
  // also takes the spray's handler off here.
  SwitchEraseMode(false);
  const bool eyes = step.stepType == MakeupStepType::EyeShadow || step.stepType == MakeupStepType::EyeLine;
  // Set on every switch, so a step that is not for the eyes brings the lashes back to 1 after an
  // eye step left them at 0.3.
  if (eyeLashMaterial) eyeLashMaterial->SetFloat(kLashAlphaProperty, eyes ? kSeeThroughLashAlpha : 1);
}

// The spray rinses only while erasing a mask; it follows erase mode on every step, so that it never rinses twice.
void TestMakeupController::SwitchEraseMode(bool erase) {
  if (!mMakeupKit) return;
  mMakeupKit->SetIsEraseMode(erase);
  const auto* step = CurrentStep();
  // When both masks are the same texture the brush already has the right one, and the swap is
  // skipped.
  if (step && step->brushMask != step->eraseMask && mMakeupKit->CurrentBrush()) {
    mMakeupKit->CurrentBrush()->SetMask(erase ? step->eraseMask : step->brushMask);
  }
  SetShowerBound(erase && IsMaskStep());
}

void TestMakeupController::SetShowerBound(bool bound) {
  // mShowerBound mirrors whether the handler is attached, so asking for the present state changes
  // nothing. Attach and detach only through here, or the two drift apart.
  if (!showerhead || bound == mShowerBound) return;
  if (bound) {
    showerhead->OnShowerCollision.Add(this, &TestMakeupController::OnShowerCollision);
  } else {
    showerhead->OnShowerCollision.Remove(this, &TestMakeupController::OnShowerCollision);
  }
  mShowerBound = bound;
}

void TestMakeupController::HandleOnFinger(const FingerMotionEvent& event) {
  const auto camera = Camera::Main();
  if (!camera || !mMakeupKit) return;
  const Ray ray = camera->ScreenRay(event.position);
  // Only the target's own collider is tested, so other objects in front of it do not block the
  // finger.
  const auto hit = mTargetCollider ? mTargetCollider->Raycast(ray) : std::nullopt;
  const bool rinsing = IsMaskStep() && mMakeupKit->IsEraseMode();
  switch (event.phase) {
    case GesturePhase::Started:
      // A touch that starts on the panel returns before mIsMaking is set, so its later events are
      // ignored.
      if (TestBenchPanel::IsInsideUI(event.position)) return;
      // Rinsing may begin beside the target, because the spray does the erasing and not the point
      // under the finger.
      mIsMaking = hit.has_value() || rinsing;
      if (rinsing && showerhead) showerhead->ShowerStart();
      break;
    case GesturePhase::Updated:
      if (!mIsMaking) return;
      // Without a running shower an erasing finger falls through to the branch below and works on
      // the target directly.
      if (showerhead && showerhead->ShowerIsRunning() && rinsing) {
        MoveShowerhead(ray);
      } else if (hit) {
        mMakeupKit->Paint(hit->textureCoord);
      }
      break;
    case GesturePhase::Ended:
      if (!mIsMaking) return;
      // The spray is stopped before the stroke is closed and mIsMaking cleared.
      if (rinsing && showerhead) showerhead->ShowerEnd();
      mMakeupKit->PaintEnd();
      mIsMaking = false;
      break;
    default:
      break;
  }
}

void TestMakeupController::MoveShowerhead(const Ray& ray) const {
  // A ray with no z component runs parallel to the showerhead's plane, and the division below
  // would fail.
  if (!showerhead || !showerhead->rootTrans || ray.direction.z == 0) return;
  const Vec3 place = showerhead->rootTrans->Position();
  // Finds where the ray crosses the plane of the showerhead's present z, so only x and y follow
  // the finger. From origin z -10 with direction z 0.5 to a place at z 0, along is 20, and -10 +
  // 0.5 * 20 gives 0 again.
  const float along = (place.z - ray.origin.z) / ray.direction.z;
  showerhead->rootTrans->SetPosition(ray.origin + ray.direction * along);
}

void TestMakeupController::OnShowerCollision(Bounds box) {
  const auto camera = Camera::Main();
  // Spray that lands after the finger is lifted has no effect, since mIsMaking is false by then.
  if (!mIsMaking || !camera || !mTargetCollider || !mMakeupKit) return;
  const Vec3 from = camera->Trans().Position();
  // The ray runs from the camera through the centre of the collision box, so the mark lands where
  // the spray is seen to hit.
  if (const auto hit = mTargetCollider->Raycast({from, glm::normalize(box.center - from)})) {
    mMakeupKit->Paint(hit->textureCoord);
  }
}

void TestMakeupController::SetRotation(float angle) {
  // Stored even without a character, because the panel's slider reads this value back on the next
  // draw.
  mCharacterRotationAngle = angle;
  if (!characterRootTrans) return;
  const Vec3 euler = characterRootTrans->Trans().LocalEuler();
  // Only y changes; the tilt the level gave the character in x and z is kept.
  characterRootTrans->Trans().SetLocalEuler({euler.x, angle, euler.z});
}

void TestMakeupController::OnOverlay() {
  if (!mMakeupKit || !mMakeupKit->CurrentBrush()) return;
  const int count = static_cast<int>(makeupStepDatas.size());
  const auto* step = CurrentStep();
  // The panel reads the angle through a pointer to the member and reports a change through
  // rotated. Erase mode goes through SwitchEraseMode rather than to the kit, as the brush mask and
  // the spray have to follow.
  TestBenchPanel::Draw({.brush = mMakeupKit->CurrentBrush().get(),
                        .brushMaskWidth = mMakeupKit->CurrentBrush()->MaskWidth(),
                        .eraseMode = mMakeupKit->IsEraseMode(),
                        .stepName = step ? step->stepName : "",
                        .hasPrevious = mCurrMakeupStepIndex > 0,
                        .hasNext = mCurrMakeupStepIndex + 1 < count,
                        .rotation = &mCharacterRotationAngle,
                        .setEraseMode = [this](bool erase) { SwitchEraseMode(erase); },
                        .stepBy = [this](int by) { SwitchMakeupStep(mCurrMakeupStepIndex + by); },
                        .resetLayer = [this] { mMakeupKit->ResetCurrentLayer(); },
                        .rotated = [this](float angle) { SetRotation(angle); }});
}

void PerfumeTest::OnFrame() {
  if (Shared<Input>().Fingers().empty()) return;
  // Play is called again on each frame in which a finger is down, and an object without a particle
  // system is passed over.
  if (const auto particles = GetComponent<ParticleSystem>()) particles->Play();
}

}  // namespace glimmora
