#include "nimbo/PermissionsWrapper.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace glimmora {
namespace {

constexpr char kPermissionsClass[] = "com.wendle.nimbokit.core.utils.permissions.AndroidPermissionsWrapper";
constexpr char kSeparator = ';';

}  // namespace

PermissionsResult PermissionsResult::Parse(std::string_view text) {
  PermissionsResult result;
  const auto parts = Split(text, kSeparator);
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    result.permissions.push_back(parts[i]);
    result.granted.push_back(EqualsIgnoringCase(Trimmed(parts[i + 1]), "true"));
  }
  return result;
}

bool WasPermissionGranted(std::string_view permission, const std::vector<std::string>& permissions,
                          const std::vector<bool>& isGranted) {
  const auto entry = std::ranges::find(permissions, permission);
  const auto index = entry - permissions.begin();
  return entry != permissions.end() && index < std::ssize(isGranted) && isGranted[index];
}

bool PermissionsWrapper::CheckSelfPermission(const std::string& permission) const {
  return HasJavaObject() && mAndroidJavaObject->Call<bool>("checkSelfPermission", permission);
}

bool PermissionsWrapper::ShouldShowRequestPermissionRationale(const std::string& permission) const {
  return HasJavaObject() && mAndroidJavaObject->Call<bool>("shouldShowRequestPermissionRationale", permission);
}

void PermissionsWrapper::RequestPermissions(const std::vector<std::string>& permissions) const {
  if (!HasJavaObject()) return;
  std::string request;
  for (const auto& permission : permissions) request += permission + kSeparator;
  mAndroidJavaObject->Call("requestPermissions", request);
}

bool PermissionsWrapper::CreateJavaObject(const std::function<JavaRef()>& makeDelegate) {
  if (mAndroidJavaObject) return true;
  const JavaRef activity = CurrentActivity();
  if (!activity) {
    LogError("failed to get activity java object.");
    return false;
  }
  // A class that the device lacks gives no object, as a constructor that answers nothing does.
  const auto made = [](const auto& make) -> JavaRef {
    try {
      return make();
    } catch (const JavaFailure& failure) {
      LogError("{}", failure.what());
      return nullptr;
    }
  };
  const JavaRef delegate = made(makeDelegate);
  if (!delegate) {
    LogError("failed to create delegate java object.");
    return false;
  }
  mAndroidJavaObject = made([&] { return NewJavaObject(kPermissionsClass, activity, delegate); });
  if (!mAndroidJavaObject) LogError("was not able to initiate java object.");
  return mAndroidJavaObject != nullptr;
}

bool PermissionsWrapper::HasJavaObject() const {
  if (!mAndroidJavaObject) LogError("java object is not initiated.");
  return mAndroidJavaObject != nullptr;
}

}  // namespace glimmora
