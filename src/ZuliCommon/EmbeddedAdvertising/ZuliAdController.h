#pragma once

#include <functional>

#include "ZuliCommon/EmbeddedAdvertising/ZuliAdDownloadManager.h"
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdIndexData.h"
#include "engine/core/SceneObject.h"

namespace glimmora {
class Texture;
}  // namespace glimmora

namespace glimmora::ZuliCommon::EmbeddedAdvertising {

// Shows the studio's other applications one at a time, while a display is registered: it fetches the index, picks
// the next application that is not installed, fetches its image through the cache and hands it to the display. The
// billboard and the app-shelf icon are the two kinds, which differ in their `Kind`.
template <class Kind>
class ZuliAdRotation : public Component {
 public:
  enum class ProcessStatus { Non, DataDownload, ImageDownload, ImageDisplay, LoopDelay };
  using ImageDisplayCoroutneFunc = std::function<Routine(std::shared_ptr<Texture>)>;

  static constexpr char mRecordUpdateTimeKey[] = "zuli_ad_update_time";
  static constexpr char mRecordUpdateVersionKey[] = "zuli_ad_update_version";

  static Ref<Kind> SharedController() { return State().controller; }
  static ImageDisplayCoroutneFunc& DisplayAdCoroutneFunc() { return State().display; }
  static bool& AdPaused() { return State().paused; }

  // Makes the controller when there is none, and starts fetching the index.
  static void InitAd(const std::string& pUrl);
  static bool AdIsDisplaying() {
    const Ref<Kind> controller = SharedController();
    return controller && controller->mCurrImage;
  }
  // Opens the store page of the application that shows.
  static void TouchAd();
  void ShowApp();
  static bool NeedDisplay() { return static_cast<bool>(DisplayAdCoroutneFunc()); }

  ProcessStatus Status() const { return mStatus; }
  const std::shared_ptr<ZuliAdIndexAppData>& CurrentApp() const { return mCurrAppData; }

 protected:
  void OnWake() override;
  void OnFrame() override;

 private:
  struct Shared {
    Ref<Kind> controller;
    ImageDisplayCoroutneFunc display;
    bool paused = false;
  };
  static Shared& State() { return glimmora::Shared<Shared>(); }

  void Init();
  void StartDownloadIndexData(const std::string& pUrl);
  void IndexDataDownloadFinished(std::shared_ptr<ZuliAdIndexData> pIndexData);
  void StartDownloadNextImage();
  void ImageDonwloadFinished(std::shared_ptr<Texture> pTexture);
  Routine DisplayImage(std::shared_ptr<Texture> pTexture);
  void StartLoopDelay();
  void SetUpdateVersion() { mUpdateVersion = UpdateVersionFor(mIndexData->UpdateTime); }

  ProcessStatus mStatus = ProcessStatus::Non;
  bool mShouldDisplay = false;
  std::shared_ptr<ZuliAdIndexData> mIndexData;
  std::shared_ptr<ZuliAdIndexAppData> mMainAppData;
  int mCurrAppDataIndex = -1;
  double mCurrLoopDelay = 0;
  std::shared_ptr<ZuliAdIndexAppData> mCurrAppData;
  std::shared_ptr<Texture> mCurrImage;
  int mUpdateVersion = 0;
};

// The billboard's controller, which shows large promotional images.
class ZuliAdController final : public ZuliAdRotation<ZuliAdController> {
 public:
  static constexpr char kObjectName[] = "_MainAdController";
  static constexpr char kClassName[] = "ZuliCommon.EmbeddedAdvertising.ZuliAdController";
  static constexpr const char* kSecondInstanceWarning = nullptr;
  static const std::string& ImageOf(const ZuliAdIndexAppData& app) { return app.ContentImage; }
};

// The app-shelf icon's controller, which shows application icons.
class ZuliAppShelfIconController final : public ZuliAdRotation<ZuliAppShelfIconController> {
 public:
  static constexpr char kObjectName[] = "_AppShelfController";
  static constexpr char kClassName[] = "ZuliCommon.EmbeddedAdvertising.ZuliAppShelfIconController";
  static constexpr const char* kSecondInstanceWarning = "sss";
  static const std::string& ImageOf(const ZuliAdIndexAppData& app) { return app.Icon; }
};

extern template class ZuliAdRotation<ZuliAdController>;
extern template class ZuliAdRotation<ZuliAppShelfIconController>;

}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising
