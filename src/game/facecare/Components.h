/*
 * Declares the registration entry point, with the registry itself merely forward-declared.
 */
#pragma once

namespace glimmora {

class ComponentRegistry;

void RegisterFaceCareComponents(ComponentRegistry& registry);

}  // namespace glimmora
