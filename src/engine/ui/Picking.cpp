/*
 * Answers what a screen point hits in the UI by casting rays from the input cameras, frontmost
 * first, until one of them yields an acceptable hit. Hits become candidates that carry a draw
 * order, and within one camera the highest order wins. The list of touchable objects runs the same
 * pick at each listener's own screen point, so both answers follow one set of rules.
 */
#include "engine/ui/Picking.h"

#include <algorithm>

#include "engine/core/Roster.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TouchListener.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetBatcher.h"

namespace glimmora {
namespace {

// The UI cameras that take input, the one drawn last first.
std::vector<Ref<Camera>> InputCameras() {
  std::vector<Ref<Camera>> cameras;
  for (UiCamera* ui : Roster<UiCamera>::Members()) {
    const auto camera = ui->GetComponent<Camera>();
    if (ui->takesInput && camera && camera->IsActiveAndEnabled()) cameras.push_back(camera);
  }
  // Cameras of equal depth keep their roster order.
  std::ranges::stable_sort(cameras, std::greater{}, [](const Ref<Camera>& camera) { return camera->depth; });
  return cameras;
}

bool BlocksPointers(SceneObject& object) {
  // The walk starts at the object itself and goes up to the root; one active group that lets
  // pointers through is enough, even if a nearer group blocks them.
  for (Transform* at = &object.Trans(); at; at = at->Parent().Get()) {
    const auto group = at->Object().GetComponent<CanvasGroup>();
    if (group && group->IsActiveAndEnabled() && !group->blocksPointers) return false;
  }
  return true;
}

struct Candidate {
  DrawOrder order;
  float distance;
  Ref<SceneObject> object;
};

// A collider's object stands where its widget is drawn; one without a widget lies under its panel's widgets.
std::optional<Candidate> Consider(const RayHit& hit) {
  if (!hit.collider.As<BoxCollider>()) return std::nullopt;
  SceneObject& object = hit.collider->Object();
  if (!BlocksPointers(object)) return std::nullopt;
  const auto widget = object.GetComponent<Widget>();
  if (widget && widget->IsActiveAndEnabled()) {
    const WidgetPlace place = WidgetPlace::Of(*widget);
    if (place.alpha <= 0 || !place.Shows(hit.point)) return std::nullopt;
    return Candidate{DrawOrder::Of(*widget, place), hit.distance, object};
  }
  // An object whose widget is disabled also ends up here and ranks as if it had none.
  const auto panel = object.GetComponentInParents<Panel>();
  WidgetPlace place{.panel = panel.Get()};
  if (!place.Shows(hit.point)) return std::nullopt;
  return Candidate{{panel ? panel->Depth() : 0, std::numeric_limits<int>::min(), 0}, hit.distance, object};
}

}  // namespace

UiHit PickUi(Vec2 screenPoint) {
  for (const Ref<Camera>& camera : InputCameras()) {
    const LayerMask layers = camera->eventMask & camera->cullingMask;
    if (layers == 0) continue;
    std::optional<Candidate> best;
    for (const RayHit& hit : RaycastAll(camera->ScreenRay(screenPoint), camera->farPlane, layers)) {
      const auto candidate = Consider(hit);
      // Distance only decides between equal orders: of two such hits at 5 and 3, the one at 3
      // wins.
      if (candidate && (!best || candidate->order > best->order ||
                        (candidate->order == best->order && candidate->distance < best->distance))) {
        best = candidate;
      }
    }
    // The first camera with a candidate ends the search, so later cameras count only where this
    // one has nothing to offer.
    if (best) return {best->object, camera};
  }
  return {};
}

std::optional<Vec2> ScreenPointOf(SceneObject& object) {
  const auto camera = Camera::ForLayer(object.Layer());
  if (!camera) return std::nullopt;
  Vec3 point = object.Trans().Position();
  if (const auto collider = object.GetComponent<Collider>()) point = collider->WorldBounds().center;
  return Vec2(camera->WorldToScreen(point));
}

std::vector<Touchable> TouchableUi() {
  std::vector<Touchable> touchable;
  for (Collider* collider : Roster<Collider>::Members()) {
    SceneObject& object = collider->Object();
    const bool listens = std::ranges::any_of(object.GetComponents<Component>(), [](const Ref<Component>& component) {
      return dynamic_cast<TouchListener*>(component.Get()) && component->IsActiveAndEnabled();
    });
    if (!listens) continue;
    const auto point = ScreenPointOf(object);
    // An object that is covered or clipped at this point fails the comparison and is left out.
    if (point && PickUi(*point).object.Get() == &object) touchable.push_back({object, *point});
  }
  return touchable;
}

}  // namespace glimmora
