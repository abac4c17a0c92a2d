/*
 * Passes attribution events to Singular through a Java object on Android, while the iPhone and
 * editor variants discard them. NimboSingular owns the variant picked at construction and forwards
 * to it.
 */
#include "nimbo/NimboSingular.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "nimbo/NimboUtils.h"
#include "nimbo/NimboVariants.h"

namespace glimmora {
namespace {

class AndroidNimboSingular final : public INimboSingular {
 public:
  explicit AndroidNimboSingular(INimboServiceManager& sm) : _javaObject(&sm, "getSingular") {}

  void LogEvent(const std::string& eventName, const nlohmann::json* eventParams) override {
    // The Java object is asked for on each call. While there is none, the event is logged and
    // dropped; it is not queued for later.
    if (const JavaRef object = _javaObject.Get()) {
      return object->Call("logEvent", eventName, NimboUtils::CreateJavaJSONObjectFromDictionary(eventParams));
    }
    // The parameters may be null, so they are tested before dump.
    LogInfo("Event was not sent: {} -> {}", eventName, eventParams ? eventParams->dump() : "null");
  }
  void TutorialComplete() override {
    if (const JavaRef object = _javaObject.Get()) return object->Call("reportTutorialComplete");
    LogInfo("TutorialComplete Event was not sent");
  }
  void nimboStartedEvent() override {}

 private:
  JavaFeature _javaObject;
};

// Empty bodies let callers report events without asking which platform they are on; the editor
// variant below does the same.
class IphoneNimboSingular final : public INimboSingular {
 public:
  explicit IphoneNimboSingular(INimboServiceManager& /*sm*/) {}
  void LogEvent(const std::string&, const nlohmann::json*) override {}
  void TutorialComplete() override {}
  void nimboStartedEvent() override {}
};

class VelkinNimboSingular final : public INimboSingular {
 public:
  explicit VelkinNimboSingular(INimboServiceManager& /*sm*/) {}
  void LogEvent(const std::string&, const nlohmann::json*) override {}
  void TutorialComplete() override {}
  void nimboStartedEvent() override {}
};

}  // namespace

NimboSingular::NimboSingular(INimboServiceManager& sm)
    : _impl(MakeVariant<INimboSingular, AndroidNimboSingular, IphoneNimboSingular, VelkinNimboSingular>(
          sm, "Platform not supported for Singular.")) {}

NimboSingular::~NimboSingular() = default;

}  // namespace glimmora
