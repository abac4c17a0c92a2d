/*
 * Works out where the expansion files lie from the shared storage path, the package name and the
 * version code. These are read through Java on first need and then kept.
 */
#include "nimbo/ExpansionFiles.h"

#include <fmt/core.h>

#include "engine/assets/Files.h"
#include "engine/platform/Java.h"

namespace glimmora {
namespace {

// Android's class that knows the shared storage, and its word for storage that can be used.
constexpr char ENVIRONMENT_CLASS[] = "android.os.Environment";  // NOLINT(readability-identifier-naming)
constexpr char ENVIRONMENT_MEDIA_MOUNTED[] = "mounted";         // NOLINT(readability-identifier-naming)

}  // namespace

bool ExpansionFiles::AreAvailable() { return FindJavaClass("android.os.Build") != nullptr; }

std::string ExpansionFiles::Folder() {
  const JavaRef environment = JavaClass(ENVIRONMENT_CLASS);
  // The state is asked on each call, so unmounting clears the kept path and a later mount builds
  // it again.
  if (environment->Call<std::string>("getExternalStorageState") != ENVIRONMENT_MEDIA_MOUNTED) {
    mExpansionFilePath.clear();
  } else if (mExpansionFilePath.empty()) {
    const auto storage =
        NotNull(environment->Call<JavaRef>("getExternalStorageDirectory")).Call<std::string>("getPath");
    ReadPackage();
    // For storage "/sdcard" and package "a.b" this gives "/sdcard/Android/obb/a.b".
    mExpansionFilePath = fmt::format("{0}/{1}/{2}", storage, "Android/obb", mObbPackage);
  }
  return mExpansionFilePath;
}

std::string ExpansionFiles::FileName(Kind kind) {
  ReadPackage();
  // Version 12 of package "a.b" has the main file "main.12.a.b.obb".
  return fmt::format("{0}.{1}.{2}.obb", kind == Kind::Main ? "main" : "patch", mObbVersion, mObbPackage);
}

std::string ExpansionFiles::Path(Kind kind) {
  const std::string folder = Folder();
  if (folder.empty()) return "";
  const std::string path = folder + "/" + FileName(kind);
  return FileExists(path) ? path : "";
}

void ExpansionFiles::ReadPackage() {
  // Both values must be there: if Java fails after the name is read, the version is still 0 and
  // the next call reads again.
  if (!mObbPackage.empty() && mObbVersion != 0) return;
  const JavaRef activity = CurrentActivity();
  mObbPackage = NotNull(activity).Call<std::string>("getPackageName");
  const auto packages = activity->Call<JavaRef>("getPackageManager");
  mObbVersion = NotNull(NotNull(packages).Call<JavaRef>("getPackageInfo", mObbPackage, 0)).Get<int>("versionCode");
}

}  // namespace glimmora
