/*
 * Implements games services that refuse every request, and keeps the platform that the world uses.
 * Each request passes its callback to AnswerLater, which posts it to the world's mailbox, so the
 * caller has returned before its answer comes.
 */
#include "engine/platform/SocialPlatform.h"

#include "engine/core/Mailbox.h"
#include "engine/core/World.h"

namespace glimmora {
namespace {

struct ActivePlatform {
  std::shared_ptr<SocialPlatform> platform = std::make_shared<SocialPlatform>();
};

}  // namespace

std::string_view SocialPlatform::NameOf(SignInUiStatus status) {
  switch (status) {
    case SignInUiStatus::Valid:
      return "Valid";
    case SignInUiStatus::Canceled:
      return "Canceled";
    case SignInUiStatus::InternalError:
      return "InternalError";
    case SignInUiStatus::NotAuthorized:
      return "NotAuthorized";
  }
  // Reached only by a number outside the enum that was cast to it.
  return "Unknown";
}

void SocialPlatform::Authenticate(Answer answer) { AnswerLater(std::move(answer), false); }

void SocialPlatform::ReportProgress(const std::string& /*achievementId*/, double /*progress*/, Answer answer) {
  AnswerLater(std::move(answer), false);
}

void SocialPlatform::ReportScore(std::int64_t /*score*/, const std::string& /*leaderboardId*/, Answer answer) {
  AnswerLater(std::move(answer), false);
}

void SocialPlatform::AnswerLater(Answer answer, bool succeeded) {
  // Calling an empty std::function throws, so a request without a callback posts nothing.
  if (!answer) return;
  World::Current().Mail()->Post([answer = std::move(answer), succeeded] { answer(succeeded); });
}

SocialPlatform& ActiveSocialPlatform() { return *Shared<ActivePlatform>().platform; }

void SetSocialPlatform(std::shared_ptr<SocialPlatform> platform) {
  // Null puts a bare platform back, so that ActiveSocialPlatform still has an object to return.
  Shared<ActivePlatform>().platform = platform ? std::move(platform) : std::make_shared<SocialPlatform>();
}

}  // namespace glimmora
