#include "engine/assets/Resources.h"

#include "engine/core/World.h"

namespace glimmora {
namespace {

struct SharedLibrary {
  std::shared_ptr<ResourceLibrary> library = std::make_shared<ResourceLibrary>();
};

}  // namespace

std::optional<Bytes> ResourceLibrary::ReadFile(const std::string& path) {
  for (const auto& source : mMounted) {
    if (auto bytes = source->ReadFile(path)) return bytes;
  }
  return std::nullopt;
}

ResourceLibrary& Resources() { return *Shared<SharedLibrary>().library; }

Routine UnloadUnusedAssets() {
  co_await NextFrame();
  Resources().UnloadUnused();
}

}  // namespace glimmora
