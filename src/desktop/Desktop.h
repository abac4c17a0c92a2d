#pragma once

#include "desktop/Album.h"
#include "desktop/DesktopDialogs.h"
#include "desktop/DialogLayer.h"
#include "desktop/ExpansionDownload.h"
#include "desktop/PermissionPrompts.h"
#include "desktop/PublisherSdk.h"

namespace glimmora {

// What the desktop device is made of.
struct Desktop {
  Desktop(const DesktopOptions& given, const DeviceFacts& facts, std::string expansionPath);

  DesktopOptions options;
  // Where Android's shared storage lies.
  std::string storageFolder;
  std::string packageName;
  int versionCode = 0;

  DialogLayer layer;
  Album album;
  DesktopDialogs dialogs;
  // What a phone without our dialogs has.
  NativeDialogs noDialogs;
  PermissionPrompts permissions;
  ExpansionDownload download;
  bool expansionMounted = false;
  // Made with the Java classes, on Android only.
  std::unique_ptr<PublisherSdk> publisher;
};

// Defines the Android classes that the game calls.
void DefineJavaClasses(Desktop& desktop, const DeviceFacts& facts);

}  // namespace glimmora
