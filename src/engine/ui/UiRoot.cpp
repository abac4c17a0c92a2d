#include "engine/ui/UiRoot.h"

#include "engine/assets/Fields.h"

namespace glimmora {

void UiRoot::Describe(Fields& fields) { fields.Add("pixelUnits", mPixelUnits); }

void UiRoot::OnWake() { Scale(); }

// An orthographic camera of size 1 shows two units from bottom to top.
void UiRoot::Scale() { Trans().SetLocalScale(Vec3(2.f / static_cast<float>(Height()))); }

Vec2 UiScreenSize(const Component& component) {
  const auto root = component.GetComponentInParents<UiRoot>();
  const float height = static_cast<float>(root ? root->Height() : ScreenHeight());
  return {height * static_cast<float>(ScreenWidth()) / static_cast<float>(ScreenHeight()), height};
}

}  // namespace glimmora
