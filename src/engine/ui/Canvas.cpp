#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"

namespace glimmora {

void CanvasGroup::Describe(Fields& fields) {
  fields.Add("interactable", interactable);
  fields.Add("blocksPointers", blocksPointers);
}

void CanvasButton::OnClick() {
  for (Transform* at = &Trans(); at; at = at->Parent().Get()) {
    const auto group = at->Object().GetComponent<CanvasGroup>();
    if (group && group->IsActiveAndEnabled() && !group->interactable) return;
  }
  onClick.Raise();
}

}  // namespace glimmora
