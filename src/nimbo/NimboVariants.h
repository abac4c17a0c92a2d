#pragma once

#include <memory>
#include <stdexcept>

#include "engine/platform/Device.h"
#include "nimbo/PlatformNimboServiceMgr.h"

// What every feature of the bridge does in the same way.
namespace glimmora {

// The variant of the running platform, made with the platform manager beneath `root`. Any other platform throws
// `unsupported`.
template <class Interface, class Android, class Iphone, class Editor>
std::unique_ptr<Interface> MakeVariant(INimboServiceManager& root, const char* unsupported) {
  INimboServiceManager* platform = root.GetImplementation();
  switch (CurrentDevice().Facts().platform) {
    case Platform::Android:
      return std::make_unique<Android>(*platform);
    case Platform::IPhone:
      return std::make_unique<Iphone>(*platform);
    case Platform::MacEditor:
    case Platform::WindowsEditor:
      return std::make_unique<Editor>(*platform);
    default:
      throw std::runtime_error(unsupported);
  }
}

// A feature's Java object, fetched from the SDK's service manager by its getter at first need and kept from then on.
// Before the start, or when the getter fails (which is logged), there is none, and the next need tries again.
class JavaFeature {
 public:
  JavaFeature(INimboServiceManager* platform, std::string getter)
      : mManager(dynamic_cast<AndroidNimboServiceMgr*>(platform)), mGetter(std::move(getter)) {}

  JavaRef Get();
  // The Android platform manager, or null.
  AndroidNimboServiceMgr* Manager() const { return mManager; }

 private:
  AndroidNimboServiceMgr* mManager;
  std::string mGetter;
  JavaRef mObject;
};

// Hands a new delegate of the SDK's package to one of its static setters, before the start.
void HandDelegate(INimboServiceManager* platform, const std::string& setter, const std::string& delegateClass);

}  // namespace glimmora
