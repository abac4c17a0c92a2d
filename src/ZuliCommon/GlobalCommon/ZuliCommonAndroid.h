#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ConcurrentEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Java.h"

namespace glimmora {

// The game's side of the studio's own Android plug-in. Its share results arrive as native messages on the kept
// object "ZuliCommonAndroid"; its other calls are fixed answers or do nothing in this game.
class ZuliCommonAndroid final : public Component {
 public:
  static constexpr char kObjectName[] = "ZuliCommonAndroid";
  static constexpr char kPluginClass[] = "com.tavi.zulicommonplugin.ZuliCommonPlugin";

  // Subscribing, like every call of the class, is the main thread's: the first use makes the receiving object. The
  // events come on the main thread, and only to subscribers.
  [[nodiscard]] static Subscription AddShareContentSucceeded(std::function<void()> handler);
  [[nodiscard]] static Subscription AddShareContentCancelled(std::function<void()> handler);
  [[nodiscard]] static Subscription AddShareContentFailed(std::function<void(const std::string&)> handler);

  // The native messages.
  void ShareContentSucceeded();
  void ShareContentCancelled();
  void ShareContentFailed(const std::string& pError);

  // True on Android; the plug-in is not asked.
  static bool IsAppInstalled(const std::string& pAppPackageName);
  static bool CanOpenUrl(const std::string& pUrl);
  static std::string GetCurrentLanguage();
  // The plug-in object, null off Android or when the device lacks it.
  static JavaRef Plugin();

  // Makes the receiving object, as any first use does.
  static void InitApp();

  // These do nothing in this game.
  static void ShareContentBySinaWeibo(const std::string& /*pImagePath*/, const std::string& /*pText*/) {}
  static void ShareContentByFacebook(const std::string& /*pImagePath*/, const std::string& /*pText*/) {}
  static void ShareContentByMail(const std::string& /*pImagePath*/, const std::string& /*pTitle*/,
                                 const std::string& /*pText*/, const std::string& /*pAddress*/) {}
  static void FlurryStartSession(const std::string& /*pApiKey*/) {}
  static void FlurryEndSession() {}
  static void LogEvent(const std::string& /*eventName*/, const std::map<std::string, std::string>& /*eventParams*/,
                       bool /*timed*/) {}
  static void EndLogEvent(const std::string& /*eventName*/, const std::map<std::string, std::string>& /*eventParams*/) {
  }
  static void LogEventNotWithPara(const std::string& /*pEvents*/) {}
  static void LogEventTimedNotWithPara(const std::string& /*pEvents*/, bool /*pTime*/) {}
  static void EndTimedEventNotWithPara(const std::string& /*pEvents*/) {}
  static void EndTimedEventNotWithPara(const std::string& /*pEvents*/,
                                       const std::vector<std::string>& /*pParameters*/) {}
  static void LogEvent(const std::string& /*pEvents*/, const std::vector<std::string>& /*pParameters*/) {}
  static void LogEventTimed(const std::string& /*pEvents*/, const std::vector<std::string>& /*pParameters*/,
                            bool /*pTime*/) {}
  static void EndTimedEvent(const std::string& /*pEvents*/) {}

 protected:
  bool OnMessage(std::string_view message, const std::string& text) override;

 private:
  struct ClassState;

  // Makes the receiving object and takes the plug-in at the first use of the class.
  static ClassState& Started();
};

}  // namespace glimmora
