/*
 * Converts UI units to screen pixels through the enclosing UiRoot, and lets a button's click
 * through only when no enabled CanvasGroup forbids it.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiRoot.h"

namespace glimmora {

float Canvas::ScaleFactor() const {
  const auto root = GetComponentInParents<UiRoot>();
  return root ? static_cast<float>(ScreenHeight()) / static_cast<float>(root->Height()) : 1;
}

void CanvasGroup::Describe(Fields& fields) {
  fields.Add("interactable", interactable);
  fields.Add("blocksPointers", blocksPointers);
}

void CanvasButton::OnClick() {
  // The walk starts at the button's own object, so a group beside the button counts too.
  for (Transform* at = &Trans(); at; at = at->Parent().Get()) {
    const auto group = at->Object().GetComponent<CanvasGroup>();
    if (group && group->IsActiveAndEnabled() && !group->interactable) return;
  }
  onClick.Raise();
}

}  // namespace glimmora
