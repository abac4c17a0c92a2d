#pragma once

#include <memory>

#include "nimbo/INimboServiceManager.h"

namespace glimmora {

// The player's age and the audience that the application is meant for.
class INimboAudience : public INimboService {
 public:
  virtual INimboAudience* GetImplementation() = 0;
  virtual bool Setup() = 0;
  virtual void SetBirthYear(int birthYear) = 0;
  virtual int GetAge() = 0;
  virtual NIMBOAudienceMode GetAudienceMode() = 0;
};

class NimboAudience final : public INimboAudience {
 public:
  explicit NimboAudience(INimboServiceManager& sm);
  ~NimboAudience() override;

  INimboAudience* GetImplementation() override { return _impl.get(); }
  bool Setup() override { return _impl->Setup(); }
  void SetBirthYear(int birthYear) override { _impl->SetBirthYear(birthYear); }
  int GetAge() override { return _impl->GetAge(); }
  NIMBOAudienceMode GetAudienceMode() override { return _impl->GetAudienceMode(); }
  void nimboStartedEvent() override { _impl->nimboStartedEvent(); }

  // Exactly the SDK's lower-case names; anything else is NON_CHILDREN.
  static NIMBOAudienceMode ModeOf(const std::optional<std::string>& text);

 private:
  std::unique_ptr<INimboAudience> _impl;
};

}  // namespace glimmora
