#include "nimbo/Components.h"

#include "engine/assets/ComponentRegistry.h"
#include "nimbo/NimboBannersService.h"
#include "nimbo/NimboNativeCampaignVideoPlayer.h"
#include "nimbo/NimboObbDownloader.h"

namespace glimmora {

void RegisterBridgeComponents(ComponentRegistry& registry) {
  // One line for each component that content names.
  registry.Add<NimboBannersComponent>();
  registry.Add<NimboDownloadObbOnFirstScene>();
  registry.Add<NimboNativeCampaignVideoPlayer>();
}

}  // namespace glimmora
