#pragma once

#include "nimbo/PermissionsWrapper.h"

namespace glimmora {

// The permissions before the publisher's SDK runs. Answers come on the Java caller's thread, not on the main one.
class NoNIMBOAndroidPermissionsWrapper final : public PermissionsWrapper {
 public:
  // Null when the Java object cannot be made, as off Android. The next call tries again.
  static NoNIMBOAndroidPermissionsWrapper* Instance();

 private:
  friend class NoNIMBOAndroidPermissionsWrapperDelegate;

  void OnRequestPermissionsResult(const std::string& message);
};

}  // namespace glimmora
