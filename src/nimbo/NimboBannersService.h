#pragma once

#include <memory>

#include "nimbo/INimboServiceManager.h"
#include "nimbo/NimboSingleton.h"

namespace glimmora {

// The SDK's banner strip over the game. The SDK reports it shown and hidden through the event hub.
class INimboBanners : public INimboService {
 public:
  virtual void Hide() = 0;
  virtual bool Show() = 0;
  virtual float GetAdHeight() = 0;
  virtual bool IsBlockingViewNeeded() = 0;
  virtual bool IsActive() = 0;
  virtual bool IsAlignedToTop() = 0;
  virtual bool Setup() = 0;
  virtual INimboBanners* GetImplementation() = 0;
};

class NimboBannersService final : public INimboBanners {
 public:
  explicit NimboBannersService(INimboServiceManager& sm);
  ~NimboBannersService() override;

  void Hide() override { _impl->Hide(); }
  bool Show() override { return _impl->Show(); }
  float GetAdHeight() override { return _impl->GetAdHeight(); }
  bool IsBlockingViewNeeded() override { return _impl->IsBlockingViewNeeded(); }
  bool IsActive() override { return _impl->IsActive(); }
  bool IsAlignedToTop() override { return _impl->IsAlignedToTop(); }
  bool Setup() override { return _impl->Setup(); }
  INimboBanners* GetImplementation() override { return _impl.get(); }
  void nimboStartedEvent() override { _impl->nimboStartedEvent(); }

 private:
  std::unique_ptr<INimboBanners> _impl;
};

struct NimboBannersUtils {
  // Makes the folder "qznimbo" of the temporary cache, unless its "houseAds" is there already.
  static void CopyHouseAdsDirToQznimboFolder();
};

// The desktop editor's banner: a strip along the bottom edge.
class NimboBannersDebug final : public NimboSingleton<NimboBannersDebug> {
 public:
  static constexpr char kObjectName[] = "NimboBannersDebug";
  static constexpr float kHeight = 60;

  bool on = false;

 protected:
  void OnOverlay() override;
};

// Lets scene content show banners and hear of them.
class NimboBannersComponent final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show();
  void Hide();

  bool keepAlive = false;
  bool showAutomatically = false;
  Event<> OnShown;
  Event<> OnHidden;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowIfAutomatic();

  std::vector<Subscription> mSubscriptions;
};

}  // namespace glimmora
