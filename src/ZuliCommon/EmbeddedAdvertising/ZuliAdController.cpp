/*
 * Runs the advertisement rotation as a state machine, instantiated once for the billboard and once
 * for the app-shelf icon. InitAd starts the index download, whose end action looks for a main
 * application, sets the cache version and enters LoopDelay, the one state in which OnFrame acts.
 * From there an image download leads through the registered display routine back to LoopDelay; a
 * failed image goes straight back. Controller, display and pause flag are shared per kind, so
 * displays can come and go while the controller lives on across levels.
 */
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdController.h"

#include <algorithm>
#include <string_view>

#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Texture.h"

namespace glimmora::ZuliCommon::EmbeddedAdvertising {
namespace {

// An address below the store's own: its text, then a path that stays below it, a query or nothing.
bool IsStoreAddress(std::string_view address, std::string_view store) {
  // An empty store text would be the start of every address, so it matches none.
  if (store.empty() || !address.starts_with(store)) return false;
  const std::string_view rest = address.substr(store.size());
  // The store's text must end where a name ends: "x/shop" takes "x/shop/a" and "x/shop?id=1", but
  // not "x/shopping".
  const bool below = rest.empty() || store.ends_with('/') || std::string_view("/?#").find(rest.front()) != rest.npos;
  if (!below) return false;
  const std::string_view path = rest.substr(0, rest.find_first_of("?#"));
  // The bound includes path.size() so that the last segment is checked too, as in "/a/..". Without
  // a further slash, end is the size and start becomes size + 1, which ends the loop.
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

using namespace GlobalCommon;

// Keeps one controller per kind: a later instance destroys itself and leaves the shared state as
// it was.
template <class Kind>
void ZuliAdRotation<Kind>::OnWake() {
  const Ref<Kind> held = SharedController();
  if (held && held.Get() != this) {
    if (Kind::kSecondInstanceWarning) LogWarning("{}", Kind::kSecondInstanceWarning);
    Destroy(Ref<Component>(this));
    return;
  }
  Object().KeepAcrossLevels();
  State().controller = Ref<Kind>(static_cast<Kind*>(this));
}

template <class Kind>
void ZuliAdRotation<Kind>::InitAd(const std::string& pUrl) {
  if (!SharedController()) {
    const Ref<SceneObject> object = SceneObject::Create(Kind::kObjectName);
    object->KeepAcrossLevels();
    State().controller = object->AddComponent<Kind>();
    State().controller->Init();
  }
  SharedController()->StartDownloadIndexData(pUrl);
}

// Called only for a controller that InitAd has just made. It also lifts an earlier pause, because
// that flag belongs to the kind and not to the instance.
template <class Kind>
void ZuliAdRotation<Kind>::Init() {
  mStatus = ProcessStatus::Non;
  mIndexData = nullptr;
  mShouldDisplay = false;
  AdPaused() = false;
}

template <class Kind>
void ZuliAdRotation<Kind>::StartDownloadIndexData(const std::string& pUrl) {
  // A failed index sets the status back to Non, so InitAd can be called again to retry, while a
  // running rotation is left alone.
  if (mStatus != ProcessStatus::Non) {
    LogWarning("{}->StartDownloadIndexData: ad process ALREADY started.", Kind::kClassName);
    return;
  }
  mStatus = ProcessStatus::DataDownload;
  const Ref<Kind> self(static_cast<Kind*>(this));
  // The controller can be gone when the download ends, so the action tests its reference first.
  ZuliAdDownloadManager::IndexEnd end = [self](std::shared_ptr<ZuliAdIndexData> index) {
    if (self) self->IndexDataDownloadFinished(std::move(index));
  };
  StartRoutine(ZuliAdDownloadManager::DownloadIndexData(pUrl, std::move(end)));
}

template <class Kind>
void ZuliAdRotation<Kind>::IndexDataDownloadFinished(std::shared_ptr<ZuliAdIndexData> pIndexData) {
  if (!pIndexData) {
    LogWarning("{}->IndexDataDownloadFinished: index data download failed.", Kind::kClassName);
    mStatus = ProcessStatus::Non;
    return;
  }
  if (!pIndexData->AppDatas || pIndexData->AppDatas->empty()) {
    LogWarning("{}->IndexDataDownloadFinished: can NOT get app datas.", Kind::kClassName);
    mStatus = ProcessStatus::Non;
    return;
  }
  mIndexData = std::move(pIndexData);
  // When no application has the main id this stays null, and the whole list takes turns.
  mMainAppData = nullptr;
  for (const auto& app : *mIndexData->AppDatas) {
    if (app->Id == mIndexData->MainAppId) {
      mMainAppData = app;
      break;
    }
  }
  // Must come before the first image download, which puts this version into the cache file's name.
  SetUpdateVersion();
  mCurrAppDataIndex = -1;
  mCurrAppData = nullptr;
  mCurrImage = nullptr;
  StartLoopDelay();
}

template <class Kind>
void ZuliAdRotation<Kind>::OnFrame() {
  if (mStatus != ProcessStatus::LoopDelay || AdPaused()) return;
  // A newly registered display gets its image in this same frame. Since mShouldDisplay starts out
  // false, the first image skips the index's delay as well.
  if (mShouldDisplay != NeedDisplay()) {
    mShouldDisplay = NeedDisplay();
    if (mShouldDisplay) mCurrLoopDelay = 0;
  }
  if (!mShouldDisplay) return;
  if (mCurrLoopDelay > 0) {
    mCurrLoopDelay -= FrameTime();
  } else {
    StartDownloadNextImage();
  }
}

template <class Kind>
void ZuliAdRotation<Kind>::StartDownloadNextImage() {
  // Once the main application has been picked, no other follows it.
  if (mMainAppData && mMainAppData == mCurrAppData) return;
  const auto& apps = *mIndexData->AppDatas;
  // Starting from -1, three applications are picked in the order 0, 1, 2, 0.
  mCurrAppDataIndex = (mCurrAppDataIndex + 1) % static_cast<int>(apps.size());
  mCurrAppData = mMainAppData ? mMainAppData : apps[static_cast<size_t>(mCurrAppDataIndex)];
  // The status stays LoopDelay and the delay stays used up, so a rotation without a main
  // application tries the next one in the next frame.
  if (ZuliPlatformSpecialSettings::IsAppInstalled(mCurrAppData->BundleId, mCurrAppData->UrlScheme)) return;
  mStatus = ProcessStatus::ImageDownload;
  const Ref<Kind> self(static_cast<Kind*>(this));
  ZuliAdDownloadManager::ImageEnd end = [self](std::shared_ptr<Texture> texture) {
    if (self) self->ImageDonwloadFinished(std::move(texture));
  };
  StartRoutine(ZuliAdDownloadManager::DownloadImage(Kind::ImageOf(*mCurrAppData), mUpdateVersion, std::move(end),
                                                    mIndexData->FromWeb));
}

template <class Kind>
void ZuliAdRotation<Kind>::ImageDonwloadFinished(std::shared_ptr<Texture> pTexture) {
  if (!pTexture) {
    LogWarning("{}->ImageDonwloadFinished: image download failed.", Kind::kClassName);
    StartLoopDelay();
    return;
  }
  StartRoutine(DisplayImage(std::move(pTexture)));
}

template <class Kind>
Routine ZuliAdRotation<Kind>::DisplayImage(std::shared_ptr<Texture> pTexture) {
  // Keeps OnFrame from starting another download during a pause or while the display routine runs.
  mStatus = ProcessStatus::ImageDisplay;
  while (AdPaused()) co_await EndOfFrame();
  // A copy, so the function lives on when the display clears the shared slot during its own fade.
  if (const ImageDisplayCoroutneFunc display = DisplayAdCoroutneFunc()) {
    const RunningRoutine shown = StartRoutine(display(pTexture));
    co_await shown;
  }
  // Set only after the display routine has ended, so touches do nothing while the very first image
  // is still fading in.
  mCurrImage = std::move(pTexture);
  StartLoopDelay();
}

template <class Kind>
void ZuliAdRotation<Kind>::StartLoopDelay() {
  mStatus = ProcessStatus::LoopDelay;
  mCurrLoopDelay = mIndexData ? mIndexData->LoopDelay : 0;
}

template <class Kind>
void ZuliAdRotation<Kind>::TouchAd() {
  if (AdIsDisplaying()) SharedController()->ShowApp();
}

template <class Kind>
void ZuliAdRotation<Kind>::ShowApp() {
  if (!mCurrAppData) return;
  std::string page = mCurrAppData->PromotionUrl;
  std::string deep = mCurrAppData->PromotionUrlDeep;
  // An index from the web opens only pages on the web and the store's own; a local address would open a file here.
  if (mIndexData && mIndexData->FromWeb) {
    const std::string store = CurrentDevice().Setting(ZuliPlatformSpecialSettings::kStoreHostSetting);
    // Each address is judged by itself: a refused one is emptied, and the other can still open.
    for (std::string* address : {&page, &deep}) {
      if (address->empty() || ZuliAdDownloadManager::IsWebAddress(*address) || IsStoreAddress(*address, store)) {
        continue;
      }
      LogWarning("{}->ShowApp: the address {} is refused", Kind::kClassName, *address);
      address->clear();
    }
  }
  if (page.empty() && deep.empty()) return;
  ZuliPlatformSpecialSettings::ShowAppInStore(page, deep, std::to_string(mCurrAppData->Id));
}

// The member bodies live in this file and the header declares both instantiations extern, so a
// further kind needs a line in each place.
template class ZuliAdRotation<ZuliAdController>;
template class ZuliAdRotation<ZuliAppShelfIconController>;

}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising
