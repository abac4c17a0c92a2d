/*
 * Forwards configuration calls to one of three platform variants, chosen through MakeVariant when
 * the facade is constructed. The Android variant works through Java: Setup hands over a delegate
 * object, and the experiment group is read from the object behind getExtConfiguration. The other
 * two variants answer with constants and ignore the service manager.
 */
#include "nimbo/NimboExternalConfiguration.h"

#include "engine/core/Log.h"
#include "nimbo/NimboVariants.h"

namespace glimmora {
namespace {

class AndroidNimboExternalConfiguration final : public INimboExternalConfiguration {
 public:
  explicit AndroidNimboExternalConfiguration(INimboServiceManager& sm)
      : _sm(&sm), _externalConfigurationService(&sm, "getExtConfiguration") {}

  bool Setup() override {
    const JavaRef delegate = NewJavaObject("com.wendle.nimbokit.velkin.VelkinConfigurationDelegate");
    // Without a delegate nothing is passed to Java, and the caller learns of it through false.
    if (!delegate) {
      LogError("AndroidNimboExternalConfiguration:: Setup NULL configuration delegate ");
      return false;
    }
    NotNull(_sm->JavaClass()).Call("setConfigurationDelegate", delegate);
    return true;
  }
  std::optional<std::string> GetExperimentGroup() override {
    const JavaRef object = _externalConfigurationService.Get();
    // The group is optional twice over: it is empty when the Java object is missing, and also when
    // Java itself returns none.
    return object ? object->Call<std::optional<std::string>>("getExperimentGroup") : std::nullopt;
  }
  INimboExternalConfiguration* GetImplementation() override { return this; }
  // Fetches the Java object and drops the result. GetExperimentGroup calls Get itself, so it does
  // not need this event to have come first.
  void nimboStartedEvent() override { _externalConfigurationService.Get(); }

 private:
  INimboServiceManager* _sm;
  JavaFeature _externalConfigurationService;
};

class IphoneNimboExternalConfiguration final : public INimboExternalConfiguration {
 public:
  explicit IphoneNimboExternalConfiguration(INimboServiceManager& /*sm*/) {}
  bool Setup() override { return true; }
  std::optional<std::string> GetExperimentGroup() override { return "default"; }
  INimboExternalConfiguration* GetImplementation() override { return this; }
  void nimboStartedEvent() override {}
};

class VelkinNimboExternalConfiguration final : public INimboExternalConfiguration {
 public:
  explicit VelkinNimboExternalConfiguration(INimboServiceManager& /*sm*/) {}
  bool Setup() override { return true; }
  // Reports no group, where the iPhone variant reports "default", so callers must handle an empty
  // optional.
  std::optional<std::string> GetExperimentGroup() override { return std::nullopt; }
  INimboExternalConfiguration* GetImplementation() override { return this; }
  void nimboStartedEvent() override {}
};

}  // namespace

NimboExternalConfiguration::NimboExternalConfiguration(INimboServiceManager& sm)
    : _impl(
          MakeVariant<INimboExternalConfiguration, AndroidNimboExternalConfiguration, IphoneNimboExternalConfiguration,
                      VelkinNimboExternalConfiguration>(sm, "Platform not supported for External Configuration.")) {}

NimboExternalConfiguration::~NimboExternalConfiguration() = default;

}  // namespace glimmora
