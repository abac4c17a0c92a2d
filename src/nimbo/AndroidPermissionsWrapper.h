#pragma once

#include "nimbo/PermissionsWrapper.h"

namespace glimmora {

// The permissions while the publisher's SDK runs. Answers come through the event hub, on the main thread.
class AndroidPermissionsWrapper final : public PermissionsWrapper {
 public:
  // Null when the Java object cannot be made, as off Android. The next call tries again.
  static AndroidPermissionsWrapper* Instance();

  void PassOnRequestPermissionsResult(const std::vector<std::string>& permissions, const std::vector<bool>& granted) {
    OnRequestPermissionsResultEvent.Raise(permissions, granted);
  }
};

}  // namespace glimmora
