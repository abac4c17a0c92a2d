/*
 * Declares the function that registers the engine's components in a given ComponentRegistry.
 */
#pragma once

namespace glimmora {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace glimmora
