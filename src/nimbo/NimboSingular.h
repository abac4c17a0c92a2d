/*
 * Declares the attribution interface and the wrapper that forwards events to the platform variant
 * it owns.
 */
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "nimbo/INimboServiceManager.h"

namespace glimmora {

// Install attribution through Singular.
class INimboSingular : public INimboService {
 public:
  // eventParams may be null, for an event without parameters.
  virtual void LogEvent(const std::string& eventName, const nlohmann::json* eventParams) = 0;
  virtual void TutorialComplete() = 0;
};

class NimboSingular final : public INimboSingular {
 public:
  explicit NimboSingular(INimboServiceManager& sm);
  ~NimboSingular() override;

  void LogEvent(const std::string& eventName, const nlohmann::json* eventParams) override {
    _impl->LogEvent(eventName, eventParams);
  }
  void TutorialComplete() override { _impl->TutorialComplete(); }
  // Not forwarded: the three variants do nothing on this event either.
  void nimboStartedEvent() override {}

 private:
  std::unique_ptr<INimboSingular> _impl;
};

}  // namespace glimmora
