/*
 * Declares the interface for reading the experiment group and the facade that owns one platform
 * variant and passes calls on to it.
 */
#pragma once

#include <memory>

#include "nimbo/INimboServiceManager.h"

namespace glimmora {

// The experiment group that the SDK's remote configuration puts the player in.
class INimboExternalConfiguration : public INimboService {
 public:
  virtual bool Setup() = 0;
  virtual std::optional<std::string> GetExperimentGroup() = 0;
  virtual INimboExternalConfiguration* GetImplementation() = 0;
};

class NimboExternalConfiguration final : public INimboExternalConfiguration {
 public:
  explicit NimboExternalConfiguration(INimboServiceManager& sm);
  ~NimboExternalConfiguration() override;

  bool Setup() override { return _impl->Setup(); }
  std::optional<std::string> GetExperimentGroup() override { return _impl->GetExperimentGroup(); }
  // The facade keeps ownership: the pointer must not be deleted, nor used after the facade is
  // gone.
  INimboExternalConfiguration* GetImplementation() override { return _impl.get(); }
  void nimboStartedEvent() override { _impl->nimboStartedEvent(); }

 private:
  // The forwarding methods dereference this without a check, so it must be set from construction
  // on.
  std::unique_ptr<INimboExternalConfiguration> _impl;
};

}  // namespace glimmora
