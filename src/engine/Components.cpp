#include "engine/Components.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace glimmora {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<AudioSource>();
  registry.Add<Camera>();
  registry.Add<MeshRenderer>();
  registry.Add<SkinnedMeshRenderer>();
  registry.Add<ParticleSystem>();
  registry.buildModel = BuildNamedModel;
}

}  // namespace glimmora
