/*
 * Downloads the promotion index and its images, and keeps the images in a cache whose file names
 * carry a version. The index is parsed, marked as coming from the web or not, and its relative
 * addresses are completed before the caller gets it. UpdateVersionFor turns the index's time into
 * the version that callers pass to DownloadImage, so a later index makes the old cache files miss.
 * Failures that the routines handle are logged and reach the end action as a null pointer.
 */
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdDownloadManager.h"

#include <ctime>
#include <iomanip>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ZuliCommon/EmbeddedAdvertising/ZuliAdIndexData.h"
#include "engine/assets/BoundedJson.h"
#include "engine/assets/Files.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/assets/WebRequest.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/render/Texture.h"

namespace glimmora::ZuliCommon::EmbeddedAdvertising {
namespace {

// These keys hold the state that lasts between runs. Under other names the stored version would
// not be found, and counting would start again at 0.
constexpr char kUpdateTimeKey[] = "zuli_ad_update_time";
constexpr char kUpdateVersionKey[] = "zuli_ad_update_version";

std::optional<std::tm> ParseTime(const std::string& text) {
  // The order matters: get_time ignores text left over after a match, so a date-only format placed
  // earlier would accept a full time and drop its clock part.
  for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%Y/%m/%d %H:%M:%S", "%Y-%m-%d", "%Y/%m/%d"}) {
    std::tm time{};
    std::istringstream stream(text);
    stream >> std::get_time(&time, format);
    if (!stream.fail()) return time;
  }
  return std::nullopt;
}

// An image or store page address without a scheme lies beside the index.
void ResolveBeside(ZuliAdIndexData& index, const std::string& indexUrl) {
  if (!index.AppDatas) return;
  const std::string folder = FolderOf(indexUrl) + "/";
  for (const auto& app : *index.AppDatas) {
    for (std::string* address : {&app->Icon, &app->ContentImage, &app->PromotionUrl}) {
      // With the index in folder "ads", "a.png" becomes "ads/a.png". Empty addresses, those with a
      // scheme and those starting with a slash stay as they are.
      if (!address->empty() && !Contains(*address, "://") && !address->starts_with("/")) *address = folder + *address;
    }
  }
}

// The start of a text from outside, for the log: printable characters only, and not many of them.
std::string Excerpt(std::string_view text) {
  constexpr size_t kLength = 200;
  std::string excerpt;
  // Replacing control characters also keeps line breaks in a reply from splitting the log entry.
  for (const char c : text.substr(0, kLength)) excerpt += c >= ' ' && c <= '~' ? c : '?';
  if (text.size() > kLength) excerpt += "...";
  return excerpt;
}

}  // namespace

bool ZuliAdDownloadManager::IsWebAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

std::optional<std::string> ZuliAdDownloadManager::CachePath(const std::string& url, int version) {
  const std::string name = FileNameOf(url);
  // The name comes from outside: it names a file of the cache folder, never another folder.
  if (name.empty() || name == "." || name == ".." || Contains(name, "\\")) return std::nullopt;
  // The version goes between stem and extension, so version 3 never finds a file that was kept for
  // version 2.
  return CurrentDevice().Facts().cacheFolder + "/" + StemOf(name) + "_" + std::to_string(version) + ExtensionOf(name);
}

// The address is taken by value because the routine goes on after its caller has returned.
Routine ZuliAdDownloadManager::DownloadIndexData(std::string pUrl, IndexEnd pEndAction) {
  const auto request = WebRequest::Get(pUrl);
  co_await request->Finished();
  std::shared_ptr<ZuliAdIndexData> index;
  if (!request->Failed()) {
    const std::string text = request->Text();
    const auto parsed = ParseBoundedJson(text);
    if (!parsed || !parsed->is_object()) {
      LogWarning("{} ({} bytes)", Excerpt(text), text.size());
      LogWarning("{}->DownloadIndexData: json parse failed.", kClassName);
    } else {
      index = ZuliAdIndexData::PhaseData(&*parsed);
      if (!index) LogWarning("{}->DownloadIndexData: index data parse failed.", kClassName);
      if (index) {
        index->FromWeb = IsWebAddress(pUrl);
        // Once completed, the relative image addresses of a web index are web addresses too, and
        // so pass the webOnly test in DownloadImage.
        ResolveBeside(*index, pUrl);
      }
    }
  } else {
    LogWarning("{}->DownloadIndexData: www error [{}]", kClassName, request->Error());
  }
  if (pEndAction) pEndAction(index);
}

Routine ZuliAdDownloadManager::DownloadImage(std::string pUrl, int pVersion, ImageEnd pEndAction, bool webOnly) {
  const auto cache = CachePath(pUrl, pVersion);
  std::shared_ptr<Texture> texture;
  if (!cache || (webOnly && !IsWebAddress(pUrl))) {
    LogWarning("{}->DownloadImage: the address {} is refused", kClassName, pUrl);
  } else {
    // A cached file is read through the same kind of request, so both sources share the error
    // handling and the decoding test below.
    const bool cached = FileExists(*cache);
    const auto request = WebRequest::Get(cached ? "file://" + *cache : pUrl);
    co_await request->Finished();
    if (request->Failed()) {
      LogWarning("{}->DownloadImage: www error [{}]", kClassName, request->Error());
    } else {
      try {
        // Only a picture that decodes is shown and kept.
        Texture(request->Body(), pUrl).Pixels();
        texture = std::make_shared<Texture>(request->Body(), pUrl);
        // Written only after decoding has succeeded, so an error page sent in place of a picture
        // does not enter the cache.
        if (!cached) WriteWholeFile(*cache, request->Body());
      } catch (const ContentError& error) {
        LogWarning("{}->DownloadImage: {} is no picture: {}", kClassName, pUrl, error.what());
        // Without this, a damaged cache file would be read again each time; once it is removed,
        // the next call downloads the picture.
        if (cached) RemoveFile(*cache);
      }
    }
  }
  if (pEndAction) pEndAction(texture);
}

bool IsNewerTime(const std::string& stored, const std::string& index) {
  auto was = ParseTime(stored);
  auto now = ParseTime(index);
  // If either text cannot be read as a time, any difference counts as newer, and equal texts do
  // not.
  if (!was || !now) return stored != index;
  return std::mktime(&*now) > std::mktime(&*was);
}

// With version 2 stored, a later time gives 3, while an equal or earlier one keeps 2. The new time
// is stored along with the version, so the second controller, asking with the same time, gets 3
// again and not 4.
int UpdateVersionFor(const std::string& indexTime) {
  KeyValueStore& store = Store();
  if (!store.HasKey(kUpdateTimeKey)) {
    store.SetText(kUpdateTimeKey, indexTime);
    store.SetInt(kUpdateVersionKey, 0);
    return 0;
  }
  int version = store.GetInt(kUpdateVersionKey, 0);
  if (IsNewerTime(store.GetText(kUpdateTimeKey), indexTime)) {
    // Held at its end, where counting on would wrap to a version long gone.
    if (version < std::numeric_limits<int>::max()) ++version;
    store.SetText(kUpdateTimeKey, indexTime);
    store.SetInt(kUpdateVersionKey, version);
  }
  return version;
}

}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising
