#include "ZuliCommon/Components.h"

#include "ZuliCommon/MakeupSalon/ZuliMakeupShowerhead.h"
#include "ZuliCommon/SceneManagement/ZuliRoleFollowParticlePlayer.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "ZuliCommon/SceneManagement/ZuliSceneObjectFollow.h"
#include "ZuliCommon/SceneManagement/ZuliSceneObjectShadow.h"
#include "ZuliCommon/SceneManagement/ZuliSceneRoleAnimationFlowController.h"
#include "ZuliCommon/SceneManagement/ZuliSkinnedMeshParticleEffect.h"
#include "engine/assets/ComponentRegistry.h"

namespace glimmora {

void RegisterStudioComponents(ComponentRegistry& registry) {
  // One line for each component that content names.
  registry.Add<ZuliRoleFollowParticlePlayer>();
  registry.Add<ZuliRoleIdleAnimationPlayer>();
  registry.Add<ZuliSceneObjectFollow>();
  registry.Add<ZuliSceneObjectShadow>();
  registry.Add<ZuliSceneRoleAnimationFlowController>();
  registry.Add<ZuliSkinnedMeshParticleEffect>();
  registry.Add<ZuliMakeupShowerhead>();
}

}  // namespace glimmora
