/*
 * Declares the call that adds the bridge's components to a registry.
 */
#pragma once

namespace glimmora {

class ComponentRegistry;

void RegisterBridgeComponents(ComponentRegistry& registry);

}  // namespace glimmora
