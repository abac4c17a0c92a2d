/*
 * Shows and hides a banner strip and lets scene content do the same through a component. The
 * service passes its calls to a variant chosen at construction: the Android one asks Java, the
 * iPhone one shows nothing, and the editor one flips a flag on a debug overlay and sends the shown
 * or hidden message itself. The component goes the other way as well: it listens to the event hub
 * and raises its own OnShown and OnHidden. Its calls do nothing until the manager reports that it
 * is set up.
 */
#include "nimbo/NimboBannersService.h"

#include <filesystem>

#include "engine/assets/Fields.h"
#include "engine/ui/Overlay.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/NimboVariants.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

class AndroidNimboBannersService final : public INimboBanners {
 public:
  explicit AndroidNimboBannersService(INimboServiceManager& sm) : _sm(&sm), _androidBannersService(&sm, "getBanners") {}

  bool Setup() override {
    NimboBannersUtils::CopyHouseAdsDirToQznimboFolder();
    const JavaRef delegate = NewJavaObject("com.wendle.nimbokit.velkin.VelkinBannersDelegate");
    NotNull(_sm->JavaClass()).Call("setBannersDelegateAndLayout", nullptr, delegate);
    return true;
  }
  bool Show() override {
    const JavaRef object = _androidBannersService.Get();
    if (!object) return false;
    try {
      return object->Call<bool>("show");
    } catch (const JavaFailure& failure) {
      LogError("AndroidNimboBannersService::Show: {}", failure.what());
      // The failure is logged and then thrown on, so whoever calls Show must still expect a
      // JavaFailure.
      throw;
    }
  }
  void Hide() override {
    if (const JavaRef object = _androidBannersService.Get()) object->Call("hide");
  }
  float GetAdHeight() override {
    const JavaRef object = _androidBannersService.Get();
    return object ? object->Call<float>("getAdHeight") : 0;
  }
  bool IsBlockingViewNeeded() override { return Ask("isBlockingViewNeeded"); }
  bool IsActive() override { return Ask("isActive"); }
  bool IsAlignedToTop() override { return Ask("isAlignedToTop"); }
  INimboBanners* GetImplementation() override { return this; }
  void nimboStartedEvent() override { _androidBannersService.Get(); }

 private:
  bool Ask(const char* method) {
    const JavaRef object = _androidBannersService.Get();
    // A missing Java object answers false to all three questions that come through here.
    return object && object->Call<bool>(method);
  }

  INimboServiceManager* _sm;
  JavaFeature _androidBannersService;
};

class IphoneNimboBannersService final : public INimboBanners {
 public:
  // Reported although Show and IsActive answer false on this variant, so the height alone does not
  // tell whether a banner is visible.
  static constexpr float kStubHeight = 80;

  explicit IphoneNimboBannersService(INimboServiceManager& /*sm*/) {}
  bool Setup() override {
    NimboBannersUtils::CopyHouseAdsDirToQznimboFolder();
    return false;
  }
  bool Show() override { return false; }
  void Hide() override {}
  float GetAdHeight() override { return kStubHeight; }
  bool IsBlockingViewNeeded() override { return false; }
  bool IsActive() override { return false; }
  bool IsAlignedToTop() override { return false; }
  INimboBanners* GetImplementation() override { return this; }
  void nimboStartedEvent() override {}
};

class VelkinEditorNimboBannersService final : public INimboBanners {
 public:
  explicit VelkinEditorNimboBannersService(INimboServiceManager& /*sm*/) {}
  bool Setup() override { return true; }
  bool Show() override { return Switch(true, "onBannerShown"); }
  void Hide() override { Switch(false, "onBannerHidden"); }
  float GetAdHeight() override { return NimboBannersDebug::kHeight; }
  bool IsBlockingViewNeeded() override { return true; }
  bool IsActive() override {
    const auto overlay = NimboBannersDebug::Instance();
    return overlay && overlay->on;
  }
  bool IsAlignedToTop() override { return false; }
  INimboBanners* GetImplementation() override { return this; }
  void nimboStartedEvent() override {}

 private:
  static bool Switch(bool on, const char* message) {
    // The flag changes before the message goes out, so a handler that asks IsActive while it runs
    // sees the new state. Without an overlay or a hub that step is skipped, and the answer is
    // still true.
    if (const auto overlay = NimboBannersDebug::Instance()) overlay->on = on;
    if (const auto hub = NimboEventSystem::Instance()) hub->Object().Send(message, "");
    return true;
  }
};

// Null until the manager exists and is set up, which turns the component's Show and Hide into
// calls without effect.
INimboBanners* Banners() {
  const auto manager = NIMBOMgr::Instance();
  return manager && manager->IsSetup() ? manager->GetBannersService() : nullptr;
}

}  // namespace

NimboBannersService::NimboBannersService(INimboServiceManager& sm)
    : _impl(MakeVariant<INimboBanners, AndroidNimboBannersService, IphoneNimboBannersService,
                        VelkinEditorNimboBannersService>(sm, "Platform not supported for NimboBannersService.")) {}

NimboBannersService::~NimboBannersService() = default;

void NimboBannersUtils::CopyHouseAdsDirToQznimboFolder() {
  try {
    const fs::path folder = fs::path(NimboUtils::temporaryCachePath()) / "qznimbo";
    if (fs::exists(folder / "houseAds")) return;
    if (!fs::exists(folder)) fs::create_directories(folder);
  } catch (const std::exception& error) {
    // File system errors end here, so Setup carries on with its remaining steps even when the
    // folder cannot be made.
    LogError("{}", error.what());
    LogError("Didn't manage to move houseAds to destination folder.");
  }
}

void NimboBannersDebug::OnOverlay() {
  if (!on) return;
  const auto width = static_cast<float>(ScreenWidth());
  const auto height = static_cast<float>(ScreenHeight());
  // The vertical position counts from the top: on a screen 1080 high the box starts at 1020 and
  // its 60 reach the bottom edge.
  Shared<Overlay>().Box({0, height - kHeight, width, kHeight}, " Banner !");
}

void NimboBannersComponent::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("keepAlive", keepAlive);
  fields.Add("showAutomatically", showAutomatically);
}

void NimboBannersComponent::Show() {
  if (auto* banners = Banners()) banners->Show();
}

void NimboBannersComponent::Hide() {
  if (auto* banners = Banners()) banners->Hide();
}

void NimboBannersComponent::ShowIfAutomatic() {
  if (showAutomatically) Show();
}

void NimboBannersComponent::OnStart() {
  if (keepAlive) Object().KeepAcrossLevels();
  if (const auto hub = NimboEventSystem::Instance()) {
    // The handlers hold this Ref and test it before use, so they do not rely on a bare pointer to
    // a component that may be gone.
    const Ref<NimboBannersComponent> self(this);
    mSubscriptions = {hub->onBannerShownEvent.Add([self] {
                        if (self) self->OnShown.Raise();
                      }),
                      hub->onBannerHiddenEvent.Add([self] {
                        if (self) self->OnHidden.Raise();
                      }),
                      hub->onNimboReady.Add([self] {
                        if (self) self->ShowIfAutomatic();
                      })};
  }
  // Tried at once, because the hub may have raised onNimboReady before this component started. If
  // the manager is not set up yet, nothing happens here and the subscription above makes the next
  // attempt.
  ShowIfAutomatic();
}

void NimboBannersComponent::OnDestroy() { mSubscriptions.clear(); }

}  // namespace glimmora
