/*
 * Shows SDK locations through a platform variant and pauses the game's music around them. The
 * facade's Show announces a pause through the event hub, asks the variant to show, and takes the
 * pause back when the answer is 0. The Android variant calls Java and the iPhone variant returns
 * constants. The editor variant opens NimboLocationDebugButtons, an overlay that keeps its open
 * state and location between frames and sends OnShown and OnClosed messages to the hub's object.
 */
#include "nimbo/NimboLocationManagerService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Overlay.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboBannersService.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/NimboVariants.h"

namespace glimmora {
namespace {

constexpr char kLocationDelegateClass[] = "com.wendle.nimbokit.velkin.VelkinLocationMgrDelegate";
constexpr char kWebViewDelegateClass[] = "com.wendle.nimbokit.velkin.VelkinWebViewDelegate";

class AndroidNimboLocationManagerService final : public INimboLocationManagerService {
 public:
  explicit AndroidNimboLocationManagerService(INimboServiceManager& sm)
      : _sm(&sm), _androidLocationManagerService(&sm, "getLocationMgr") {}

  bool Setup() override {
    HandDelegate(_sm, "setLocationMgrDelegate", kLocationDelegateClass);
    HandDelegate(_sm, "setWebViewDelegate", kWebViewDelegateClass);
    return true;
  }
  std::int64_t Show(const std::string& location) override { return Logged<std::int64_t>("show", location); }
  std::int64_t LocationStatus(const std::string& location) override {
    return Logged<std::int64_t>("isLocationReady", location);
  }
  // The facade does not forward here: it derives readiness from LocationStatus being non-zero.
  // Only a caller that uses the pointer from GetImplementation sees this false.
  bool IsLocationReady(const std::string& /*location*/) override { return false; }
  bool IsViewVisible() override { return Logged<bool>("isViewVisible"); }
  void ReportLocation(const std::string& location) override { Logged<void>("reportLocation", location); }
  INimboLocationManagerService* GetImplementation() override { return this; }
  std::optional<std::string> GetLocations() override { return Logged<std::optional<std::string>>("getLocations"); }
  void LevelOfFirstPopupStatus(bool enabled) override { Logged<void>("levelOfFirstPopupStatus", enabled); }
  void nimboStartedEvent() override { _androidLocationManagerService.Get(); }

 private:
  // A Java failure is logged and passed on.
  template <class Result, class... Args>
  Result Logged(const char* method, const Args&... args) {
    const JavaRef object = _androidLocationManagerService.Get();
    // With no Java object the caller gets a value-initialized result: 0 for the status calls,
    // false for isViewVisible, an empty optional for getLocations. The facade's Show reads such a
    // 0 as nothing shown and releases its pause.
    if (!object) return Result();
    try {
      return object->Call<Result>(method, args...);
    } catch (const JavaFailure& failure) {
      LogError("AndroidNimboLocationManagerService::{}: {}", method, failure.what());
      throw;
    }
  }

  INimboServiceManager* _sm;
  JavaFeature _androidLocationManagerService;
};

class IphoneNimboLocationManagerService final : public INimboLocationManagerService {
 public:
  // Any non-zero value makes the facade's IsLocationReady true and keeps its Show out of the
  // branch that releases the music.
  static constexpr std::int64_t kStubStatus = 100;

  explicit IphoneNimboLocationManagerService(INimboServiceManager& /*sm*/) {}

  bool Setup() override { return false; }
  std::int64_t Show(const std::string&) override { return kStubStatus; }
  std::int64_t LocationStatus(const std::string&) override { return kStubStatus; }
  bool IsLocationReady(const std::string&) override { return false; }
  bool IsViewVisible() override { return false; }
  void ReportLocation(const std::string&) override {}
  INimboLocationManagerService* GetImplementation() override { return this; }
  std::optional<std::string> GetLocations() override { return "What?"; }
  void LevelOfFirstPopupStatus(bool) override {}
  void nimboStartedEvent() override {}
};

class VelkinEditorNimboLocationManagerService final : public INimboLocationManagerService {
 public:
  explicit VelkinEditorNimboLocationManagerService(INimboServiceManager& /*sm*/) {}

  bool Setup() override { return true; }
  std::int64_t Show(const std::string& location) override {
    if (const auto overlay = NimboLocationDebugButtons::Instance()) overlay->Open(location);
    // The value is 2, so the facade sees a non-zero result and leaves the music paused.
    return NimboLocationDebugButtons::kShownAttributes;
  }
  std::int64_t LocationStatus(const std::string&) override {
    return LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC;
  }
  bool IsLocationReady(const std::string&) override { return true; }
  bool IsViewVisible() override {
    const auto overlay = NimboLocationDebugButtons::Instance();
    // Without an overlay instance nothing can be open, so the answer is false.
    return overlay && overlay->IsOpen();
  }
  void ReportLocation(const std::string&) override {}
  INimboLocationManagerService* GetImplementation() override { return this; }
  std::optional<std::string> GetLocations() override { return ""; }
  void LevelOfFirstPopupStatus(bool) override {}
  void nimboStartedEvent() override {}
};

}  // namespace

NimboLocationManagerService::NimboLocationManagerService(INimboServiceManager& sm)
    : _impl(MakeVariant<INimboLocationManagerService, AndroidNimboLocationManagerService,
                        IphoneNimboLocationManagerService, VelkinEditorNimboLocationManagerService>(
          sm, "Platform not supported for NimboLocationManagerService.")) {}

NimboLocationManagerService::~NimboLocationManagerService() = default;

std::int64_t NimboLocationManagerService::Show(const std::string& location) {
  const auto hub = NimboEventSystem::Instance();
  // The pause is announced before the variant runs, so it does not come after the content has
  // appeared. Without a hub the location is still shown, only with no notifications.
  if (hub)
    hub->PauseGameMusicEventNotification(LocationStatus(location), true, NimboEventSystem::MUSIC_PAUSE_CALLER_LOC_MGR);
  const std::int64_t shown = _impl->Show(location);
  // A result of 0 sends a second notification with false and the same caller constant, which
  // undoes the one above. With a result of 2, for example, the pause stays in force. The status is
  // asked for again, not reused from before the call.
  if (shown == 0 && hub) {
    hub->PauseGameMusicEventNotification(LocationStatus(location), false, NimboEventSystem::MUSIC_PAUSE_CALLER_LOC_MGR);
  }
  return shown;
}

std::string NimboLocationDebugButtons::Message() const {
  // Each inner pair begins with a string, so the library builds an object, not an array. For the
  // location "home" the text is {"attributes":2,"location":"home"}, with the keys in sorted order.
  // The location must be valid UTF-8, or dump throws.
  return nlohmann::json{{"location", mLocation}, {"attributes", kShownAttributes}}.dump();
}

void NimboLocationDebugButtons::Open(const std::string& location) {
  // Set before the message goes out, because Message reads it. Opening again while open replaces
  // the location.
  mLocation = location;
  mOpen = true;
  const auto manager = NIMBOMgr::Instance();
  auto* banners = manager ? manager->GetBannersService() : nullptr;
  // A banner is hidden only if it is active at this moment. With no manager or no banner service
  // the flag is false and the step is skipped.
  mHidBanner = banners && banners->IsActive();
  if (mHidBanner) banners->Hide();
  if (const auto hub = NimboEventSystem::Instance()) hub->Object().Send("OnShown", Message());
}

void NimboLocationDebugButtons::Close() {
  // The location is left as it is, so that OnClosed names the same one as OnShown did.
  mOpen = false;
  if (const auto hub = NimboEventSystem::Instance()) hub->Object().Send("OnClosed", Message());
}

void NimboLocationDebugButtons::OnOverlay() {
  if (!mOpen) return;
  Overlay& overlay = Shared<Overlay>();
  const auto width = static_cast<float>(ScreenWidth());
  const auto height = static_cast<float>(ScreenHeight());
  overlay.Area({0, 0, width, height}, "location shield");
  // Sizes are fractions of the screen. At 1000 by 500 the box starts at 200, 100 and measures 600
  // by 300, and the button starts at 450, 325 and measures 100 by 40, so it lies inside the box
  // and is centred across it.
  overlay.Box({width * 0.2f, height * 0.2f, width * 0.6f, height * 0.6f}, "Location: " + mLocation);
  if (overlay.Button({width * 0.45f, height * 0.65f, width * 0.1f, height * 0.08f}, "Close")) Close();
}

}  // namespace glimmora
