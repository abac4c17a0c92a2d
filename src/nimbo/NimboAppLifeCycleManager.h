#pragma once

#include <memory>

#include "nimbo/INimboServiceManager.h"

namespace glimmora {

// Tells the SDK how the application moves through its life, and hands back the resume state that it works out.
class INimboAppLifeCycleManager : public INimboService {
 public:
  virtual bool Setup() = 0;
  virtual AppLifeCycleResumeState OnResume() = 0;
  virtual void OnPaused() = 0;
  virtual void SetConfigParams(std::int64_t sessionTime, std::int64_t restartTime, std::int64_t nimboReadyTimeout) = 0;
  virtual INimboAppLifeCycleManager* GetImplementation() = 0;
  virtual bool OnBackPressed() = 0;
  virtual void AppIsReady() = 0;
  virtual void OnStop() = 0;
  virtual void OnStart() = 0;
  virtual void OnDestroy() = 0;
  virtual void DidFinishLaunchingWithOptions() {}
  virtual void ApplicationDidEnterBackground() {}
  virtual void ApplicationWillEnterForeground() {}
  virtual void ApplicationDidFinishLaunching() {}
  virtual void WillFinishLaunchingWithOptions() {}
  virtual void ApplicationDidBecomeActive() {}
  virtual void ApplicationWillResignActive() {}
};

// The service that the bridge makes: it passes calls to its platform's variant once the SDK has started.
class NimboAppLifeCycleManager final : public INimboAppLifeCycleManager {
 public:
  explicit NimboAppLifeCycleManager(INimboServiceManager& sm);
  ~NimboAppLifeCycleManager() override;

  bool Setup() override { return true; }
  void nimboStartedEvent() override { _impl->nimboStartedEvent(); }
  INimboAppLifeCycleManager* GetImplementation() override { return _impl.get(); }
  AppLifeCycleResumeState OnResume() override;
  void OnPaused() override;
  void SetConfigParams(std::int64_t sessionTime, std::int64_t restartTime, std::int64_t nimboReadyTimeout) override;
  bool OnBackPressed() override;
  void AppIsReady() override;
  void OnStop() override;
  void OnStart() override;
  void OnDestroy() override;
  void DidFinishLaunchingWithOptions() override;
  void ApplicationDidEnterBackground() override;
  void ApplicationWillEnterForeground() override;
  void ApplicationDidFinishLaunching() override;
  void WillFinishLaunchingWithOptions() override;
  void ApplicationDidBecomeActive() override;
  void ApplicationWillResignActive() override;

  // The Android resume state by its name; ALCRS_RESUME for an unknown one.
  static AppLifeCycleResumeState GetResumeStateFromString(std::string_view text);

 private:
  // Passes a call on once the SDK has started.
  template <class Call>
  void Pass(Call call);

  std::unique_ptr<INimboAppLifeCycleManager> _impl;
  INimboServiceManager& _sm;
};

// For the desktop editor, where nothing sends the SDK's ready message: this variant sends it itself.
class VelkinEditorNimboAppLifeCycleManager final : public INimboAppLifeCycleManager {
 public:
  static constexpr float kNewSessionSeconds = 360;
  static constexpr float kRestartSeconds = 3000;

  explicit VelkinEditorNimboAppLifeCycleManager(INimboServiceManager& sm);

  bool Setup() override { return true; }
  void nimboStartedEvent() override {}
  AppLifeCycleResumeState OnResume() override;
  void OnPaused() override;
  void SetConfigParams(std::int64_t sessionTime, std::int64_t restartTime, std::int64_t nimboReadyTimeout) override;
  INimboAppLifeCycleManager* GetImplementation() override { return this; }
  bool OnBackPressed() override { return false; }
  void AppIsReady() override;
  void SplashIsDone();
  void OnStop() override {}
  void OnStart() override {}
  void OnDestroy() override {}

 private:
  bool SplashServiceEnabled();
  void SendReadyMessage();

  float _pausedTime;
  AppLifeCycleResumeState _nextState = AppLifeCycleResumeState::ALCRS_RESTART_APP;
  bool _appIsReady = false;
  bool _splashIsDone = false;
  INimboServiceManager& _sm;
  bool _callAppIsReadyForTimeOut = true;
};

}  // namespace glimmora
