#include "engine/Components.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Path.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/NavigationMesh.h"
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
  registry.Add<Animation>();
  registry.Add<NamedPath>();
  registry.Add<BoxCollider>();
  registry.Add<CapsuleCollider>();
  registry.Add<KinematicBody>();
  registry.Add<NavigationMesh>();
  registry.buildModel = BuildNamedModel;
}

}  // namespace glimmora
