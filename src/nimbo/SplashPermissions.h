#pragma once

#include "ZuliCommon/SceneManagement/ZuliSplashServices.h"

namespace glimmora {

// The start-up splash's permissions: the wrapper that works before the publisher's SDK runs. Null where it cannot
// be made, as off Android; a later call tries again.
IZuliRuntimePermissions* SplashPermissions();

}  // namespace glimmora
