#include "engine/assets/Resources.h"

#include <malloc.h>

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
  // The allocator is told to keep large free blocks for the renderer, so what was unloaded would stay resident.
  malloc_trim(0);
}

}  // namespace glimmora
