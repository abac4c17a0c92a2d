#include "engine/Components.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace glimmora {

void RegisterEngineComponents(ComponentRegistry& registry) { registry.Add<AudioSource>(); }

}  // namespace glimmora
