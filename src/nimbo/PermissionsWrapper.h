#pragma once

#include "engine/core/ConcurrentEvent.h"
#include "engine/platform/Java.h"

namespace glimmora {

inline constexpr char kCameraPermission[] = "android.permission.CAMERA";
inline constexpr char kReadStoragePermission[] = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr char kWriteStoragePermission[] = "android.permission.WRITE_EXTERNAL_STORAGE";

// The answer to a request: a flag for each name.
struct PermissionsResult {
  // From "name;flag;name;flag". A flag is "true" in any case and between any blanks, or else false.
  static PermissionsResult Parse(std::string_view text);

  std::vector<std::string> permissions;
  std::vector<bool> granted;
};

// The flag of the first entry with that name; false when there is none.
bool WasPermissionGranted(std::string_view permission, const std::vector<std::string>& permissions,
                          const std::vector<bool>& isGranted);

// What the two wrappers of the Java permission class share. They differ in how an answer comes back.
// A Java failure reaches the caller.
class PermissionsWrapper {
 public:
  bool CheckSelfPermission(const std::string& permission) const;
  bool ShouldShowRequestPermissionRationale(const std::string& permission) const;
  // Returns at once. The answer comes through the event, to every handler that is subscribed by then.
  void RequestPermissions(const std::vector<std::string>& permissions) const;

  ConcurrentEvent<const std::vector<std::string>&, const std::vector<bool>&> OnRequestPermissionsResultEvent;

 protected:
  // Answers whether the Java object exists afterwards.
  bool CreateJavaObject(const std::function<JavaRef()>& makeDelegate);

 private:
  bool HasJavaObject() const;

  JavaRef mAndroidJavaObject;
};

}  // namespace glimmora
