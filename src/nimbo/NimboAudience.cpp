/*
 * Answers questions about the player's age and the application's audience by passing them to one
 * of three variants, which MakeVariant supplies when the service is constructed. The Android
 * variant asks a Java object that it fetches anew for each call, while the other two give fixed
 * answers and ignore the birth year. Audience names that come from Java go through ModeOf, so
 * callers deal with an enum value and not with text.
 */
#include "nimbo/NimboAudience.h"

#include "nimbo/NimboVariants.h"

namespace glimmora {
namespace {

class AndroidNimboAudience final : public INimboAudience {
 public:
  explicit AndroidNimboAudience(INimboServiceManager& sm) : _audienceObject(&sm, "getAudience") {}

  INimboAudience* GetImplementation() override { return this; }
  bool Setup() override { return _audienceObject.Manager() != nullptr; }
  void SetBirthYear(int birthYear) override {
    if (const JavaRef object = _audienceObject.Get()) object->Call("setBirthYear", birthYear);
  }
  int GetAge() override {
    const JavaRef object = _audienceObject.Get();
    // Without a Java object the age is -1, which a caller can tell apart from the 0 of the two
    // fixed variants.
    return object ? object->Call<int>("getAge") : -1;
  }
  NIMBOAudienceMode GetAudienceMode() override {
    const JavaRef object = _audienceObject.Get();
    const JavaRef mode = object ? object->Call<JavaRef>("getAudienceMode") : nullptr;
    // A missing object and a null text both reach ModeOf as nullopt and therefore end as
    // NON_CHILDREN.
    return NimboAudience::ModeOf(mode ? mode->Call<std::optional<std::string>>("toString") : std::nullopt);
  }
  void nimboStartedEvent() override { _audienceObject.Get(); }

 private:
  JavaFeature _audienceObject;
};

class IphoneNimboAudience final : public INimboAudience {
 public:
  explicit IphoneNimboAudience(INimboServiceManager& /*sm*/) {}
  INimboAudience* GetImplementation() override { return this; }
  bool Setup() override { return true; }
  void SetBirthYear(int) override {}
  int GetAge() override { return 0; }
  NIMBOAudienceMode GetAudienceMode() override { return NIMBOAudienceMode::NON_CHILDREN; }
  void nimboStartedEvent() override {}
};

class VelkinNimboAudience final : public INimboAudience {
 public:
  explicit VelkinNimboAudience(INimboServiceManager& /*sm*/) {}
  INimboAudience* GetImplementation() override { return this; }
  bool Setup() override { return true; }
  void SetBirthYear(int) override {}
  int GetAge() override { return 0; }
  // Differs from the iPhone variant's NON_CHILDREN, so the same caller can take another branch
  // here.
  NIMBOAudienceMode GetAudienceMode() override { return NIMBOAudienceMode::CHILDREN; }
  void nimboStartedEvent() override {}
};

}  // namespace

NimboAudience::NimboAudience(INimboServiceManager& sm)
    : _impl(MakeVariant<INimboAudience, AndroidNimboAudience, IphoneNimboAudience, VelkinNimboAudience>(
          sm, "Platform not supported for NimboAudience.")) {}

NimboAudience::~NimboAudience() = default;

NIMBOAudienceMode NimboAudience::ModeOf(const std::optional<std::string>& text) {
  // The order of the rows is free: whole texts are compared, so "mixed" does not catch
  // "mixed-children".
  static const std::pair<const char*, NIMBOAudienceMode> kModes[] = {
      {"children", NIMBOAudienceMode::CHILDREN},
      {"non-children", NIMBOAudienceMode::NON_CHILDREN},
      {"mixed", NIMBOAudienceMode::MIXED_UNKNOWN},
      {"mixed-children", NIMBOAudienceMode::MIXED_CHILDREN},
      {"mixed-non-children", NIMBOAudienceMode::MIXED_NON_CHILDREN},
  };
  for (const auto& [name, mode] : kModes) {
    if (text && *text == name) return mode;
  }
  return NIMBOAudienceMode::NON_CHILDREN;
}

}  // namespace glimmora
