#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace glimmora {

// Games services: a local player who signs in, achievements and leaderboards. A sign-in package plugs its own in with
// `SetSocialPlatform`. Answers come on the main thread, in a later frame.
// This base stands for a device without games services: nobody signs in, and nothing is reported.
class SocialPlatform {
 public:
  using Answer = std::function<void(bool succeeded)>;

  virtual ~SocialPlatform() = default;

  virtual bool IsAuthenticated() const { return false; }
  // Empty while nobody has signed in.
  virtual std::string LocalUserId() const { return {}; }
  virtual void Authenticate(Answer answer);
  // The progress runs from 0 to 100.
  virtual void ReportProgress(const std::string& achievementId, double progress, Answer answer);
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer);
  virtual void ShowAchievements() {}
  virtual void ShowLeaderboards() {}
  virtual void SignOut() {}

 protected:
  // Calls the answer at the start of the next frame.
  static void AnswerLater(Answer answer, bool succeeded);
};

// The world's games services, a bare `SocialPlatform` until another is set.
SocialPlatform& ActiveSocialPlatform();
void SetSocialPlatform(std::shared_ptr<SocialPlatform> platform);

}  // namespace glimmora
