/*
 * Lists enabled UI cameras in a roster and brings up the shared `UiTouches`, whose constructor
 * hooks touch dispatch into the frame.
 */
#include "engine/ui/UiCamera.h"

#include "engine/assets/Fields.h"
#include "engine/core/Roster.h"
#include "engine/ui/UiTouches.h"

namespace glimmora {

void UiCamera::Describe(Fields& fields) { fields.Add("takesInput", takesInput); }

void UiCamera::OnEnable() {
  Roster<UiCamera>::Join(this);
  Shared<UiTouches>();
}

void UiCamera::OnDisable() { Roster<UiCamera>::Leave(this); }

}  // namespace glimmora
