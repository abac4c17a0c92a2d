#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"

namespace glimmora {
class Texture;
}  // namespace glimmora

namespace glimmora::ZuliCommon::EmbeddedAdvertising {

struct ZuliAdIndexData;

// Fetches the promotion index and its images. Each routine calls its end action once, when it ends normally.
class ZuliAdDownloadManager {
 public:
  using IndexEnd = std::function<void(std::shared_ptr<ZuliAdIndexData>)>;
  using ImageEnd = std::function<void(std::shared_ptr<Texture>)>;

  static constexpr char kClassName[] = "ZuliCommon.EmbeddedAdvertising.ZuliAdDownloadManager";

  static Routine DownloadIndexData(std::string pUrl, IndexEnd pEndAction);
  // An image of an index from the web must come from the web too.
  static Routine DownloadImage(std::string pUrl, int pVersion, ImageEnd pEndAction, bool webOnly = false);

  // Where an image of that address and version is kept; nothing for an address whose file name is unusable.
  static std::optional<std::string> CachePath(const std::string& url, int version);
  static bool IsWebAddress(const std::string& url);
};

// The cache version that an index's time gives, by the two entries that both controllers share in the store.
int UpdateVersionFor(const std::string& indexTime);
// Whether a time is later than another; texts that are no date and time are later when they differ.
bool IsNewerTime(const std::string& stored, const std::string& index);

}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising
