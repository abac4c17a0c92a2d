#include "game/services/Components.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/TestAd.h"

namespace glimmora {

void RegisterServiceComponents(ComponentRegistry& registry) {
  // One line for each component that content names.
  registry.Add<CameraFocusTest>();
  registry.Add<NIMBOCrashToolDemo>();
  registry.Add<NativeCampaignDemoSceneCubeRotator>();
  registry.Add<TestAd>();
  registry.Add<TestSceneBridge>();
  registry.Add<test>();
}

}  // namespace glimmora
