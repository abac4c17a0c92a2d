#pragma once

#include "ZuliCommon/SceneManagement/ZuliSplashServices.h"

namespace glimmora {

// What the start-up splash uses of this layer and the bridge: the expansion-file client and the permission wrapper.
ZuliSplashServices GameSplashServices();

}  // namespace glimmora
