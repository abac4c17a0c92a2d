#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace glimmora {

// Makes sure that the main expansion file is there and readable before the SDK starts, when the configuration splits
// the game's data into one. Its waits hold the calling thread, in steps of two seconds, for at most a minute each.
class NimboObbDownloader {
 public:
  static constexpr double kStepSeconds = 2;
  static constexpr double kMaxWaitSeconds = 60;

  // The time in seconds and a sleep; tests hand in their own.
  struct Clock {
    std::function<double()> now;
    std::function<void(double seconds)> sleep;
  };
  static void SetClock(Clock clock);

  // True when it started the download and the main file has since appeared.
  static bool Download();
  static bool ShouldSplitBinaries();
  static std::optional<std::string> GetMainOBBPath();
  static bool CanReadOBBFile();
  static void RequestReadExternalStorageIfNeeded();
  static void RequestReadExternalStoragePermission();
  static void RequestReadExternalStoragePermissionInNewActivity(const std::string& package);
  static bool WasPermissionGranted(const std::string& permission, const std::vector<std::string>& permissions,
                                   const std::vector<bool>& isGranted);
  static std::optional<std::string> ReadNimboGoogleconfig();

 private:
  // Waits in steps until `done` holds or the bound has passed, logging `line` at each step.
  static bool WaitFor(const std::function<bool()>& done, const char* line);
};

// Runs the gate in the first scene and moves on to the next one, once.
class NimboDownloadObbOnFirstScene final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool ShouldMoveToSecondScene = true;

 protected:
  void OnWake() override;
  void OnFrame() override;

 private:
  void MoveOn();

  bool mMoved = false;
};

}  // namespace glimmora
