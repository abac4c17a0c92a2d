#pragma once

#include <memory>

#include "nimbo/INimboServiceManager.h"
#include "nimbo/NimboSingleton.h"

namespace glimmora {

// Ad locations: names under which the SDK loads, and on request shows, full-screen content. Its events come through
// the event hub.
class INimboLocationManagerService : public INimboService {
 public:
  virtual bool Setup() = 0;
  // 0 when nothing was shown.
  virtual std::int64_t Show(const std::string& location) = 0;
  virtual std::int64_t LocationStatus(const std::string& location) = 0;
  virtual bool IsLocationReady(const std::string& location) = 0;
  virtual bool IsViewVisible() = 0;
  virtual void ReportLocation(const std::string& location) = 0;
  virtual INimboLocationManagerService* GetImplementation() = 0;
  virtual std::optional<std::string> GetLocations() = 0;
  virtual void LevelOfFirstPopupStatus(bool enabled) = 0;
};

class NimboLocationManagerService final : public INimboLocationManagerService {
 public:
  explicit NimboLocationManagerService(INimboServiceManager& sm);
  ~NimboLocationManagerService() override;

  bool Setup() override { return _impl->Setup(); }
  // Pauses the game's music for the content, and releases the pause when nothing was shown.
  std::int64_t Show(const std::string& location) override;
  std::int64_t LocationStatus(const std::string& location) override { return _impl->LocationStatus(location); }
  bool IsLocationReady(const std::string& location) override { return LocationStatus(location) != 0; }
  bool IsViewVisible() override { return _impl->IsViewVisible(); }
  void ReportLocation(const std::string& location) override { _impl->ReportLocation(location); }
  INimboLocationManagerService* GetImplementation() override { return _impl.get(); }
  std::optional<std::string> GetLocations() override { return _impl->GetLocations(); }
  void LevelOfFirstPopupStatus(bool enabled) override { _impl->LevelOfFirstPopupStatus(enabled); }
  void nimboStartedEvent() override { _impl->nimboStartedEvent(); }

 private:
  std::unique_ptr<INimboLocationManagerService> _impl;
};

// The desktop editor's stand-in for a shown location: a box with a close button.
class NimboLocationDebugButtons final : public NimboSingleton<NimboLocationDebugButtons> {
 public:
  static constexpr char kObjectName[] = "NimboLocationDebugButtons";
  static constexpr std::int64_t kShownAttributes = 2;

  void Open(const std::string& location);
  void Close();
  bool IsOpen() const { return mOpen; }

 protected:
  void OnOverlay() override;

 private:
  std::string Message() const;

  bool mOpen = false;
  std::string mLocation;
  bool mHidBanner = false;
};

}  // namespace glimmora
