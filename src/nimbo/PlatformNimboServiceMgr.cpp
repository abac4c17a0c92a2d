#include "nimbo/PlatformNimboServiceMgr.h"

#include "engine/core/Log.h"
#include "nimbo/NimboAppLifeCycleManager.h"
#include "nimbo/NimboUtils.h"
#include "nimbo/VelkinSyncDelegate.h"

namespace glimmora {
namespace {

constexpr char kStartupDelegateClass[] = "com.wendle.nimbokit.velkin.VelkinStartupDelegate";

}  // namespace

AppLifeCycleResumeState PlatformNimboServiceMgr::OnResume() {
  auto* lifeCycle = mRoot.GetAppLifecycleManager();
  return lifeCycle ? lifeCycle->OnResume() : AppLifeCycleResumeState::ALCRS_NONE;
}

void PlatformNimboServiceMgr::OnPaused() {
  if (auto* lifeCycle = mRoot.GetAppLifecycleManager()) lifeCycle->OnPaused();
}

bool AndroidNimboServiceMgr::Setup(const std::optional<std::string>& configJson,
                                   const std::optional<std::string>& language) {
  const JavaRef sdk = ::glimmora::JavaClass(kServiceManagerClass);
  sdk->Call("setVelkinSyncDelegate", VelkinSyncDelegate::Make());
  const JavaRef startup = NewJavaObject(kStartupDelegateClass);
  if (!startup) {
    LogError("AndroidNimboServiceManager::Setup NULL Startup delegate ");
    return false;
  }
  _serviceManagerJavaObject =
      sdk->Call<JavaRef>("velkinStart", configJson, NimboUtils::CurrentActivity(), language, startup);
  if (!_serviceManagerJavaObject) {
    LogError("AndroidNimboServiceManager::Setup NULL NIMBO Service Manager ");
    return false;
  }
  return true;
}

void AndroidNimboServiceMgr::SetLanguage(const std::string& language) {
  if (_serviceManagerJavaObject) _serviceManagerJavaObject->Call("setLanguage", language);
}

void AndroidNimboServiceMgr::ReportLevel(int level) {
  if (_serviceManagerJavaObject) _serviceManagerJavaObject->Call("reportLevel", level);
}

void AndroidNimboServiceMgr::SetSceneName(const std::string& sceneName) {
  if (_serviceManagerJavaObject) _serviceManagerJavaObject->Call("setSceneName", sceneName);
}

JavaRef AndroidNimboServiceMgr::JavaClass() {
  if (!_serviceManagerJavaClass) _serviceManagerJavaClass = FindJavaClass(kServiceManagerClass);
  return _serviceManagerJavaClass;
}

bool VelkinEditorNimboServiceMgr::Setup(const std::optional<std::string>& /*configJson*/,
                                        const std::optional<std::string>& /*language*/) {
  LogInfo("VelkinEditor::initializeNimboService stub");
  return true;
}

AppLifeCycleResumeState VelkinEditorNimboServiceMgr::OnResume() {
  LogInfo("VelkinEditor::OnResume stub");
  return AppLifeCycleResumeState::ALCRS_RESUME;
}

void VelkinEditorNimboServiceMgr::OnPaused() { LogInfo("VelkinEditor::OnPaused stub"); }

}  // namespace glimmora
