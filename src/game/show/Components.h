/*
 * Declares the call that registers the show components.
 */
#pragma once

namespace glimmora {

class ComponentRegistry;

void RegisterShowComponents(ComponentRegistry& registry);

}  // namespace glimmora
