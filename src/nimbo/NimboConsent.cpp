/*
 * Reads and changes the player's consent through a variant chosen at construction. On Android the
 * consent crosses to Java as text in both directions, while the other two variants return a fixed
 * value and ignore changes. The service itself decides whether to offer the privacy option, from
 * the consent it has just read, and does not ask the variant's method of the same name.
 */
#include "nimbo/NimboConsent.h"

#include "nimbo/NimboUtils.h"
#include "nimbo/NimboVariants.h"

namespace glimmora {
namespace {

class AndroidNimboConsent final : public INimboConsent {
 public:
  explicit AndroidNimboConsent(INimboServiceManager& sm) : _consentMgrObject(&sm, "getConsentInstructor") {}

  ConsentType GetConsent() override {
    const JavaRef object = _consentMgrObject.Get();
    // Without a Java object the parser gets nullopt, so its result for a missing text becomes the
    // answer.
    return NimboUtils::StringToConsentType(object ? object->Call<std::optional<std::string>>("getConsentStr")
                                                  : std::nullopt);
  }
  void SetConsent(ConsentType consentType) override {
    // The enum's name is what crosses over, so renaming a value changes what the Java side
    // receives.
    if (const JavaRef object = _consentMgrObject.Get()) object->Call("setConsent", std::string(NameOf(consentType)));
  }
  void ForgetUser() override {
    if (const JavaRef object = _consentMgrObject.Get()) object->Call("forgetUser");
  }
  bool ShouldShowPrivacyPolicyOption() override { return false; }
  void ShowPrivacySettings() override {
    if (const JavaRef object = _consentMgrObject.Get()) object->Call("showPrivacySettings");
  }
  void nimboStartedEvent() override {}

 private:
  JavaFeature _consentMgrObject;
};

class IphoneNimboConsent final : public INimboConsent {
 public:
  explicit IphoneNimboConsent(INimboServiceManager& /*sm*/) {}
  ConsentType GetConsent() override { return ConsentType::UNKNOWN; }
  void SetConsent(ConsentType) override {}
  void ForgetUser() override {}
  bool ShouldShowPrivacyPolicyOption() override { return false; }
  void ShowPrivacySettings() override {}
  void nimboStartedEvent() override {}
};

class VelkinNimboConsent final : public INimboConsent {
 public:
  explicit VelkinNimboConsent(INimboServiceManager& /*sm*/) {}
  // Stays PA even after SetConsent or ForgetUser, so the service offers the privacy option here.
  ConsentType GetConsent() override { return ConsentType::PA; }
  void SetConsent(ConsentType) override {}
  void ForgetUser() override {}
  bool ShouldShowPrivacyPolicyOption() override { return false; }
  void ShowPrivacySettings() override {}
  void nimboStartedEvent() override {}
};

}  // namespace

NimboConsent::NimboConsent(INimboServiceManager& sm)
    : _impl(MakeVariant<INimboConsent, AndroidNimboConsent, IphoneNimboConsent, VelkinNimboConsent>(
          sm, "Platform not supported for NimboConsent.")) {}

NimboConsent::~NimboConsent() = default;

bool NimboConsent::ShouldShowPrivacyPolicyOption() {
  // Read once, so that both comparisons judge the same value and Java is asked a single time.
  // UNKNOWN, which the iPhone variant returns, matches neither and gives false.
  const ConsentType consent = GetConsent();
  return consent == ConsentType::PA || consent == ConsentType::NPA;
}

}  // namespace glimmora
