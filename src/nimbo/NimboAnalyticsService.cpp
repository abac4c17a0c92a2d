/*
 * Turns game analytics calls into calls on a Java feature object on Android, into log lines for
 * some events in the editor, and into nothing on iOS. NimboAnalyticsService owns one such variant
 * and forwards to it, but builds tutorial, main-screen and text-map events itself before handing
 * them on as JSON. Level and mission events are built inside the Android variant, because they
 * also change the extras kept on the Java object. Missions rely on order: MissionStarted sets
 * three extras and MissionComplete removes them again.
 */
#include "nimbo/NimboAnalyticsService.h"

#include "engine/core/Log.h"
#include "nimbo/NimboVariants.h"

namespace glimmora {
namespace {

using namespace AnalyticsTargets;

// Gives the text for log lines, with null parameters shown as the word null. Texts inside the
// parameters must be valid UTF-8, since dump throws on other bytes.
std::string JsonOf(const EventParams* params) { return params ? params->dump() : "null"; }

// Each call asks the JavaFeature for its object again and sends the event only if there is one. An
// event that finds no object is logged and dropped; nothing is queued for later.
class AndroidNimboAnalytics final : public INimboAnalytics {
 public:
  // The delegate is made by its Java class name. Without it the constructor logs and returns
  // early, but the object stays usable, since _javaObject is already set up by then.
  explicit AndroidNimboAnalytics(INimboServiceManager& sm) : _javaObject(&sm, "getAnalytics") {
    const JavaRef delegate = NewJavaObject("com.wendle.nimbokit.velkin.VelkinAnalyticsDelegate");
    if (!delegate) {
      LogError("com.wendle.nimbokit.velkin.VelkinAnalyticsDelegate NULL");
      return;
    }
    NotNull(sm.JavaClass()).Call("setAnalyticsDelegate", delegate);
  }

  // The result is dropped on purpose; the call is made only for the lookup of the feature object.
  void nimboStartedEvent() override { _javaObject.Get(); }
  void LogEvent(std::int64_t targets, const std::string& name, const EventParams* params, bool timed) override {
    // JsonOf runs on each call, even when the object is there and its text is not logged.
    if (const JavaRef object = Feature("logEvent", name, JsonOf(params))) {
      object->Call("logEvent", targets, name, NimboUtils::CreateJavaJSONObjectFromDictionary(params), timed);
    }
  }
  // Reaches a different Java overload from the one above: the fifth argument, nimboEvent, is what
  // tells them apart.
  void LogEvent(std::int64_t targets, const std::string& name, const EventParams* params, bool timed,
                bool nimboEvent) override {
    if (const JavaRef object = Feature("logEvent", name, JsonOf(params))) {
      object->Call("logEvent", targets, name, NimboUtils::CreateJavaJSONObjectFromDictionary(params), timed,
                   nimboEvent);
    }
  }
  void EndLogEvent(const std::string& name, const EventParams* params) override {
    if (const JavaRef object = Feature("endLogEvent", name, JsonOf(params))) {
      object->Call("endLogEvent", name, NimboUtils::CreateJavaJSONObjectFromDictionary(params));
    }
  }
  // Text parameters travel as a Java HashMap and without targets, while the JSON overloads send a
  // JSONObject.
  void LogEvent(const std::string& name, const TextParams* params, bool timed) override {
    if (const JavaRef object = Feature("logEvent", name, NimboUtils::BuildJsonStringFromDict(params).value_or(""))) {
      object->Call("logEvent", name, NimboUtils::CreateJavaHashMapFromDictionary(params), timed);
    }
  }
  void EndLogEvent(const std::string& name, const TextParams* params) override {
    if (const JavaRef object = Feature("endLogEvent", name, NimboUtils::BuildJsonStringFromDict(params).value_or(""))) {
      object->Call("endLogEvent", name, NimboUtils::CreateJavaHashMapFromDictionary(params));
    }
  }
  void LogComplexEvent(const std::string& name, const EventParams* params) override {
    if (const JavaRef object = Feature("logComplexEvent", name, JsonOf(params))) {
      object->Call("logComplexEvent", name, NimboUtils::CreateJavaJSONObjectFromDictionary(params));
    }
  }
  bool RequestEngagement(const std::string& point, const EventParams* params) override {
    const JavaRef object = Feature("requestEngagement", point, JsonOf(params));
    // False has two meanings here: the feature object is missing, or Java itself answered false.
    // The && keeps the call from running on a null object.
    return object &&
           object->Call<bool>("requestEngagement", point, NimboUtils::CreateJavaJSONObjectFromDictionary(params));
  }
  // This and ReachedMainScreen stay empty because NimboAnalyticsService builds both events itself
  // and sends them through LogEvent.
  void TutorialStep(bool, int, const std::string&, const std::string&, const EventParams*) override {}
  void ReachedMainScreen(const EventParams*) override {}
  void LevelUp(const std::string& skinName, const std::string& levelUpName, int level,
               const EventParams* additional) override {
    // A braced list whose elements are all pairs that begin with a text becomes a JSON object, so
    // level 7 gives {"userLevel": 7}. The level goes only into the extras, not into the event's
    // own parameters.
    const EventParams extras{{"userLevel", level}};
    EventParams event{{"levelUpName", levelUpName}, {"skinName", skinName}};
    // Runs before AddExtras, so a repeated key throws while the extras are still unchanged.
    AddPairs(event, additional);
    AddExtras(extras);
    LogEvent(ANALYTICS_TARGET_DELTA_DNA, "levelUp", &event, false, false);
  }
  void MissionStarted(int id, const std::string& name, const std::string& type,
                      const EventParams* additional) override {
    EventParams event{{"missionID", std::to_string(id)}, {"missionName", name}, {"missionType", type}};
    // Called while the event holds just the three mission keys, so the extras get exactly what
    // MissionComplete later removes. Moving it below AddPairs would leave the caller's own pairs
    // behind as extras.
    AddExtras(event);
    AddPairs(event, additional);
    // Set after AddPairs, so an isTutorial passed by the caller is overwritten with false instead
    // of causing a repeated-key exception.
    event["isTutorial"] = false;
    LogEvent(ANALYTICS_TARGET_DELTA_DNA, "missionStarted", &event, false, false);
  }
  void MissionComplete(const EventParams* additional) override {
    // Starts as an empty object, so no key from the caller can clash and AddPairs cannot throw for
    // a repeat.
    EventParams event = EventParams::object();
    AddPairs(event, additional);
    event["isTutorial"] = false;
    LogEvent(ANALYTICS_TARGET_DELTA_DNA, "missionCompleted", &event, false, false);
    // Comes after LogEvent, so the mission extras are still set while missionCompleted is sent.
    // The names are joined with semicolons in one text and must match the keys set in
    // MissionStarted.
    if (const JavaRef object = _javaObject.Get()) object->Call("removeExtras", "missionID;missionName;missionType");
  }
  INimboAnalytics* GetImplementation() override { return this; }

 private:
  // The feature object, or null after saying that the event was not sent.
  JavaRef Feature(const char* call, const std::string& name, const std::string& params) {
    JavaRef object = _javaObject.Get();
    if (!object) {
      LogWarning("AndroidNimboAnalytics: not calling {}, the analytics object is missing", call);
      LogInfo("Event was not sent: {} -> {}", name, params);
    }
    return object;
  }
  // Unlike Feature, this warns without logging the parameters, as no event is lost here.
  void AddExtras(const EventParams& extras) {
    if (const JavaRef object = _javaObject.Get()) {
      object->Call("addExtras", NimboUtils::CreateJavaJSONObjectFromDictionary(&extras));
    } else {
      LogWarning("AndroidNimboAnalytics: not calling addExtras, the analytics object is missing");
    }
  }

  JavaFeature _javaObject;
};

// The iOS library is not part of this build.
class IphoneNimboAnalytics final : public INimboAnalytics {
 public:
  explicit IphoneNimboAnalytics(INimboServiceManager& /*sm*/) {}
  void nimboStartedEvent() override {}
  void LogEvent(std::int64_t, const std::string&, const EventParams*, bool) override {}
  void LogEvent(std::int64_t, const std::string&, const EventParams*, bool, bool) override {}
  void EndLogEvent(const std::string&, const EventParams*) override {}
  void TutorialStep(bool, int, const std::string&, const std::string&, const EventParams*) override {}
  void ReachedMainScreen(const EventParams*) override {}
  void LevelUp(const std::string&, const std::string&, int, const EventParams*) override {}
  void LogEvent(const std::string&, const TextParams*, bool) override {}
  void EndLogEvent(const std::string&, const TextParams*) override {}
  void LogComplexEvent(const std::string&, const EventParams*) override {}
  bool RequestEngagement(const std::string&, const EventParams*) override { return false; }
  INimboAnalytics* GetImplementation() override { return this; }
  void MissionStarted(int, const std::string&, const std::string&, const EventParams*) override {}
  void MissionComplete(const EventParams*) override {}
};

// Only the text-map and complex events write to the log; the other calls do nothing, and
// RequestEngagement answers false.
class VelkinEditorNimboAnalytics final : public INimboAnalytics {
 public:
  explicit VelkinEditorNimboAnalytics(INimboServiceManager& /*sm*/) {}
  void nimboStartedEvent() override {}
  void LogEvent(std::int64_t, const std::string&, const EventParams*, bool) override {}
  void LogEvent(std::int64_t, const std::string&, const EventParams*, bool, bool) override {}
  void EndLogEvent(const std::string&, const EventParams*) override {}
  void TutorialStep(bool, int, const std::string&, const std::string&, const EventParams*) override {}
  void ReachedMainScreen(const EventParams*) override {}
  void LevelUp(const std::string&, const std::string&, int, const EventParams*) override {}
  void LogEvent(const std::string& name, const TextParams* params, bool timed) override {
    LogInfo("VelkinEditorNimboAnalytics::LogEvent {} {} timed:{}", name,
            NimboUtils::BuildJsonStringFromDict(params).value_or("null"), timed);
  }
  void EndLogEvent(const std::string& name, const TextParams* params) override {
    LogInfo("VelkinEditorNimboAnalytics::EndLogEvent {} {}", name,
            NimboUtils::BuildJsonStringFromDict(params).value_or("null"));
  }
  void LogComplexEvent(const std::string& name, const EventParams* params) override {
    LogInfo("VelkinEditorNimboAnalytics::LogComplexEvent {} {}", name, JsonOf(params));
  }
  bool RequestEngagement(const std::string&, const EventParams*) override { return false; }
  INimboAnalytics* GetImplementation() override { return this; }
  void MissionStarted(int, const std::string&, const std::string&, const EventParams*) override {}
  void MissionComplete(const EventParams*) override {}
};

}  // namespace

// Null, and JSON that is not an object, such as an array, count as no pairs.
void AddPairs(EventParams& map, const EventParams* extra) {
  if (!extra || !extra->is_object()) return;
  for (const auto& [key, value] : extra->items()) {
    // Checked first because operator[] would silently replace the value. Pairs copied before the
    // clash stay in the map: adding {"a": 1, "skinName": "x"} to a map with skinName leaves "a" in
    // it and then throws.
    if (map.contains(key)) throw std::invalid_argument("An item with the same key has already been added: " + key);
    map[key] = value;
  }
}

// The other methods call through _impl without a null check, so it has to be set here.
NimboAnalyticsService::NimboAnalyticsService(INimboServiceManager& sm)
    : _impl(MakeVariant<INimboAnalytics, AndroidNimboAnalytics, IphoneNimboAnalytics, VelkinEditorNimboAnalytics>(
          sm, "Platform not supported for Analytics.")) {}

NimboAnalyticsService::~NimboAnalyticsService() = default;

void NimboAnalyticsService::LogEvent(const std::string& eventName, const TextParams* eventParams, bool timed) {
  // The optional keeps null apart from an empty map: null is passed on as null, an empty map as an
  // empty object. Without the explicit object() an empty map would become JSON null.
  std::optional<EventParams> copied;
  if (eventParams) {
    copied = EventParams::object();
    // A key without a text is kept with JSON null as its value. The parentheses matter, since
    // braces could wrap the text in an array.
    for (const auto& [key, value] : *eventParams) {
      (*copied)[key] = value ? EventParams(*value) : EventParams();
    }
  }
  // The pointer refers to a local, so a variant may use it only during the call.
  _impl->LogEvent(ANALYTICS_NIMBO_INTERNAL_TARGETS, eventName, copied ? &*copied : nullptr, timed);
}

void NimboAnalyticsService::ReachedMainScreen(const EventParams* additionalParams) {
  _impl->LogEvent(ANALYTICS_TARGET_DELTA_DNA, "mainScreen", additionalParams, false, false);
}

void NimboAnalyticsService::TutorialStep(bool isMandatory, int tutorialStepID, const std::string& tutorialName,
                                         const std::string& tutorialStepName, const EventParams* additionalParams) {
  // A mandatory step 3 gives stepType "mandatory" and tutorialStepID 3, the latter as a number and
  // not as text.
  EventParams event{{"stepType", isMandatory ? "mandatory" : "optional"},
                    {"tutorialStepID", tutorialStepID},
                    {"tutorialName", tutorialName},
                    {"tutorialStepName", tutorialStepName}};
  // Throws before anything is sent, so a repeated key loses the whole event.
  AddPairs(event, additionalParams);
  LogEvent(ANALYTICS_TARGET_DELTA_DNA, "tutorialStep", &event, false, false);
}

}  // namespace glimmora
