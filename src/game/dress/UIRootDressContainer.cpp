/*
 * Binds each reference of the two UI root containers to a field name equal to its member's name,
 * after the base component has described its own fields.
 */
#include "game/dress/UIRootDressContainer.h"

#include "engine/assets/Fields.h"

namespace glimmora {

void UIRootDressContainer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("panelMakeupBackground", panelMakeupBackground);
  fields.Add("panelDressCategory", panelDressCategory);
  fields.Add("panelDressIcon", panelDressIcon);
  fields.Add("panelBackground", panelBackground);
  fields.Add("colorSlider", colorSlider);
}

void UIRootRoleContainer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("panelSlider", panelSlider);
}

}  // namespace glimmora
