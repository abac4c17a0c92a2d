/*
 * Lets the start-up splash ask for Android runtime permissions through the interface it knows, by
 * handing its calls on to one shared wrapper. No state is kept here, so results and handlers live
 * with that wrapper.
 */
#include "nimbo/SplashPermissions.h"

#include "engine/core/World.h"
#include "nimbo/NoNIMBOAndroidPermissionsWrapper.h"

namespace glimmora {
namespace {

class WrappedPermissions final : public IZuliRuntimePermissions {
 public:
  bool CheckSelfPermission(const std::string& permission) override { return Wrapper().CheckSelfPermission(permission); }
  bool ShouldShowRequestPermissionRationale(const std::string& permission) override {
    return Wrapper().ShouldShowRequestPermissionRationale(permission);
  }
  void RequestPermissions(const std::vector<std::string>& permissions) override {
    Wrapper().RequestPermissions(permissions);
  }
  Subscription AddRequestPermissionsResultHandler(ResultHandler handler) override {
    return Wrapper().OnRequestPermissionsResultEvent.Add(std::move(handler));
  }

 private:
  static NoNIMBOAndroidPermissionsWrapper& Wrapper() { return Shared<NoNIMBOAndroidPermissionsWrapper>(); }
};

}  // namespace

IZuliRuntimePermissions* SplashPermissions() {
  // Instance() decides on each call. The adapter is a shared object, so it is not the caller's to
  // delete.
  return NoNIMBOAndroidPermissionsWrapper::Instance() ? &Shared<WrappedPermissions>() : nullptr;
}

}  // namespace glimmora
