/*
 * Declares the call that registers the studio's components with a registry.
 */
#pragma once

namespace glimmora {

class ComponentRegistry;

void RegisterStudioComponents(ComponentRegistry& registry);

}  // namespace glimmora
