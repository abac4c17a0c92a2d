/*
 * Declares the analytics interface and the service that the game talks to, which owns one platform
 * variant and passes calls on to it. Parameters come as raw pointers that the caller keeps; the
 * service does not store them. A few events are given their shape in the service, while level and
 * mission events are left to the variant. A small stand-alone stub fills the attribution interface
 * and reports that no event was logged.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "nimbo/INimboServiceManager.h"
#include "nimbo/NimboUtils.h"

namespace glimmora {

// Parameters of an event: any JSON values by key, or texts by key. Null stands for none.
using EventParams = nlohmann::json;
using TextParams = NimboUtils::TextMap;

// Analytics events of the SDK's back ends.
class INimboAnalytics : public INimboService {
 public:
  // The three LogEvent overloads differ in their number of arguments: four here, five with
  // nimboEvent, and three for text parameters without targets.
  virtual void LogEvent(std::int64_t targets, const std::string& eventName, const EventParams* eventParams,
                        bool timed) = 0;
  virtual void LogEvent(std::int64_t targets, const std::string& eventName, const EventParams* eventParams, bool timed,
                        bool nimboEvent) = 0;
  // A bare nullptr for the parameters is ambiguous, because it fits this overload and the one with
  // TextParams equally well; cast it or pass a typed pointer.
  virtual void EndLogEvent(const std::string& eventName, const EventParams* eventParams) = 0;
  virtual void TutorialStep(bool isMandatory, int tutorialStepID, const std::string& tutorialName,
                            const std::string& tutorialStepName, const EventParams* additionalParams) = 0;
  virtual void ReachedMainScreen(const EventParams* additionalParams) = 0;
  virtual void LevelUp(const std::string& skinName, const std::string& levelUpName, int level,
                       const EventParams* additionalParams) = 0;
  virtual void LogEvent(const std::string& eventName, const TextParams* eventParams, bool timed) = 0;
  virtual void EndLogEvent(const std::string& eventName, const TextParams* eventParams) = 0;
  virtual void LogComplexEvent(const std::string& eventName, const EventParams* eventParams) = 0;
  // The variants for iOS and the editor answer false, so callers have to cope with a refusal.
  virtual bool RequestEngagement(const std::string& decisionPoint, const EventParams* parameters) = 0;
  // A variant returns itself and the service returns its variant, so a caller reaches the platform
  // object without knowing which of the two it holds.
  virtual INimboAnalytics* GetImplementation() = 0;
  virtual void MissionStarted(int id, const std::string& name, const std::string& type,
                              const EventParams* additionalParams) = 0;
  virtual void MissionComplete(const EventParams* additionalParams) = 0;
};

// Adds no check that the SDK has started; calls go straight to the variant, which decides what
// happens when its back end is missing.
class NimboAnalyticsService final : public INimboAnalytics {
 public:
  explicit NimboAnalyticsService(INimboServiceManager& sm);
  ~NimboAnalyticsService() override;

  void LogEvent(std::int64_t targets, const std::string& eventName, const EventParams* eventParams,
                bool timed) override {
    _impl->LogEvent(targets, eventName, eventParams, timed);
  }
  void LogEvent(std::int64_t targets, const std::string& eventName, const EventParams* eventParams, bool timed,
                bool nimboEvent) override {
    _impl->LogEvent(targets, eventName, eventParams, timed, nimboEvent);
  }
  void EndLogEvent(const std::string& eventName, const EventParams* eventParams) override {
    _impl->EndLogEvent(eventName, eventParams);
  }
  // Throws `std::invalid_argument` when the parameters repeat a key of its own.
  void TutorialStep(bool isMandatory, int tutorialStepID, const std::string& tutorialName,
                    const std::string& tutorialStepName, const EventParams* additionalParams) override;
  void ReachedMainScreen(const EventParams* additionalParams) override;
  // On Android this throws std::invalid_argument when the additional parameters repeat levelUpName
  // or skinName. A userLevel does not clash, as the level is sent as an extra.
  void LevelUp(const std::string& skinName, const std::string& levelUpName, int level,
               const EventParams* additionalParams) override {
    _impl->LevelUp(skinName, levelUpName, level, additionalParams);
  }
  // Sent to the SDK's own back ends, with the texts as values.
  void LogEvent(const std::string& eventName, const TextParams* eventParams, bool timed) override;
  // Passes the map on unchanged, while the text LogEvent first copies it into JSON and adds
  // targets.
  void EndLogEvent(const std::string& eventName, const TextParams* eventParams) override {
    _impl->EndLogEvent(eventName, eventParams);
  }
  void LogComplexEvent(const std::string& eventName, const EventParams* eventParams) override {
    _impl->LogComplexEvent(eventName, eventParams);
  }
  bool RequestEngagement(const std::string& decisionPoint, const EventParams* parameters) override {
    return _impl->RequestEngagement(decisionPoint, parameters);
  }
  // The pointer stays owned by the service and is valid only as long as the service lives.
  INimboAnalytics* GetImplementation() override { return _impl.get(); }
  // On Android missionID, missionName and missionType are taken, and repeating one of them throws
  // std::invalid_argument.
  void MissionStarted(int id, const std::string& name, const std::string& type,
                      const EventParams* additionalParams) override {
    _impl->MissionStarted(id, name, type, additionalParams);
  }
  // Should follow MissionStarted, whose extras it clears on Android.
  void MissionComplete(const EventParams* additionalParams) override { _impl->MissionComplete(additionalParams); }
  void nimboStartedEvent() override { _impl->nimboStartedEvent(); }

 private:
  std::unique_ptr<INimboAnalytics> _impl;
};

// Adds every pair of `extra` to `map`; a key that is there already throws `std::invalid_argument`.
void AddPairs(EventParams& map, const EventParams* extra);

// The attribution service of AppsFlyer, which this build does not include.
class INimboAppsFlyer : public INimboService {
 public:
  virtual INimboAppsFlyer* GetImplementation() = 0;
  virtual bool LogEvent(const std::string& eventName, const EventParams* eventParams) = 0;
};

// The false from LogEvent tells the caller that nothing was sent.
class AppsFlyerStub final : public INimboAppsFlyer {
 public:
  INimboAppsFlyer* GetImplementation() override { return this; }
  bool LogEvent(const std::string&, const EventParams*) override { return false; }
  void nimboStartedEvent() override {}
};

}  // namespace glimmora
