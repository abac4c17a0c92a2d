/*
 * Fills a component registry with the studio's own component types, so that content can refer to
 * them. Each registration passes the type alone, as a template argument, with no name or factory
 * beside it. Nothing is kept here: the registry that the caller hands in takes the whole result.
 */
#include "ZuliCommon/Components.h"

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdFadeDisplay.h"
#include "ZuliCommon/GlobalCommon/IZuliUIStringIdentifier.h"
#include "ZuliCommon/GlobalCommon/ZuliUIFrameSpriteButton.h"
#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "ZuliCommon/MakeupSalon/ZuliMakeupShowerhead.h"
#include "ZuliCommon/SceneManagement/ZuliGlobalSplash.h"
#include "ZuliCommon/SceneManagement/ZuliRoleFollowParticlePlayer.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "ZuliCommon/SceneManagement/ZuliSceneObjectFollow.h"
#include "ZuliCommon/SceneManagement/ZuliSceneObjectShadow.h"
#include "ZuliCommon/SceneManagement/ZuliSceneRoleAnimationFlowController.h"
#include "ZuliCommon/SceneManagement/ZuliSkinnedMeshParticleEffect.h"
#include "engine/assets/ComponentRegistry.h"

namespace glimmora {

// A component that is left out of this list is not registered by this function, so a new one that
// content names needs its own line here.
void RegisterStudioComponents(ComponentRegistry& registry) {
  // One line for each component that content names.
  registry.Add<ZuliCommon::EmbeddedAdvertising::ZuliAdFadeDisplay>();
  registry.Add<ZuliCommon::EmbeddedAdvertising::ZuliAppShelfFadeDisplay>();
  registry.Add<ZuliCommon::DressOrganization::ZuliDressController>();
  // Names without a ZuliCommon qualifier are found in glimmora itself, the namespace around this
  // function; the others sit in nested namespaces and are spelled from ZuliCommon on.
  registry.Add<ZuliGlobalSplash>();
  registry.Add<ZuliRoleFollowParticlePlayer>();
  registry.Add<ZuliRoleIdleAnimationPlayer>();
  registry.Add<ZuliSceneObjectFollow>();
  registry.Add<ZuliSceneObjectShadow>();
  registry.Add<ZuliSceneRoleAnimationFlowController>();
  registry.Add<ZuliSkinnedMeshParticleEffect>();
  // The button variants are added one by one, since a template argument names exactly one type and
  // says nothing of its relatives.
  registry.Add<ZuliCommon::GlobalCommon::ZuliUISpriteButton>();
  registry.Add<ZuliCommon::GlobalCommon::ZuliUISwitchSpriteButton>();
  registry.Add<ZuliCommon::GlobalCommon::ZuliUIFrameSpriteButton>();
  registry.Add<ZuliCommon::GlobalCommon::ZuliUISpriteButtonWithStringID>();
  registry.Add<ZuliCommon::GlobalCommon::ZuliUISwitchSpriteButtonWithStringID>();
  registry.Add<ZuliCommon::GlobalCommon::ZuliUILockSpriteButtonWithStringID>();
  registry.Add<ZuliCommon::GlobalCommon::ZuliUILockSwitchSpriteButtonWithStringID>();
  registry.Add<ZuliCommon::GlobalCommon::ZuliUITransitionPlayer>();
  registry.Add<ZuliCommon::GlobalCommon::ZuliUIScreenMask>();
  registry.Add<ZuliMakeupShowerhead>();
}

}  // namespace glimmora
