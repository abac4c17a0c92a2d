#pragma once

#include <memory>

#include "nimbo/INimboServiceManager.h"

namespace glimmora {

// The player's consent and the SDK's privacy settings screen.
class INimboConsent : public INimboService {
 public:
  virtual ConsentType GetConsent() = 0;
  virtual void SetConsent(ConsentType consentType) = 0;
  virtual void ForgetUser() = 0;
  virtual bool ShouldShowPrivacyPolicyOption() = 0;
  virtual void ShowPrivacySettings() = 0;
};

class NimboConsent final : public INimboConsent {
 public:
  explicit NimboConsent(INimboServiceManager& sm);
  ~NimboConsent() override;

  ConsentType GetConsent() override { return _impl->GetConsent(); }
  void SetConsent(ConsentType consentType) override { _impl->SetConsent(consentType); }
  void ForgetUser() override { _impl->ForgetUser(); }
  // Only a player who answered, either way, gets the option.
  bool ShouldShowPrivacyPolicyOption() override;
  void ShowPrivacySettings() override { _impl->ShowPrivacySettings(); }
  void nimboStartedEvent() override {}

 private:
  std::unique_ptr<INimboConsent> _impl;
};

}  // namespace glimmora
