#pragma once

#include <functional>
#include <set>

#include "engine/platform/Device.h"

namespace glimmora {

// Where the desktop keeps what belongs to the player.
struct UserFolders {
  // By the XDG variables and the user's choice of a pictures folder.
  static UserFolders OfUser();
  // All inside one folder.
  static UserFolders Below(const std::string& home);

  std::string cache;
  std::string state;
  std::string pictures;
};

// The phone that the desktop passes for.
struct DeviceProfile {
  Platform platform = Platform::Android;
  int apiLevel = 29;
  std::string operatingSystem = "Android OS 10 / API-29";
  std::string model = "Desktop";
  SystemLanguage language = SystemLanguage::English;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  // These are refused without a prompt.
  std::set<std::string> refusedPermissions;
  // Whether the machine's own cameras count, beside those that the settings name.
  bool realCameras = true;
};

// Starts a program with these arguments, its name first, and answers whether there is such a program.
using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

struct DesktopOptions {
  // Holds boot/, streaming/ and expansion/.
  std::string dataFolder;
  UserFolders folders;
  DeviceProfile profile;
  // Empty for settings.json in the streaming folder.
  std::string settingsFile;
  // These replace what the file says.
  std::map<std::string, std::string> settings;
  // Empty for really starting the desktop's handlers.
  Launcher launcher;
};

}  // namespace glimmora
