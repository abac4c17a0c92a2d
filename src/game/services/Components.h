/*
 * Declares the call that enters the service components in a registry.
 */
#pragma once

namespace glimmora {

class ComponentRegistry;

void RegisterServiceComponents(ComponentRegistry& registry);

}  // namespace glimmora
