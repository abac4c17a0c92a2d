#pragma once

#include <map>

#include "engine/platform/SocialPlatform.h"

namespace glimmora {

class DialogLayer;

// The desktop's games services: the player signs in as the desktop's user, with no screen to pass, and achievements
// and scores are kept for the run and shown in a dialog. Nothing leaves the machine.
class GamesServices final : public SocialPlatform {
 public:
  explicit GamesServices(DialogLayer& layer) : mLayer(layer) {}

  bool IsAuthenticated() const override { return mSignedIn; }
  std::string LocalUserId() const override { return mSignedIn ? "desktop-player" : ""; }
  void Authenticate(Answer answer) override;
  void ReportProgress(const std::string& achievementId, double progress, Answer answer) override;
  void ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;
  void SignOut() override;

 private:
  void ShowList(const std::string& title, const std::map<std::string, std::string>& entries);

  DialogLayer& mLayer;
  bool mSignedIn = false;
  std::map<std::string, std::string> mAchievements;
  std::map<std::string, std::string> mScores;
};

}  // namespace glimmora
