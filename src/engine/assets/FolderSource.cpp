/*
 * Serves assets from one folder; a refused path or a missing file gives nothing, while a file that
 * is there but cannot be read throws.
 */
#include "engine/assets/FolderSource.h"

#include <algorithm>

#include "engine/assets/Files.h"
#include "engine/core/Text.h"

namespace glimmora {

std::optional<Bytes> FolderSource::ReadFile(const std::string& path) {
  const std::string fullPath = mFolder + "/" + path;
  if (!StaysInside(path) || !FileExists(fullPath)) return std::nullopt;
  auto bytes = ReadWholeFile(fullPath);
  if (!bytes) throw ContentError(fullPath + ": cannot be read");
  return bytes;
}

bool StaysInside(std::string_view path) {
  // Whole segments are compared: "a/../b" is refused, "a..b/c" is not.
  return !path.starts_with('/') && std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace glimmora
