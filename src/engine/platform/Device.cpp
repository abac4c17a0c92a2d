/*
 * Holds the world's one device, starting with a bare one, and looks up its settings, where a
 * missing key reads as empty text.
 */
#include "engine/platform/Device.h"

#include "engine/core/World.h"

namespace glimmora {
namespace {

struct Installed {
  std::unique_ptr<Device> device = std::make_unique<Device>();
};

}  // namespace

std::string Device::Setting(const std::string& key) const {
  return mFacts.settings.contains(key) ? mFacts.settings.at(key) : "";
}

std::string Device::Address(const std::string& hostKey, std::string_view path) const {
  std::string host = Setting(hostKey);
  return host.empty() ? "" : host.append(path);
}

Device& CurrentDevice() { return *Shared<Installed>().device; }

// Destroys the device before it, so references from earlier CurrentDevice calls must not be used
// afterwards.
void InstallDevice(std::unique_ptr<Device> device) { Shared<Installed>().device = std::move(device); }

bool IsEditor() {
  const Platform platform = CurrentDevice().Facts().platform;
  return platform == Platform::MacEditor || platform == Platform::WindowsEditor;
}

}  // namespace glimmora
