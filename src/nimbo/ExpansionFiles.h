#pragma once

#include <string>

namespace glimmora {

// Where Android keeps the game's expansion files. Both downloaders ask here. A Java failure reaches the caller.
class ExpansionFiles {
 public:
  enum class Kind { Main, Patch };

  // Whether the game runs on Android.
  static bool AreAvailable();

  // Empty while the shared storage is not mounted.
  std::string Folder();
  std::string FileName(Kind kind);
  // Empty when there is no such file.
  std::string Path(Kind kind);

 private:
  void ReadPackage();

  std::string mExpansionFilePath;
  std::string mObbPackage;
  int mObbVersion = 0;
};

}  // namespace glimmora
