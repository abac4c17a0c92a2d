#pragma once

#include "engine/assets/AssetSource.h"

// Downloaded bundles in the device's cache folder, one version of each address.
namespace glimmora {

// Nothing when the cache lacks that version, or its copy is damaged.
std::optional<Bytes> ReadCachedBundle(const std::string& url, int version);
// Replaces any other version. What is no sound archive is not kept.
void CacheBundle(const std::string& url, int version, const Bytes& bytes);

}  // namespace glimmora
