/*
 * Stores each bundle in a folder named by the hash of its address, as a file named by its version.
 * Both directions verify the whole archive, so a damaged copy reads as a missing one.
 */
#include "engine/assets/BundleCache.h"

#include <filesystem>

#include "engine/assets/ZipSource.h"
#include "engine/platform/Device.h"

namespace glimmora {
namespace {

// FNV-1a, which is the same in every run.
std::uint64_t HashOf(std::string_view text) {
  constexpr std::uint64_t kBasis = 0xcbf29ce484222325, kPrime = 0x100000001b3;
  std::uint64_t hash = kBasis;
  for (const std::uint8_t byte : BytesOf(text)) hash = (hash ^ byte) * kPrime;
  return hash;
}

// Empty on a device without a cache.
std::string CachePath(const std::string& url, int version) {
  const std::string& folder = CurrentDevice().Facts().cacheFolder;
  return folder.empty() ? "" : fmt::format("{}/bundles/{:016x}/{}", folder, HashOf(url), version);
}

bool IsSound(const std::string& url, const Bytes& bytes) {
  try {
    // Only ContentError means unsound; any other exception passes through to the caller.
    ZipSource(url, bytes).Verify();
    return true;
  } catch (const ContentError&) {
    return false;
  }
}

}  // namespace

std::optional<Bytes> ReadCachedBundle(const std::string& url, int version) {
  auto bytes = ReadWholeFile(CachePath(url, version));
  if (bytes && !IsSound(url, *bytes)) return std::nullopt;
  return bytes;
}

void CacheBundle(const std::string& url, int version, const Bytes& bytes) {
  const std::string path = CachePath(url, version);
  // The check comes before the removal, so a damaged download leaves the copy that is already
  // there.
  if (path.empty() || !IsSound(url, bytes)) return;
  std::error_code ignored;
  // The folder holds the versions of this one address. Failing to clear it does not stop the write
  // below.
  std::filesystem::remove_all(FolderOf(path), ignored);
  WriteWholeFile(path, bytes);
}

}  // namespace glimmora
