#include "nimbo/NimboUtils.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/BoundedJson.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/assets/WebRequest.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

constexpr char kFileUtilsClass[] = "com.wendle.nimbokit.core.utils.NimboKitFileUtils";
constexpr char kConfigMissing[] =
    "NIMBOMgr::ReadNimboConfigFromFile failed reading json file Assets/StreamingAssets/nimbo.json !!";

struct CachedFacts {
  std::string bundleIdentifier;
  std::string bundleVersion;
  JavaRef playerClass;
};

// The path below `folder`, or nothing when the relative path would leave it.
std::optional<std::string> Inside(const std::string& folder, const std::string& relative) {
  const fs::path joined = (fs::path(folder) / relative).lexically_normal();
  const fs::path base = fs::path(folder).lexically_normal();
  const auto [end, unused] = std::mismatch(base.begin(), base.end(), joined.begin(), joined.end());
  if (fs::path(relative).is_absolute() || end != base.end()) return std::nullopt;
  return joined.string();
}

std::string StreamingPath(const std::string& relative) {
  return CurrentDevice().Facts().streamingFolder + "/" + relative;
}

// What is logged of a fact of the package: a line followed by the fact, or a line that says that there is none.
struct FactLines {
  std::string_view found;
  std::string_view missing;
};

// A fact of the package, by a field of its package information.
std::string PackageFact(const std::string& field, std::string& cached, FactLines lines) {
  if (cached.empty()) {
    try {
      const JavaRef context = NotNull(NimboUtils::CurrentActivity()).Call<JavaRef>("getApplicationContext");
      const auto name = NotNull(context).Call<std::string>("getPackageName");
      const JavaRef manager = context->Call<JavaRef>("getPackageManager");
      const JavaRef info = NotNull(manager).Call<JavaRef>("getPackageInfo", name, 0);
      cached = NotNull(info).Get<std::string>(field);
    } catch (const JavaFailure& failure) {
      LogError("{}", failure.what());
    }
  }
  if (cached.empty()) {
    LogInfo("{}", lines.missing);
  } else {
    LogInfo("{}{}", lines.found, cached);
  }
  return cached;
}

// A file of the streaming folder: read as a file, or, when the folder is an address inside the package, through a web
// request, which holds the calling thread for at most eight seconds.
std::optional<Bytes> ReadStreamingBytes(const std::string& relative) {
  constexpr std::chrono::seconds kRequestLimit{8};
  const std::string folder = CurrentDevice().Facts().streamingFolder;
  const auto path = Inside(folder, relative);
  if (!path) {
    LogError("{} lies outside the streaming folder", relative);
    return std::nullopt;
  }
  if (!Contains(folder, "jar:file") && !Contains(folder, "://")) return ReadWholeFile(*path);
  const std::string url = StreamingPath(fs::path(relative).lexically_normal().string());
  LogInfo("trying to read file: {}", url);
  const auto request = WebRequest::Get(url);
  if (!request->Wait(kRequestLimit) || request->Failed()) return std::nullopt;
  return request->Body();
}

// A text that is no UTF-8 keeps its place, with the replacement character for what does not decode.
std::string QuotedJson(std::string_view text) {
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::optional<std::string> NimboUtils::ReadStreamingAssetsFile(const std::string& fileRelativePath) {
  try {
    const auto bytes = ReadStreamingBytes(fileRelativePath);
    if (!bytes) return std::nullopt;
    return TextOf(*bytes);
  } catch (const std::exception& error) {
    LogError("ReadStreamingAssetsFile {}: {}", fileRelativePath, error.what());
    return std::nullopt;
  }
}

std::optional<std::string> NimboUtils::ReadAndroidAssetsFile(const std::string& fileRelativePath) {
  try {
    const JavaRef activity = CurrentActivity();
    if (!activity) return std::nullopt;
    const JavaRef assets = activity->Call<JavaRef>("getAssets");
    if (!assets) return std::nullopt;
    const JavaRef stream = assets->Call<JavaRef>("open", fileRelativePath);
    if (!stream) return std::nullopt;
    const JavaRef utils = NewJavaObject(kFileUtilsClass);
    return NotNull(utils).Call<std::optional<std::string>>("convertStreamToString", stream);
  } catch (const JavaFailure& failure) {
    LogError("ReadAndroidAssetsFile {}: {}", fileRelativePath, failure.what());
    return std::nullopt;
  }
}

std::string NimboUtils::ReadNimboConfigFromFile() {
  const bool iphone = CurrentDevice().Facts().platform == Platform::IPhone;
  std::optional<std::string> text;
  if (iphone) {
    text = ReadStreamingAssetsFile("nimbo_ios.json");
  } else {
    text = ReadAndroidAssetsFile("nimbo_google.json");
    if (text) LogInfo("Read nimbo_google.json directly from android assets folder !");
    if (!text) text = ReadStreamingAssetsFile("nimbo_google.json");
    if (!text) text = ReadStreamingAssetsFile("nimbo_amazon.json");
  }
  if (!text) text = ReadStreamingAssetsFile("nimbo.json");
  if (!text) {
    text = ReadStreamingAssetsFile(iphone ? "nimbo_ios_.json" : "nimbo_google_.json");
    if (text) LogWarning("NIMBO - You are using test json configuration file  !!");
  }
  if (text) return *text;
  LogError(kConfigMissing);
  return "{}";
}

void NimboUtils::NativeLog(std::string_view line) {
  // Seconds with one decimal, their thousands grouped.
  const auto tenths = static_cast<long long>(TimeSinceStart() * 10);
  std::string whole = std::to_string(tenths / 10);
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
  LogInfo("{}.{}:{}", whole, tenths % 10, line);
}

JavaRef NimboUtils::VelkinPlayerJavaClass() {
  JavaRef& cached = Shared<CachedFacts>().playerClass;
  if (!cached) cached = FindJavaClass(kPlayerClass);
  return cached;
}

JavaRef NimboUtils::CurrentActivity() {
  const JavaRef player = VelkinPlayerJavaClass();
  if (!player) return nullptr;
  try {
    return player->Get<JavaRef>("currentActivity");
  } catch (const JavaFailure&) {
    return nullptr;
  }
}

std::string NimboUtils::BundleIdentifier() {
  return PackageFact("packageName", Shared<CachedFacts>().bundleIdentifier,
                     {"Velkin native bundle identifier: ", "Velkin native bundle identifier NULL"});
}

std::string NimboUtils::bundleVersion() {
  return PackageFact("versionName", Shared<CachedFacts>().bundleVersion,
                     {"Velkin native bundle version: ", "Velkin native bundle version NULL"});
}

std::string NimboUtils::temporaryCachePath() {
  const std::string& folder = CurrentDevice().Facts().cacheFolder;
  if (!folder.empty()) return folder;
  try {
    const JavaRef cache = NotNull(CurrentActivity()).Call<JavaRef>("getCacheDir");
    return cache ? cache->Call<std::string>("getAbsolutePath") : "";
  } catch (const JavaFailure&) {
    return "";
  }
}

const std::string& NimboUtils::NimboRootPath() {
  static const std::string kRoot = (fs::path("Wendle") / "NIMBO").string();
  return kRoot;
}

ConsentType NimboUtils::StringToConsentType(const std::optional<std::string>& consentTypeStr) {
  if (!consentTypeStr) return ConsentType::UNKNOWN;
  for (const ConsentType type : {ConsentType::PA, ConsentType::NPA, ConsentType::UA, ConsentType::NE}) {
    if (EqualsIgnoringCase(*consentTypeStr, NameOf(type))) return type;
  }
  return ConsentType::UNKNOWN;
}

JavaRef NimboUtils::CreateJavaHashMapFromDictionary(const TextMap* keysDict) {
  if (!keysDict) return nullptr;
  JavaRef map = NewJavaObject("java.util.HashMap");
  for (const auto& [key, value] : *keysDict) {
    const JavaRef javaKey = NewJavaObject("java.lang.String", key);
    const JavaRef javaValue = NewJavaObject("java.lang.String", value.value_or(""));
    NotNull(map).Call<JavaValue>("put", javaKey, javaValue);
  }
  return map;
}

JavaRef NimboUtils::CreateJavaJSONObjectFromDictionary(const nlohmann::json* keysDict) {
  if (!keysDict) return nullptr;
  return NewJavaObject("org.json.JSONObject", keysDict->dump());
}

std::optional<std::string> NimboUtils::BuildJsonStringFromDict(const TextMap* eventParams) {
  if (!eventParams) return std::nullopt;
  std::vector<std::string> pairs;
  for (const auto& [key, value] : *eventParams) {
    pairs.push_back(QuotedJson(key) + " : " + QuotedJson(value.value_or("")));
  }
  return "{" + Join(pairs, ",") + "}";
}

std::optional<std::string> NimboUtils::BuildJsonStringFromDict(const nlohmann::json* eventParams) {
  if (!eventParams) return std::nullopt;
  return eventParams->dump();
}

void NimboUtils::MakeDir(const std::string& path) { JavaClass(kFileUtilsClass)->Call("makeDir", path); }

bool NimboUtils::CopyStreamingAssetsFile(const std::string& streamingAssetsfileRelativePath,
                                         const std::string& destinationFilePath) {
  try {
    const auto bytes = ReadStreamingBytes(streamingAssetsfileRelativePath);
    return bytes && WriteWholeFile(destinationFilePath, *bytes);
  } catch (const std::exception& error) {
    LogError("CopyStreamingAssetsFile {}: {}", streamingAssetsfileRelativePath, error.what());
    return false;
  }
}

void NimboUtils::DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs) {
  if (!fs::is_directory(sourceDirName)) {
    throw fs::filesystem_error("Source directory does not exist or could not be found", sourceDirName,
                               std::make_error_code(std::errc::no_such_file_or_directory));
  }
  fs::create_directories(destDirName);
  for (const auto& entry : fs::directory_iterator(sourceDirName)) {
    const fs::path target = fs::path(destDirName) / entry.path().filename();
    if (entry.is_regular_file()) {
      fs::copy_file(entry.path(), target);
    } else if (copySubDirs && entry.is_directory()) {
      DirectoryCopy(entry.path().string(), target.string(), true);
    }
  }
}

void NimboUtils::Unzip(const std::string& streamingAssetsZipFilePath, const std::string& destinationFolder) {
  const std::string temporary = destinationFolder + "/tmpqznimbo.zip";
  if (!CopyStreamingAssetsFile(streamingAssetsZipFilePath, temporary)) {
    LogError("Unzip:: Didn't read streaming assets zip file {}", streamingAssetsZipFilePath);
    return;
  }
  try {
    if (IsAndroid()) {
      const JavaRef zip = NewJavaObject("com.wendle.nimbokit.core.utils.ZipDecompress", temporary, destinationFolder);
      NotNull(zip).Call("setActivity", CurrentActivity());
      if (!zip->Call<bool>("unzip")) {
        LogError("NimboUtils::Unzip file {} was not unzipped to {}", temporary, destinationFolder);
      }
    }
  } catch (const JavaFailure& failure) {
    LogError("NimboUtils::Unzip: {}", failure.what());
  }
  if (FileExists(temporary)) RemoveFile(temporary);
}

std::optional<size_t> NimboUtils::MatchEnumName(const std::vector<std::string_view>& names, std::string_view text) {
  const std::string wanted = Lowercase(text);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string name = Lowercase(names[i]);
    if (Contains(name, wanted) || Contains(wanted, name)) return i;
  }
  return std::nullopt;
}

NimboLocalConfig::NimboLocalConfig(std::string_view configJson) {
  auto parsed = ParseBoundedJson(configJson);
  if (parsed && parsed->is_object()) {
    _nimboConfig = std::make_unique<nlohmann::json>(std::move(*parsed));
  } else {
    LogError("failed to parse local config json.");
  }
}

NimboLocalConfig::~NimboLocalConfig() = default;
NimboLocalConfig::NimboLocalConfig(NimboLocalConfig&&) noexcept = default;
NimboLocalConfig& NimboLocalConfig::operator=(NimboLocalConfig&&) noexcept = default;

const nlohmann::json* NimboLocalConfig::Get(const Path& path) const {
  const nlohmann::json* current = _nimboConfig.get();
  if (path.empty()) return nullptr;
  for (const std::string& key : path) {
    if (!current || !current->is_object() || !current->contains(key)) return nullptr;
    current = &(*current)[key];
  }
  return current;
}

bool NimboLocalConfig::GetBool(const Path& path, bool def) const {
  const nlohmann::json* value = Get(path);
  return value && value->is_boolean() ? value->get<bool>() : def;
}

std::string NimboLocalConfig::GetString(const Path& path, const std::string& def) const {
  const nlohmann::json* value = Get(path);
  return value && value->is_string() ? value->get<std::string>() : def;
}

std::int64_t NimboLocalConfig::GetLong(const Path& path, std::int64_t def) const {
  const nlohmann::json* value = Get(path);
  return value && value->is_number_integer() ? value->get<std::int64_t>() : def;
}

const nlohmann::json* NimboLocalConfig::GetArray(const Path& path) const {
  const nlohmann::json* value = Get(path);
  return value && value->is_array() ? value : nullptr;
}

bool NimboVersionsMgr::IsPackageExist(std::string pkgName) {
  const size_t suffix = pkgName.find(".velkinpackage", 1);
  if (suffix != std::string::npos) pkgName.erase(suffix);
  const std::string marker = (fs::path("nimbo") / "versions" / (pkgName + ".velkinpackage.version.txt")).string();
  return NimboUtils::ReadStreamingAssetsFile(marker).has_value();
}

const NimboSerializedData* NimboSerializedData::Instance() {
  auto& record = Shared<std::optional<NimboSerializedData>>();
  if (record) return &*record;
  const auto bytes = Resources().ReadFile("NimboSerializedData.record.json");
  const auto parsed = bytes ? ParseBoundedJson(TextOf(*bytes)) : std::nullopt;
  if (!parsed || !parsed->is_object()) return nullptr;
  const auto text = [&](const char* key) {
    const auto found = parsed->find(key);
    return found != parsed->end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  record = NimboSerializedData{text("velkinVersion"),
                               text("productName"),
                               text("bundleIdentifier"),
                               text("bundleVersion"),
                               text("androidBundleVersionCode"),
                               text("nimboVersion"),
                               text("buildTime"),
                               text("velkinScriptingBackend")};
  return &*record;
}

std::string NimboSerializedData::ToString() const {
  return Join({velkinVersion, productName, bundleIdentifier, bundleVersion, androidBundleVersionCode, buildTime,
               velkinScriptingBackend, nimboVersion},
              " ");
}

}  // namespace glimmora
