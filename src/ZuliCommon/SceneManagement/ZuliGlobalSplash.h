#pragma once

#include <mutex>

#include "ZuliCommon/SceneManagement/ZuliSplashServices.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

class Label;
class TextureWidget;

// The first level's one component: it shows the splash picture, makes sure on Android 6 and 7 that the game may
// write to external storage, makes sure the main expansion file is there (downloading it when it is not), and loads
// level 1. The back key quits while it shows.
class ZuliGlobalSplash final : public Component {
 public:
  static constexpr char kPermissionRequestFlagKey[] = "PermissionRequestFlag";
  static constexpr char kWriteStoragePermission[] = "android.permission.WRITE_EXTERNAL_STORAGE";

  // Hands down the services of the higher layers; in each world, before the splash starts.
  static void SetServices(ZuliSplashServices services);

  // "15MB" for 15,000,000: steps of 1000, rounded to the nearest whole, halves to even.
  static std::string HumanReadableFilesize(double size);
  // The refused-permission bit of a permission; 0 for one that has none.
  static int PermissionFlagOf(const std::string& permission);

  // Opens the system's settings screen for this game.
  static void OpenAppSettings();

  void Describe(Fields& fields) override;

  std::string bgResourceName = "texture_fade_white";
  Ref<Label> m_ProcressText;
  Ref<Label> m_SeverState;

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  // What the permission answer, which comes on another thread, shares with the routine.
  struct PermissionAnswer {
    std::mutex lock;
    bool processing = true;
    bool granted = false;
  };

  void BuildBackground();
  Routine ShowSplash();
  Routine DownLoadObb();
  // Leaves the answer in `mPermissionGranted`.
  Routine RequestPremission(std::string pPermission, std::string pRequestRationale);
  Routine AwaitPermissionAnswer(std::string permission);
  // Leaves the answer in `clickOne`.
  Routine ShowAlert(std::string pTitle, std::string pMessage, std::string pButtonOne, std::string pButtonTwo);
  void SetText(const Ref<Label>& label, const std::string& text) const;

  Ref<TextureWidget> mBgUiTexture;
  bool mExpansionReady = false;
  bool mPermissionGranted = false;
  bool clickOne = false;
  bool processing = true;
};

}  // namespace glimmora
