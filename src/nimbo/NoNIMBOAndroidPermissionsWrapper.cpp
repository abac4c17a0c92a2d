#include "nimbo/NoNIMBOAndroidPermissionsWrapper.h"

#include "engine/core/World.h"

namespace glimmora {

// It is handed its wrapper, since the world may not be asked from another thread.
class NoNIMBOAndroidPermissionsWrapperDelegate final : public JavaObject {
 public:
  explicit NoNIMBOAndroidPermissionsWrapperDelegate(NoNIMBOAndroidPermissionsWrapper& wrapper)
      : JavaObject("com.wendle.nimbokit.core.utils.permissions.AndroidPermissionsWrapperDelegate") {
    Define("onRequestPermissionsResult",
           [&wrapper](const std::string& message) { wrapper.OnRequestPermissionsResult(message); });
  }
};

NoNIMBOAndroidPermissionsWrapper* NoNIMBOAndroidPermissionsWrapper::Instance() {
  auto& wrapper = Shared<NoNIMBOAndroidPermissionsWrapper>();
  const auto makeDelegate = [&] { return std::make_shared<NoNIMBOAndroidPermissionsWrapperDelegate>(wrapper); };
  return wrapper.CreateJavaObject(makeDelegate) ? &wrapper : nullptr;
}

void NoNIMBOAndroidPermissionsWrapper::OnRequestPermissionsResult(const std::string& message) {
  const auto result = PermissionsResult::Parse(message);
  OnRequestPermissionsResultEvent.Raise(result.permissions, result.granted);
}

}  // namespace glimmora
