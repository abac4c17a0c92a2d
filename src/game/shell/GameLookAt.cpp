/*
 * Aims its object at focusHelper after each frame; since OnDisable destroys and clears even an
 * assigned focus, the next OnEnable creates a new one.
 */
#include "game/shell/GameLookAt.h"

#include "engine/assets/Fields.h"

namespace glimmora {

void GameLookAt::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("focusHelper", focusHelper);
}

void GameLookAt::OnEnable() {
  if (!focusHelper) focusHelper = SceneObject::Create("focus_helper");
}

void GameLookAt::OnDisable() {
  DestroyNow(focusHelper);
  focusHelper = nullptr;
}

void GameLookAt::OnAfterFrame() {
  if (focusHelper) Trans().LookAt(focusHelper->Trans().Position());
}

}  // namespace glimmora
