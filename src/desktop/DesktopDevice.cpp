/*
 * Sets up a desktop that answers as a phone and installs it as the world's device. Install gathers
 * facts from the options and settings, derives the expansion file's path, links a built file
 * there, makes the Desktop parts and, for Android, the Java classes, then hands the device over
 * and mounts the content. Most other methods pass their call on to the Desktop object, whose
 * dialogs and prompts share one layer. The expansion file is mounted at most once, during Install
 * or later from the Level phase.
 */
#include "desktop/DesktopDevice.h"

#include <filesystem>

#include "desktop/Desktop.h"
#include "desktop/DesktopSettings.h"
#include "desktop/GamesServices.h"
#include "desktop/Handlers.h"
#include "desktop/VideoFeeds.h"
#include "engine/assets/FolderSource.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ZipSource.h"
#include "engine/core/Log.h"

namespace glimmora {
namespace {

constexpr char kPackageKey[] = "app_bundle_identifier";
constexpr char kVersionCodeKey[] = "app_version_code";
constexpr char kExpansionUrlKey[] = "expansion_url";
constexpr char kDefaultPackage[] = "org.glimmora.game";
constexpr int kDefaultVersionCode = 1;

std::string Package(const DeviceFacts& facts) {
  return facts.settings.contains(kPackageKey) ? facts.settings.at(kPackageKey) : kDefaultPackage;
}

int VersionCode(const DeviceFacts& facts) {
  if (!facts.settings.contains(kVersionCodeKey)) return kDefaultVersionCode;
  // Text without a number and a number too large for an int both make std::stoi throw; either
  // becomes a ContentError, which is what Install announces for unsound settings.
  try {
    return std::stoi(facts.settings.at(kVersionCodeKey));
  } catch (const std::exception&) {
    throw ContentError("The setting " + std::string(kVersionCodeKey) + " is no number");
  }
}

std::string StorageFolder(const DesktopOptions& options) { return options.folders.state + "/storage"; }

// With the default package and version code, this gives
// storage/Android/obb/org.glimmora.game/main.1.org.glimmora.game.obb below the state folder.
std::string ExpansionPath(const DesktopOptions& options, const DeviceFacts& facts) {
  const std::string package = Package(facts);
  return fmt::format("{}/Android/obb/{}/main.{}.{}.obb", StorageFolder(options), package, VersionCode(facts), package);
}

DeviceFacts FactsOf(const DesktopOptions& options) {
  DeviceFacts facts{.platform = options.profile.platform,
                    .operatingSystem = options.profile.operatingSystem,
                    .model = options.profile.model,
                    .language = options.profile.language,
                    .orientation = options.profile.orientation,
                    .dataFolder = options.dataFolder,
                    .streamingFolder = options.dataFolder + "/streaming",
                    .cacheFolder = options.folders.cache,
                    .stateFolder = options.folders.state};
  const std::string file =
      options.settingsFile.empty() ? facts.streamingFolder + "/settings.json" : options.settingsFile;
  // Filled in last, because both the default file's path and ReadSettings need the streaming
  // folder set above.
  facts.settings = ReadSettings(file, options.settings, facts.streamingFolder);
  return facts;
}

// The build leaves the expansion file beside the program; the phone's storage gets a link to it.
void LinkBuiltExpansionFile(const DesktopOptions& options, const std::string& path) {
  namespace fs = std::filesystem;
  // Looked up under the name that the package and version code give, so a file built for another
  // version is not found and not linked.
  const fs::path built = fs::path(options.dataFolder) / "expansion" / fs::path(path).filename();
  std::error_code error;
  if (!fs::exists(built, error)) return;
  // A downloaded file stays; a link stays only while it names this build's file, so another build's is never used.
  const bool linked = fs::is_symlink(path, error);
  // Here exists follows a link while is_symlink looks at the link itself, so a link whose target
  // is gone still counts as linked and is replaced below.
  if (!linked && fs::exists(path, error)) return;
  if (linked && fs::read_symlink(path, error) == fs::absolute(built)) return;
  fs::create_directories(fs::path(path).parent_path(), error);
  // Takes away the link itself, not the file it names, and an absent path is no error. It has to
  // go first, because create_symlink fails on a name that is taken. Each call resets the error, so
  // the warning tells how the last one ended.
  fs::remove(path, error);
  fs::create_symlink(fs::absolute(built), path, error);
  if (error) LogWarning("The expansion file cannot be linked to {}: {}", path, error.message());
}

}  // namespace

// Members are built in the order in which Desktop declares them, not in the order written here.
// The dialogs keep references to the layer and the album, so those two must stay declared before
// them.
Desktop::Desktop(const DesktopOptions& given, const DeviceFacts& facts, std::string expansionPath)
    : options(given),
      storageFolder(StorageFolder(given)),
      packageName(Package(facts)),
      versionCode(VersionCode(facts)),
      album(given.folders.pictures),
      dialogs(layer, album, given.folders.cache, given.launcher),
      permissions(layer, given.folders.state + "/permissions.json", given.profile.refusedPermissions),
      download(std::move(expansionPath),
               facts.settings.contains(kExpansionUrlKey) ? facts.settings.at(kExpansionUrlKey) : "") {}

DesktopDevice& DesktopDevice::Install(const DesktopOptions& options) {
  DeviceFacts facts = FactsOf(options);
  const std::string expansion = ExpansionPath(options, facts);
  LinkBuiltExpansionFile(options, expansion);
  auto desktop = std::make_unique<Desktop>(options, facts, expansion);
  // An answer still on its way must not reach the wrapper and the handlers that the world is about to take down.
  World::Current().onQuit.Add(&desktop->layer, [prompts = &desktop->permissions] { prompts->FinishDeliveries(); });
  // The classes keep references to the Desktop object. Moving the unique_ptr below leaves that
  // object at its address, so they stay valid. The facts must be used before they are moved as
  // well.
  if (facts.platform == Platform::Android) DefineJavaClasses(*desktop, facts);
  if (facts.platform == Platform::Android) SetSocialPlatform(std::make_shared<GamesServices>(desktop->layer));
  // The constructor is private, so make_unique cannot reach it. Ownership passes on in the next
  // line; the plain pointer then serves the mounting, the callback and the return value.
  auto* device = new DesktopDevice(std::move(facts), std::move(desktop));
  InstallDevice(std::unique_ptr<Device>(device));
  Resources().Mount(std::make_shared<FolderSource>(options.dataFolder + "/boot"));
  device->MountExpansionFile();
  // Tries again for a download that ends after start-up. Once the file is mounted, the call
  // returns at its first check.
  World::Current().During(Phase::Level).Add(&device->mDesktop->layer, [device] { device->MountExpansionFile(); });
  return *device;
}

DesktopDevice::DesktopDevice(DeviceFacts facts, std::unique_ptr<Desktop> desktop)
    : Device(std::move(facts)), mDesktop(std::move(desktop)) {}

// Defined here, where Desktop is a whole type; the header only declares it.
DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::MountExpansionFile() {
  if (mDesktop->expansionMounted || !mDesktop->download.IsFinished()) return;
  // Set before the attempt, so an unreadable file is logged once and not tried again at each later
  // call.
  mDesktop->expansionMounted = true;
  try {
    Resources().Mount(std::make_shared<ZipSource>(mDesktop->download.Path()));
  } catch (const ContentError& error) {
    LogError("The expansion file cannot be read: {}", error.what());
  }
}

bool DesktopDevice::HasOpenDialog() const { return mDesktop->layer.HasOpenDialog(); }

const Dialog* DesktopDevice::TopDialog() const { return mDesktop->layer.TopDialog(); }

std::optional<Vec2> DesktopDevice::DialogButtonPlace(int number) const { return mDesktop->layer.ButtonPlace(number); }

PublisherSdk* DesktopDevice::Publisher() const { return mDesktop->publisher.get(); }

std::vector<std::string> DesktopDevice::ToastTexts() const { return mDesktop->layer.ToastTexts(); }

void DesktopDevice::FinishDeliveries() { mDesktop->permissions.FinishDeliveries(); }

NativeDialogs& DesktopDevice::Dialogs() {
  if (Facts().platform != Platform::Android) return mDesktop->noDialogs;
  return mDesktop->dialogs;
}

void DesktopDevice::OpenUrl(const std::string& url) {
  // Uses the desktop's dialogs directly, so a link also opens on platforms where Dialogs() answers
  // with noDialogs.
  if (!url.empty()) mDesktop->dialogs.Launch(OpenArguments(url));
}

void DesktopDevice::ShowBusyIndicator(bool shown) { mDesktop->layer.SetBusy(shown); }

std::vector<CameraInfo> DesktopDevice::Cameras() { return ListCameras(Facts(), mDesktop->options.profile.realCameras); }

std::shared_ptr<VideoFeed> DesktopDevice::OpenCamera(const std::string& name, CameraFormat format) {
  return OpenCameraFeed(Facts(), mDesktop->options.profile.realCameras, name, format);
}

std::shared_ptr<VideoFeed> DesktopDevice::OpenVideo(const std::string& url) { return OpenVideoFeed(url); }

}  // namespace glimmora
