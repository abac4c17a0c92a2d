/*
 * Declares the call that registers the shell's components.
 */
#pragma once

namespace glimmora {

class ComponentRegistry;

void RegisterShellComponents(ComponentRegistry& registry);

}  // namespace glimmora
