/*
 * Connects a level's list of paint steps, the gesture recognizers and the paint kit. On waking,
 * the controller adds the recognizers to the gesture root; on starting, it creates the scene,
 * builds the kit and selects step 0. From then on the scene turns taps and drags into texture
 * coordinates for the kit, while the overlay changes the brush, erase mode and step of that same
 * kit. The controller owns the kit, and the scene holds only a plain pointer to it.
 */
#include "game/facecare/TestMainController.h"

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/assets/Field.h"
#include "engine/assets/Fields.h"
#include "engine/input/Recognizers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/facecare/TestBenchPanel.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using ZuliCommon::MakeupSalon::ZuliMakeupPaintKit;

namespace {

// Negative, so a deltaMove.x of 100 turns the content root by -50 degrees about y.
constexpr float kTurnDegreesPerPixel = -0.5f;

}  // namespace

// The target's mesh collider, made of its mesh when it has none, which rays hit with texture coordinates.
Ref<MeshCollider> BenchTargetCollider(SceneObject& target) {
  auto collider = target.GetComponent<MeshCollider>();
  if (!collider) collider = target.AddComponent<MeshCollider>();
  const auto renderer = target.GetComponent<Renderer>();
  // A mesh already set on the collider is kept. Without a renderer the collider stays as it is.
  if (renderer && !collider->mesh) collider->mesh = renderer->SharedMesh();
  return collider;
}

// The list's order is the step order, as SwitchMakeupStep picks by position. A key that is absent
// falls back to the default given beside it.
std::vector<TestMainController::MakeupStepData> ReadBenchSteps(const Field& field) {
  std::vector<TestMainController::MakeupStepData> steps;
  for (const Field& item : field.Items()) {
    steps.push_back({.stepName = item.Get<std::string>("stepName", ""),
                     .layerId = item.Get("layerId", 0),
                     .brushMask = item.Get<std::shared_ptr<Texture>>("brushMask", nullptr),
                     .paintMask = item.Get<std::shared_ptr<Texture>>("paintMask", nullptr),
                     .patternMask = item.Get<std::shared_ptr<Texture>>("patternMask", nullptr),
                     .patternFillMode = item.Get("patternFillMode", ZuliMakeupPattern::FillMode::CanvasArea)});
  }
  return steps;
}

void TestMainController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("sceneContentRootTrans", sceneContentRootTrans);
  fields.Add("makeupTarget", makeupTarget);
  // The reader assigns the whole vector, so reading the field again replaces the steps and does
  // not append to them.
  fields.AddReader("makeupStepDatas", [this](const Field& field) { makeupStepDatas = ReadBenchSteps(field); });
}

void TestMainController::OnWake() {
  const auto roots = FindComponents<GestureRoot>();
  // Without a gesture root the recognizers stay null, and the getters hand out null.
  if (roots.empty()) {
    LogError("TestMainController: the gesture library is missing; add a gesture root to the level.");
    return;
  }
  auto& root = roots.front()->Object();
  mTapRecognizer = root.AddComponent<TapRecognizer>();
  mDragRecognizer = root.AddComponent<DragRecognizer>();
  // Two drag recognizers sit on the same object and differ only in finger count, so each is kept
  // in a field of its own.
  mTwoFingerDragRecognizer = root.AddComponent<DragRecognizer>();
  mTwoFingerDragRecognizer->SetRequiredFingerCount(2);
  mPinchRecognizer = root.AddComponent<PinchRecognizer>();
  mSwipeRecognizer = root.AddComponent<SwipeRecognizer>();
}

void TestMainController::OnStart() {
  const auto object = SceneObject::Create("makeup_scene_manager", &Trans());
  const auto scene = object->AddComponent<TestMakeupScene>();
  scene->SetMainController(this);
  // Without a target there is no kit: SwitchMakeupStep and OnOverlay return early and HitOnTarget
  // finds nothing, but drags can still turn the content root.
  if (makeupTarget) {
    BenchTargetCollider(*makeupTarget);
    mMakeupKit = std::make_unique<ZuliMakeupPaintKit>(makeupTarget);
  }
  // The kit has to exist before this line, since the scene gets the bare pointer once and is not
  // told of a later one.
  scene->SetMakeupKit(mMakeupKit.get());
  SwitchMakeupStep(0);
}

// Every switch starts in paint mode with a newly made brush, so a width or colour set on the panel
// belongs to the previous brush and is not carried over, not even on returning to a step.
void TestMainController::SwitchMakeupStep(int index) {
  if (index < 0 || index >= static_cast<int>(makeupStepDatas.size()) || !mMakeupKit) return;
  mCurrMakeupStepIndex = index;
  const auto& step = makeupStepDatas[static_cast<size_t>(index)];
  mMakeupKit->SetIsEraseMode(false);
  mMakeupKit->SetCurrentCanvasLayer(step.layerId);
  mMakeupKit->SetCurrentBrush(std::make_shared<ZuliMakeupBrush>(step.brushMask));
  mMakeupKit->SetCurrentPaintMask(std::make_shared<ZuliMakeupMask>(step.paintMask));
  mMakeupKit->SetCurrentPattern(std::make_shared<ZuliMakeupPattern>(step.patternMask, step.patternFillMode));
}

bool TestMainController::IsInsideUI(Vec2 screenPoint) { return TestBenchPanel::IsInsideUI(screenPoint); }

Ref<Transform> TestMainController::SceneContentRootTrans() {
  return sceneContentRootTrans ? Ref<Transform>(&sceneContentRootTrans->Trans()) : nullptr;
}

Ref<Camera> TestMainController::SceneMainCamera() { return Camera::Main(); }

bool TestMainController::MusicIsOn() { return ZuliGlobalDefs::Settings_MusicIsOn(); }

void TestMainController::SetMusicIsOn(bool on) {
  if (on != ZuliGlobalDefs::Settings_MusicIsOn()) ZuliGlobalDefs::SetSettings_MusicIsOn(on);
}

void TestMainController::OnOverlay() {
  if (!mMakeupKit || !mMakeupKit->CurrentBrush()) return;
  const int count = static_cast<int>(makeupStepDatas.size());
  // With an empty list the index is still 0, so the bounds test gives null and the panel gets an
  // empty name.
  const auto* step =
      mCurrMakeupStepIndex < count ? &makeupStepDatas[static_cast<size_t>(mCurrMakeupStepIndex)] : nullptr;
  // The rotation and reset parts stay unset, which keeps their rows off the panel. At index 2 of
  // three steps hasPrevious is true, and hasNext is false because 3 < 3 fails.
  TestBenchPanel::Draw({.brush = mMakeupKit->CurrentBrush().get(),
                        .brushMaskWidth = mMakeupKit->CurrentBrush()->MaskWidth(),
                        .eraseMode = mMakeupKit->IsEraseMode(),
                        .stepName = step ? step->stepName : "",
                        .hasPrevious = mCurrMakeupStepIndex > 0,
                        .hasNext = mCurrMakeupStepIndex + 1 < count,
                        .setEraseMode = [this](bool erase) { mMakeupKit->SetIsEraseMode(erase); },
                        .stepBy = [this](int by) { SwitchMakeupStep(mCurrMakeupStepIndex + by); }});
}

// The scene

void TestMakeupScene::SetMainController(IZuliSceneManagerController* controller) {
  ZuliSceneManagerBase::SetMainController(controller);
  mGameController = dynamic_cast<TestMainController*>(controller);
}

void TestMakeupScene::InitSceneGestureTypes() {
  ZuliSceneManagerBase::InitSceneGestureTypes();
  // Assigned after the base call, so this choice replaces whatever the base put there.
  mValidGestureTypes = ZuliGestureType::Tap | ZuliGestureType::Drag;
}

void TestMakeupScene::InitSceneGestureMaps() {
  ZuliSceneManagerBase::InitSceneGestureMaps();
  mInferiorityGestureMaps[ZuliGestureType::Pinch] = {ZuliGestureType::TwoFingerDrag};
}

std::optional<Vec2> TestMakeupScene::HitOnTarget(Vec2 screenPoint) const {
  const auto camera = Camera::Main();
  if (!camera || !mMakeupKit || !mMakeupKit->Target()) return std::nullopt;
  const auto hit = Raycast(camera->ScreenRay(screenPoint));
  // Identity decides: a hit on another object, even a child of the target, counts as a miss.
  if (!hit || !hit->collider || &hit->collider->Object() != mMakeupKit->Target().Get()) return std::nullopt;
  return hit->textureCoord;
}

bool TestMakeupScene::ProcessSceneTapAfterBase(const TapGesture& gesture) {
  if (ZuliSceneManagerBase::ProcessSceneTapAfterBase(gesture)) return true;
  // The panel is tested before the ray, as the target may lie behind it on the screen.
  if (TestMainController::IsInsideUI(gesture.position)) return false;
  const auto uv = HitOnTarget(gesture.position);
  if (!uv) return false;
  mMakeupKit->Paint(*uv);
  // Closing the stroke at once keeps the stamp from being joined to the next one.
  mMakeupKit->PaintEnd();
  return true;
}

// The starting point fixes what the whole drag does: painting if it hits the target, turning if it
// does not. A drag that starts on the panel sets neither flag, so its later updates change nothing
// here.
bool TestMakeupScene::ProcessSceneDragAfterBase(const DragGesture& gesture) {
  if (ZuliSceneManagerBase::ProcessSceneDragAfterBase(gesture)) return true;
  switch (gesture.phase) {
    case GesturePhase::Started:
      if (TestMainController::IsInsideUI(gesture.position)) return false;
      if (const auto uv = HitOnTarget(gesture.position)) {
        mIsMakeuping = true;
        // The kit needs no test here, since HitOnTarget gives a coordinate only when there is one.
        mMakeupKit->Paint(*uv);
      } else {
        mIsDraging = true;
      }
      break;
    case GesturePhase::Updated:
      if (mIsMakeuping) {
        // Off the target the stroke ends; back on it a new one starts, with no line across the gap.
        if (const auto uv = HitOnTarget(gesture.position)) {
          mMakeupKit->Paint(*uv);
        } else {
          // Runs on every update spent off the target, so PaintEnd has to bear calls with no
          // stroke open.
          mMakeupKit->PaintEnd();
        }
      } else if (mIsDraging && mContentRootTrans) {
        mContentRootTrans->Rotate({0, gesture.deltaMove.x * kTurnDegreesPerPixel, 0});
      }
      break;
    case GesturePhase::Ended:
      if (mIsMakeuping && mMakeupKit) mMakeupKit->PaintEnd();
      // Both flags are cleared whichever was set, so the next drag chooses afresh.
      mIsMakeuping = false;
      mIsDraging = false;
      break;
    default:
      break;
  }
  return true;
}

}  // namespace glimmora
