/*
 * Keeps an item icon's two markers in step with its selected and NEW flags and with its depth. The
 * flags are stored even while a marker is unassigned, and Init applies them after it has looked
 * for the markers.
 */
#include "game/dress/GameUIDressIconSpriteButton.h"

#include "engine/core/Text.h"

namespace glimmora {

namespace {

constexpr int kSelectMarkerDepth = -1;
constexpr int kNewMarkerDepth = 3;

void ShowMarker(const Ref<Sprite>& marker, bool shown) {
  if (marker) marker->Object().SetActive(shown);
}

}  // namespace

void GameUIDressIconSpriteButton::Describe(Fields& fields) {
  ZuliUISpriteButton::Describe(fields);
  fields.Add("selectTarget", selectTarget);
  fields.Add("newTarget", newTarget);
}

void GameUIDressIconSpriteButton::Init() {
  ZuliUISpriteButton::Init();
  if (!selectTarget || !newTarget) {
    const auto own = Target();
    for (const auto& sprite : GetComponentsInChildren<Sprite>(Among::All)) {
      // The icon's own sprite is passed over, so that an icon with "new" in its name doesn't
      // become its own marker.
      if (sprite == own) continue;
      const std::string name = Lowercase(sprite->Object().Name());
      // The first match wins. While both markers are open, a name that holds both words goes to
      // the selection marker.
      if (!selectTarget && Contains(name, "select")) {
        selectTarget = sprite;
      } else if (!newTarget && Contains(name, "new")) {
        newTarget = sprite;
      }
    }
  }
  // Applied again, because flags set before the markers were found had nothing to show them on.
  SetSelected(mIsSelected);
  SetIsNew(mIsNew);
}

void GameUIDressIconSpriteButton::SetDepth(int depth) {
  ZuliUISpriteButton::SetDepth(depth);
  if (selectTarget) selectTarget->SetDepth(depth + kSelectMarkerDepth);
  if (newTarget) newTarget->SetDepth(depth + kNewMarkerDepth);
}

void GameUIDressIconSpriteButton::SetSelected(bool selected) {
  mIsSelected = selected;
  ShowMarker(selectTarget, selected);
}

void GameUIDressIconSpriteButton::SetIsNew(bool isNew) {
  mIsNew = isNew;
  ShowMarker(newTarget, isNew);
}

}  // namespace glimmora
