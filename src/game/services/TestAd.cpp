/*
 * Holds small components for test and demo scenes: billboard taps, the crash tool, the publisher
 * bridge and simple object motion. The pointer-driven ones share two helpers, one that finds a new
 * press and one that casts a ray from the main camera through it. The others work on their own,
 * from a frame callback, a start callback or an SDK event.
 */
#include "game/services/TestAd.h"

#include "ZuliCommon/EmbeddedAdvertising/ZuliAdController.h"
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdFadeDisplay.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "game/services/ZuliAdRewardController.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboCrashToolService.h"
#include "nimbo/NimboEventSystem.h"

namespace glimmora {
namespace {

using ZuliCommon::EmbeddedAdvertising::ZuliAdController;
using ZuliCommon::EmbeddedAdvertising::ZuliAdFadeDisplay;

// The first object that a ray from the main camera through the point hits.
std::optional<RayHit> HitAt(Vec2 point) {
  // An empty result means either that there is no main camera or that the ray met nothing; callers
  // treat both alike.
  const auto camera = Camera::Main();
  if (!camera) return std::nullopt;
  return Raycast(camera->ScreenRay(point));
}

// A finger that came down in this frame, where a desktop's mouse button does.
std::optional<Vec2> PressedNow() {
  // With several new presses in one frame, the first in the list wins.
  for (const Finger& finger : Shared<Input>().Fingers()) {
    if (finger.state == Finger::State::Down) return finger.position;
  }
  return std::nullopt;
}

}  // namespace

// On phones exactly one finger must be present, whatever its state, so a finger held for three
// frames yields a point in all three, and two fingers yield none. Elsewhere only the frame of the
// press counts.
std::optional<Vec2> TestAd::IsTouched() {
  const Platform platform = CurrentDevice().Facts().platform;
  if (platform == Platform::Android || platform == Platform::IPhone) {
    const auto& fingers = Shared<Input>().Fingers();
    if (fingers.size() == 1) return fingers.front().position;
    return std::nullopt;
  }
  return PressedNow();
}

void TestAd::OnStart() {
  // The data path, up to and including its last slash, is the streaming folder's.
  ZuliAdController::InitAd("file://" + CurrentDevice().Facts().streamingFolder + "/" + kTestIndex);
}

void TestAd::OnFrame() {
  const auto point = IsTouched();
  if (!point) return;
  const auto hit = HitAt(*point);
  // A hit may come without a collider, so that is checked before the component is looked up on it.
  if (hit && hit->collider && hit->collider->GetComponent<ZuliAdFadeDisplay>()) ZuliAdController::TouchAd();
}

void NIMBOCrashToolDemo::OnWake() {
  const auto hub = NimboEventSystem::Instance();
  if (!hub) return;
  // The handler can run after this component is gone, so it holds a reference that it tests
  // instead of a bare `this`.
  const Ref<NIMBOCrashToolDemo> self(this);
  mReady = hub->onNimboReady.Add([self] {
    if (self) self->StartRoutine(self->Demo());
  });
}

Routine NIMBOCrashToolDemo::Demo() {
  NIMBOMgr* manager = NIMBOMgr::Instance();
  // A missing manager and a missing service end the demo in the same way, with one log line.
  INimboCrashTool* crashTool = manager ? manager->GetCrashMonitoringToolService() : nullptr;
  if (!crashTool) {
    LogError("CrashMonitoringToolService not enabled");
    co_return;
  }
  crashTool->AddBreadCrumb("CrashMonitoringTool demo started, will wait 10 seconds");
  co_await Seconds(kWaitSeconds);
  crashTool->AddBreadCrumb("CrashMonitoringTool demo, waited 10 seconds !, not crashing, throwing null");
  const Ref<SceneObject> nothing;
  nothing->Name();
}

void TestSceneBridge::OnStart() {
  NIMBOMgr* manager = NIMBOMgr::Instance();
  // Does nothing when the bridge is already set up, as when the scene is reached from the running
  // game.
  if (manager && !manager->IsSetup()) ZuliAdRewardController::SharedController()->InitAdReward();
}

void NativeCampaignDemoSceneCubeRotator::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("speed", speed);
}

// Scaling by the frame time keeps the turn independent of the frame rate: at speed 2, a frame of
// 0.5 s turns the object by 1 degree.
void NativeCampaignDemoSceneCubeRotator::OnFrame() { Trans().Rotate({0, speed * FrameTime(), 0}); }

void CameraFocusTest::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("locationTarget", locationTarget);
  fields.Add("focusTarget", focusTarget);
}

// The move comes first because the look direction depends on the position. Either target may be
// left empty; its step is then skipped.
void CameraFocusTest::OnFrame() {
  if (locationTarget) Trans().SetPosition(locationTarget->Position());
  if (focusTarget) Trans().LookAt(focusTarget->Position());
}

// Reacts once for each press, not while it is held; a press that hits nothing leaves the object in
// place.
void test::OnFrame() {
  const auto point = PressedNow();
  if (!point) return;
  const auto hit = HitAt(*point);
  if (!hit) return;
  Trans().SetPosition(hit->point);
  LogWarning("({:.2f}, {:.2f}, {:.2f})", hit->point.x, hit->point.y, hit->point.z);
}

}  // namespace glimmora
