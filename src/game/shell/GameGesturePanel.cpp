/*
 * Shows gesture hint icons and slides the visible ones into a row. Resetting or hiding changes
 * which icons are active, and LayOut then starts one glide for each icon still visible.
 */
#include "game/shell/GameGesturePanel.h"

#include "engine/assets/Fields.h"

namespace glimmora {

void GameGesturePanel::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("gestureTypes", gestureTypes);
  fields.Add("gestureIconTranses", gestureIconTranses);
  fields.Add("gestureIconSpacing", gestureIconSpacing);
}

const std::map<ZuliGestureType, Ref<SceneObject>>& GameGesturePanel::GestureIconMaps() {
  // Built on first use and then kept, so later changes to the two lists do not reach the map.
  if (!mGestureIconMaps) {
    mGestureIconMaps.emplace();
    // Surplus entries stay unpaired: three types and two icons give two pairs.
    const size_t paired = std::min(gestureTypes.size(), gestureIconTranses.size());
    for (size_t index = 0; index < paired; ++index)
      (*mGestureIconMaps)[gestureTypes[index]] = gestureIconTranses[index];
  }
  return *mGestureIconMaps;
}

void GameGesturePanel::ResetShowedGestureTypes(const std::vector<ZuliGestureType>& types) {
  for (const auto& icon : gestureIconTranses) {
    if (icon) icon->SetActive(false);
  }
  if (types.empty()) return;
  const auto& icons = GestureIconMaps();
  for (const ZuliGestureType type : types) {
    const auto found = icons.find(type);
    if (found != icons.end() && found->second) found->second->SetActive(true);
  }
  LayOut();
}

void GameGesturePanel::HideGestureIcon(ZuliGestureType type) {
  const auto& icons = GestureIconMaps();
  const auto found = icons.find(type);
  if (found == icons.end() || !found->second || !found->second->IsActiveInHierarchy()) return;
  found->second->SetActive(false);
  LayOut();
}

void GameGesturePanel::LayOut() {
  float x = 0;
  for (const auto& icon : gestureIconTranses) {
    // Hidden icons take no slot: with a spacing of 110 and the middle of three hidden, the others
    // go to 0 and 110.
    if (!icon || !icon->IsActiveInHierarchy()) continue;
    StartRoutine(MoveGestureIcon(&icon->Trans(), Vec3(x, 0, 0)));
    x += gestureIconSpacing;
  }
}

// Glides the icon to its place in a second. A later move wins, as the earlier one finishes first.
Routine GameGesturePanel::MoveGestureIcon(Ref<Transform> icon, Vec3 target) {
  for (float elapsed = 0; icon && icon->LocalPosition() != target;) {
    co_await EndOfFrame();
    // The icon may have been destroyed during the wait.
    if (!icon) co_return;
    elapsed += FrameTime();
    icon->SetLocalPosition(Lerp(icon->LocalPosition(), target, elapsed / kMoveSeconds));
    if (elapsed >= kMoveSeconds) break;
  }
  // Lands exactly on the target, whatever the last frame's step was.
  if (icon) icon->SetLocalPosition(target);
}

}  // namespace glimmora
