#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace glimmora {

// Games services: a local player who signs in, achievements and leaderboards. A sign-in package plugs its own in with
// `SetSocialPlatform`. Answers come on the main thread, in a later frame.
// This base stands for a device without games services: nobody signs in, and nothing is reported.
class SocialPlatform {
 public:
  using Answer = std::function<void(bool succeeded)>;
  // How a sign-in screen of the package ended.
  enum class SignInUiStatus { Valid = 1, Canceled = 0, InternalError = -2, NotAuthorized = -3 };
  static std::string_view NameOf(SignInUiStatus status);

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

  // Heard whenever the player is signed out, whoever asked for it.
  void SetSignOutCallback(std::function<void()> callback) { mSignedOut = std::move(callback); }
  // Heard with the end of each sign-in screen.
  void SetSignInUiStatusHandler(std::function<void(SignInUiStatus)> handler) { mUiEnded = std::move(handler); }

 protected:
  // Calls the answer at the start of the next frame.
  static void AnswerLater(Answer answer, bool succeeded);
  void SignedOut() const {
    if (mSignedOut) mSignedOut();
  }
  void SignInUiEnded(SignInUiStatus status) const {
    if (mUiEnded) mUiEnded(status);
  }

 private:
  std::function<void()> mSignedOut;
  std::function<void(SignInUiStatus)> mUiEnded;
};

// The world's games services, a bare `SocialPlatform` until another is set.
SocialPlatform& ActiveSocialPlatform();
void SetSocialPlatform(std::shared_ptr<SocialPlatform> platform);

}  // namespace glimmora
