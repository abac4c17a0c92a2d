#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "desktop/DialogLayer.h"
#include "engine/assets/KeyValueStore.h"

namespace glimmora {

// Android's runtime permissions, asked in the window and remembered between runs. A permission that was refused
// once is worth explaining before asking again; one refused twice is refused from then on without a prompt.
class PermissionPrompts {
 public:
  using Deliver = std::function<void(const std::string& resultText)>;

  // `refused` are refused without a prompt, as by a device policy.
  PermissionPrompts(DialogLayer& layer, const std::string& memoryPath, std::set<std::string> refused);
  ~PermissionPrompts();
  PermissionPrompts(const PermissionPrompts&) = delete;
  PermissionPrompts& operator=(const PermissionPrompts&) = delete;

  bool IsGranted(const std::string& permission) const;
  bool ShouldShowRationale(const std::string& permission) const;
  // Prompts for the permissions that can still be asked, one after another, then hands "name;flag;..." for all of
  // them to `deliver` on a thread of its own. Permissions that share a question are asked once, and the answer
  // holds for all of them.
  void Request(std::vector<std::string> permissions, Deliver deliver);

  // The prompt's question for a permission.
  static std::string Question(const std::string& permission);

  // Waits until every answer on its way has been handed over. Once the world ends, none may reach what it leaves.
  void FinishDeliveries();

  // The game's page of the system's settings: the player may allow there what was refused. It stands in front of
  // the game as another activity would, so requests wait until it is closed.
  void ShowSettings();

 private:
  enum Memory { kUnknown, kGranted, kRefusedOnce, kRefusedForGood };

  bool CanAsk(const std::string& permission) const;
  void AskNext(std::vector<std::string> permissions, std::set<std::string> asked, Deliver deliver);
  void Remember(const std::string& permission, bool granted);
  void Send(std::string text, Deliver deliver);
  int Recalled(const std::string& permission) const;

  struct Waiting {
    std::vector<std::string> permissions;
    Deliver deliver;
  };

  DialogLayer& mLayer;
  KeyValueStore mMemory;
  bool mSettingsShown = false;
  std::vector<Waiting> mWaiting;
  std::set<std::string> mRefused;
  std::mutex mCouriersMutex;
  std::vector<std::thread> mCouriers;
};

}  // namespace glimmora
