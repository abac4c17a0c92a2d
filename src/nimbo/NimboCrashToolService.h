#pragma once

#include <memory>

#include "nimbo/INimboServiceManager.h"

namespace glimmora {

// Bread crumbs that the SDK attaches to crash reports.
class INimboCrashTool : public INimboService {
 public:
  virtual void AddBreadCrumb(const std::string& crumb) = 0;
  virtual void ClearAllBreradCrumbs() = 0;
  virtual INimboCrashTool* GetImplementation() = 0;
};

class NimboCrashToolService final : public INimboCrashTool {
 public:
  explicit NimboCrashToolService(INimboServiceManager& sm);
  ~NimboCrashToolService() override;

  void AddBreadCrumb(const std::string& crumb) override { _impl->AddBreadCrumb(crumb); }
  void ClearAllBreradCrumbs() override { _impl->ClearAllBreradCrumbs(); }
  INimboCrashTool* GetImplementation() override { return _impl.get(); }
  // Starts the crumbs afresh with the build record, when there is one.
  void nimboStartedEvent() override;

 private:
  std::unique_ptr<INimboCrashTool> _impl;
};

}  // namespace glimmora
