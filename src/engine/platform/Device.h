#pragma once

#include <map>

#include "engine/platform/NativeDialogs.h"
#include "engine/platform/VideoFeed.h"

namespace glimmora {

enum class Platform { Android, IPhone, WindowsPhone, MacEditor, WindowsEditor, Other };
enum class SystemLanguage { English, Chinese, Japanese, Korean, Russian, Other };
enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// What stays the same for a whole run. Folders are absolute and end without a slash.
struct DeviceFacts {
  Platform platform = Platform::Other;
  // As in "Android OS 10 / API-29".
  std::string operatingSystem;
  std::string model;
  std::string uniqueId;
  SystemLanguage language = SystemLanguage::English;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;

  // What came with the game, and the part of it that is read by path. Neither may be written to.
  std::string dataFolder;
  std::string streamingFolder;
  // For files that may vanish between runs, and for those that must not.
  std::string cacheFolder;
  std::string stateFolder;

  // The hosts, identifiers and keys of the settings file.
  std::map<std::string, std::string> settings;
};

struct CameraInfo {
  std::string name;
  bool frontFacing = false;
};

struct CameraFormat {
  int width = 0;
  int height = 0;
  int framesPerSecond = 0;
};

// The machine that the game runs on. This base is a bare one, with no dialogs, links or cameras.
class Device {
 public:
  explicit Device(DeviceFacts facts = {}) : mFacts(std::move(facts)) {}
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  virtual ~Device() = default;

  const DeviceFacts& Facts() const { return mFacts; }
  // Empty when it is not set.
  std::string Setting(const std::string& key) const;
  // The host that a setting names, followed by `path`; empty when the host is not set.
  std::string Address(const std::string& hostKey, std::string_view path) const;

  virtual NativeDialogs& Dialogs() { return mNoDialogs; }
  // Hands an address to the system, outside the game.
  virtual void OpenUrl(const std::string& /*url*/) {}
  // The system's small spinner.
  virtual void ShowBusyIndicator(bool /*shown*/) {}

  virtual std::vector<CameraInfo> Cameras() { return {}; }
  // The format is a wish. Null when there is no such camera.
  virtual std::shared_ptr<VideoFeed> OpenCamera(const std::string& /*name*/, CameraFormat /*format*/) {
    return nullptr;
  }
  // A path or an address. The video loops once it plays. Null on a device that plays none.
  virtual std::shared_ptr<VideoFeed> OpenVideo(const std::string& /*url*/) { return nullptr; }

 private:
  DeviceFacts mFacts;
  NativeDialogs mNoDialogs;
};

// The world's device, which is a bare one until another is installed.
Device& CurrentDevice();
// The world keeps it to its own end. Install it before the game's first object is made.
void InstallDevice(std::unique_ptr<Device> device);

inline bool IsAndroid() { return CurrentDevice().Facts().platform == Platform::Android; }
bool IsEditor();

}  // namespace glimmora
