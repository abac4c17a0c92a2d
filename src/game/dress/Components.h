/*
 * Declares the function that registers the dress components.
 */
#pragma once

namespace glimmora {

class ComponentRegistry;

void RegisterDressComponents(ComponentRegistry& registry);

}  // namespace glimmora
