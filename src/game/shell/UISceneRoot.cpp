/*
 * Binds the object references of the scene and UI root holders to the names that content uses for
 * them. The holders run no logic of their own: each Describe lists its fields after the base
 * class's, and other code reads the public references.
 */
#include "game/shell/UISceneRoot.h"

#include "engine/assets/Fields.h"

namespace glimmora {

void UISceneRoot::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("contentRoot", contentRoot);
  fields.Add("backgroundRoot", backgroundRoot);
  fields.Add("characterRoot", characterRoot);
  fields.Add("propRoot", propRoot);
  // The key has to match the spelling in the content, so renaming the member must leave this
  // string alone.
  fields.Add("noozleRoot", noozleRoot);
}

void UIRootDressContainer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("panelMakeupBackground", panelMakeupBackground);
  fields.Add("panelDressCategory", panelDressCategory);
  fields.Add("panelDressIcon", panelDressIcon);
  fields.Add("panelBackground", panelBackground);
  fields.Add("colorSlider", colorSlider);
}

void UIRootMakeUpContainer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("panelDressCategory", panelDressCategory);
  fields.Add("panelDressIcon", panelDressIcon);
}

void UIRootRoleContainer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("panelSlider", panelSlider);
}

void UIRootSpaContainer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("dressCategory", dressCategory);
}

}  // namespace glimmora
