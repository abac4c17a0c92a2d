/*
 * Receives the share results of the Android plug-in as named messages and raises them as events.
 * Subscribing, raising and the queries all go through Started, which on first use makes the
 * receiving object and, on Android, fetches the plug-in. The state belongs to the class and not to
 * a component, so static calls and incoming messages meet in the same events.
 */
#include "ZuliCommon/GlobalCommon/ZuliCommonAndroid.h"

#include "engine/platform/Device.h"

namespace glimmora {

struct ZuliCommonAndroid::ClassState {
  ConcurrentEvent<> shareContentSucceeded;
  ConcurrentEvent<> shareContentCancelled;
  ConcurrentEvent<const std::string&> shareContentFailed;
  JavaRef plugin;
  Ref<ZuliCommonAndroid> receiver;
  bool started = false;
};

ZuliCommonAndroid::ClassState& ZuliCommonAndroid::Started() {
  ClassState& state = Shared<ClassState>();
  if (state.started) return state;
  // Set before the object is made, so that a call back into the class while the component is being
  // added gets this state instead of making a second object.
  state.started = true;
  const auto object = SceneObject::Create(kObjectName);
  // Share results may arrive after a level change, so the receiver has to outlive the level it was
  // made in.
  object->KeepAcrossLevels();
  state.receiver = object->AddComponent<ZuliCommonAndroid>();
  if (IsAndroid()) {
    try {
      state.plugin = JavaClass(kPluginClass)->Call<JavaRef>("instance");
    } catch (const JavaFailure& failure) {
      // A failed lookup leaves the plug-in null and the game running. The class already counts as
      // started, so the lookup is not repeated.
      LogWarning("ZuliCommonAndroid->Init: no studio plug-in: {}", failure.what());
    }
  }
  return state;
}

Subscription ZuliCommonAndroid::AddShareContentSucceeded(std::function<void()> handler) {
  return Started().shareContentSucceeded.Add(std::move(handler));
}

Subscription ZuliCommonAndroid::AddShareContentCancelled(std::function<void()> handler) {
  return Started().shareContentCancelled.Add(std::move(handler));
}

Subscription ZuliCommonAndroid::AddShareContentFailed(std::function<void(const std::string&)> handler) {
  return Started().shareContentFailed.Add(std::move(handler));
}

void ZuliCommonAndroid::ShareContentSucceeded() { Started().shareContentSucceeded.Raise(); }

void ZuliCommonAndroid::ShareContentCancelled() { Started().shareContentCancelled.Raise(); }

void ZuliCommonAndroid::ShareContentFailed(const std::string& pError) { Started().shareContentFailed.Raise(pError); }

// Only the failure message passes its text on. False means that the name is none of the three.
bool ZuliCommonAndroid::OnMessage(std::string_view message, const std::string& text) {
  if (message == "ShareContentSucceeded") {
    ShareContentSucceeded();
  } else if (message == "ShareContentCancelled") {
    ShareContentCancelled();
  } else if (message == "ShareContentFailed") {
    ShareContentFailed(text);
  } else {
    return false;
  }
  return true;
}

bool ZuliCommonAndroid::IsAppInstalled(const std::string& /*pAppPackageName*/) {
  Started();
  return IsAndroid();
}

bool ZuliCommonAndroid::CanOpenUrl(const std::string& /*pUrl*/) {
  Started();
  return IsAndroid();
}

std::string ZuliCommonAndroid::GetCurrentLanguage() {
  Started();
  // The same on every device, whatever language the player uses.
  return "en-US";
}

// Calling this early settles when the object is made and the plug-in looked up; later calls change
// nothing.
void ZuliCommonAndroid::InitApp() { Started(); }

JavaRef ZuliCommonAndroid::Plugin() { return Started().plugin; }

}  // namespace glimmora
