#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Java.h"
#include "nimbo/NimboTypes.h"

namespace glimmora {

// The bridge's small helpers: files that came with the game, facts of the Android package, conversions for the Java
// side and log lines. Texts that may be null are optional.
class NimboUtils {
 public:
  using TextMap = std::map<std::string, std::optional<std::string>>;

  // The text of a file below the streaming-assets folder, or nothing. A path that leaves the folder reads nothing.
  static std::optional<std::string> ReadStreamingAssetsFile(const std::string& fileRelativePath);
  // Through the activity's asset manager, or nothing.
  static std::optional<std::string> ReadAndroidAssetsFile(const std::string& fileRelativePath);
  // The publisher configuration, at the least "{}".
  static std::string ReadNimboConfigFromFile();
  // A line with the seconds since the start in front.
  static void NativeLog(std::string_view line);

  static JavaRef CurrentActivity();
  static JavaRef VelkinPlayerJavaClass();
  // Empty when it cannot be had; asked again on the next read.
  static std::string BundleIdentifier();
  static std::string bundleVersion();
  static std::string temporaryCachePath();
  static const std::string& NimboRootPath();

  static ConsentType StringToConsentType(const std::optional<std::string>& consentTypeStr);
  // Null for no map.
  static JavaRef CreateJavaHashMapFromDictionary(const TextMap* keysDict);
  static JavaRef CreateJavaJSONObjectFromDictionary(const nlohmann::json* keysDict);
  // A JSON object of texts, written as `{"key" : "value",...}`.
  static std::optional<std::string> BuildJsonStringFromDict(const TextMap* eventParams);
  static std::optional<std::string> BuildJsonStringFromDict(const nlohmann::json* eventParams);

  // A Java failure reaches the caller.
  static void MakeDir(const std::string& path);
  static bool CopyStreamingAssetsFile(const std::string& streamingAssetsfileRelativePath,
                                      const std::string& destinationFilePath);
  // Throws `std::filesystem::filesystem_error` for a missing source or a file that is there already.
  static void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs);
  static void Unzip(const std::string& streamingAssetsZipFilePath, const std::string& destinationFolder);

  // The first of `names` whose lower case contains the text's, or is contained in it.
  static std::optional<size_t> MatchEnumName(const std::vector<std::string_view>& names, std::string_view text);
  // The value of T whose name matches so, `names` in T's order; T's default value and an error when none does.
  template <class T>
  static T GetEnumFromString(std::string_view typeName, const std::vector<std::string_view>& names,
                             std::string_view enumValueAsString) {
    if (const auto found = MatchEnumName(names, enumValueAsString)) return static_cast<T>(*found);
    LogError("Didn't match enum {} value of {}", typeName, enumValueAsString);
    return T();
  }
};

// The publisher configuration, parsed, with lookups by a path of keys from the top down.
class NimboLocalConfig {
 public:
  using Path = std::vector<std::string>;

  explicit NimboLocalConfig(std::string_view configJson);
  ~NimboLocalConfig();
  NimboLocalConfig(NimboLocalConfig&&) noexcept;
  NimboLocalConfig& operator=(NimboLocalConfig&&) noexcept;

  // Null when any key is missing, the path is empty or the text did not parse to an object.
  const nlohmann::json* Get(const Path& path) const;
  // The value when it is of exactly that kind, else `def`.
  bool GetBool(const Path& path, bool def) const;
  std::string GetString(const Path& path, const std::string& def) const;
  std::int64_t GetLong(const Path& path, std::int64_t def) const;
  const nlohmann::json* GetArray(const Path& path) const;

 private:
  std::unique_ptr<nlohmann::json> _nimboConfig;
};

// Whether a package of the SDK came with the game, by its marker file.
class NimboVersionsMgr {
 public:
  static bool IsPackageExist(std::string pkgName);
  static bool IsGLDInstalled() { return IsPackageExist("NIMBOGameLevelData"); }
  static bool IsRewardedAdsInstalled() { return IsPackageExist("NIMBORewardedAds"); }
  static bool IsMonetizationInstalled() { return IsPackageExist("NIMBOMonetization"); }
  static bool IsBannersInstalled() { return IsPackageExist("NIMBOBanners"); }
  static bool IsSplashInstalled() { return IsPackageExist("NIMBOSplash"); }
  static bool IsGoogleAnalyticsInstalled() { return IsPackageExist("NIMBOGoogleAnalytics"); }
  static bool IsCrashMonitoringToolInstalled() { return IsPackageExist("NIMBOCrashTool"); }
  static bool IsAppsFlyerInstalled() { return IsPackageExist("NIMBOAppsFlyer"); }
};

// The build record, which the build writes as the resource "NimboSerializedData.record.json".
struct NimboSerializedData {
  static const NimboSerializedData* Instance();
  std::string ToString() const;

  std::string velkinVersion;
  std::string productName;
  std::string bundleIdentifier;
  std::string bundleVersion;
  std::string androidBundleVersionCode;
  std::string nimboVersion;
  std::string buildTime;
  std::string velkinScriptingBackend;
};

}  // namespace glimmora
