#pragma once

#include "engine/core/Routine.h"
#include "nimbo/INimboServiceManager.h"

namespace glimmora {

// Games services: sign-in, achievements and leaderboards.
class INimboSocial : public INimboService {
 public:
  virtual void Init() = 0;
  virtual void Authenticate() = 0;
  virtual bool ReportProgress(const std::string& achievementID, double progress) = 0;
  virtual void ResetAllAchievements() = 0;
  virtual void SetPlayerScore(const std::string& leaderboardId, std::int64_t score) = 0;
  virtual void ShowLeaderboard() = 0;
  virtual void ShowAchievements() = 0;
  virtual bool IsAuthenticated() = 0;
  virtual std::string SocialId() = 0;
  virtual void SignOut() = 0;
};

// Signs in through the device's games services, after a ping shows that the SDK's server answers.
class NimboSocialService final : public INimboSocial {
 public:
  static constexpr char GooglePlayAuthWasCancelled[] = "gPlayAuthCancelled";
  // The setting that names the host of the SDK's ping.
  static constexpr char kPingHostKey[] = "publisher_ping_host";

  explicit NimboSocialService(INimboServiceManager& sm);

  void Init() override;
  void Authenticate() override { Authenticate(true); }
  void Authenticate(bool isAfterLoadingSequence);
  bool ReportProgress(const std::string& achievementID, double progress) override;
  void ResetAllAchievements() override;
  void SetPlayerScore(const std::string& leaderboardId, std::int64_t score) override;
  void ShowLeaderboard() override;
  void ShowAchievements() override;
  bool IsAuthenticated() override;
  std::string SocialId() override;
  void SignOut() override;
  void nimboStartedEvent() override {}

  static void showDialog(const std::string& /*title*/, const std::string& /*message*/) {}

 private:
  void OnAuthenticate(bool success);
  void PreventAutoSignIn();
  void ShowUnAuthenticatedError();
  static Routine Ping(NimboSocialService* service);

  bool shouldShowLeaderboards = false;
  bool shouldShowAchivements = false;
  bool _hasNetworkConnection = true;
};

}  // namespace glimmora
