/*
 * Signs the player in to the active social platform and hands it achievements, scores and
 * leaderboards. An attempt goes from Authenticate through the Ping coroutine to the platform and
 * ends in OnAuthenticate. A stored key carries a refusal over to later runs and holds back the
 * automatic attempt, but not one the player asks for. Showing a screen while signed out sets a
 * flag, which OnAuthenticate uses to open that screen once sign-in succeeds.
 */
#include "nimbo/NimboSocialService.h"

#include "engine/assets/KeyValueStore.h"
#include "engine/assets/WebRequest.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/SocialPlatform.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/NimboUtils.h"

namespace glimmora {

NimboSocialService::NimboSocialService(INimboServiceManager& /*sm*/) {
  // The device's games-services package is the active social platform from its start on.
  _hasNetworkConnection = true;
}

void NimboSocialService::Init() {
  LogInfo("SocialService::Init");
  // Both handlers are set before the first attempt below, so its outcome can reach them. They
  // capture this object, which has to live as long as the platform may call them.
  SocialPlatform& package = ActiveSocialPlatform();
  package.SetSignOutCallback([this] {
    LogInfo("Social Service - OnGoogleSignOut");
    PreventAutoSignIn();
  });
  package.SetSignInUiStatusHandler([this](SocialPlatform::SignInUiStatus status) {
    LogInfo("ShowUIDelegateHandle - {}", SocialPlatform::NameOf(status));
    if (status == SocialPlatform::SignInUiStatus::NotAuthorized) PreventAutoSignIn();
  });
  Authenticate(false);
}

void NimboSocialService::Authenticate(bool isAfterLoadingSequence) {
  LogInfo("SocialService::Authenticate: {}", isAfterLoadingSequence);
  // Only the presence of the key counts. Init passes false and is stopped by it; the public
  // Authenticate() and the Show methods pass true and try again.
  if (Store().HasKey(GooglePlayAuthWasCancelled) && !isAfterLoadingSequence) {
    LogInfo(
        "SocialService - Will not attempt to authenticate since the user previously cancelled the request to "
        "authenticate");
    return;
  }
  if (const auto hub = NimboEventSystem::Instance()) hub->ExecCoroutine(Ping(this));
}

// The service is a plain pointer used after the coroutine resumes, so it must still exist when the
// request finishes.
Routine NimboSocialService::Ping(NimboSocialService* service) {
  const std::string address =
      CurrentDevice().Address(kPingHostKey, "/Wendle-Test?bundleId=" + NimboUtils::BundleIdentifier());
  const auto request = WebRequest::Get(address);
  co_await request->Finished();
  // A failed ping ends the attempt without reaching OnAuthenticate: no refusal is stored, the hub
  // is not told, and a pending Show flag stays set for the next attempt that completes.
  if (request->Failed()) co_return;
  service->_hasNetworkConnection = true;
  ActiveSocialPlatform().Authenticate([service](bool success) { service->OnAuthenticate(success); });
}

void NimboSocialService::OnAuthenticate(bool success) {
  if (success) {
    // Success forgets an earlier refusal, so the next Init signs in by itself again.
    Store().Delete(GooglePlayAuthWasCancelled);
  } else if (_hasNetworkConnection) {
    LogInfo("Google play games authentication cancelled");
    PreventAutoSignIn();
  }
  LogInfo("SocialService::OnAuthenticate: {}", success);
  if (const auto hub = NimboEventSystem::Instance()) hub->NotifyOnSocialAuthenticate(success);
  // The flag is cleared on failure too, so a screen asked for now does not pop up after some later
  // sign-in. Leaderboards are handled the same way below.
  if (shouldShowAchivements) {
    if (success) ActiveSocialPlatform().ShowAchievements();
    shouldShowAchivements = false;
  }
  if (shouldShowLeaderboards) {
    if (success) ActiveSocialPlatform().ShowLeaderboards();
    shouldShowLeaderboards = false;
  }
}

void NimboSocialService::PreventAutoSignIn() {
#ifndef NDEBUG
  LogInfo("disabling auto sign in to google play games");
#endif
  // Flushed at once, so the refusal does not wait for a later save.
  Store().SetInt(GooglePlayAuthWasCancelled, 1);
  Store().Flush();
}

bool NimboSocialService::ReportProgress(const std::string& achievementID, double progress) {
  const bool signedIn = IsAuthenticated();
  LogInfo("SocialService::ReportProgress id:{} progress:{} IsAuthenticated:{}", achievementID, progress, signedIn);
  if (!signedIn) return false;
  // The platform's own result is ignored: true means that the progress was handed over, not that
  // it was accepted.
  ActiveSocialPlatform().ReportProgress(achievementID, static_cast<float>(progress), [](bool) {});
  return true;
}

void NimboSocialService::ResetAllAchievements() { LogInfo("SocialService.ResetAllAchievements request"); }

void NimboSocialService::SetPlayerScore(const std::string& leaderboardId, std::int64_t score) {
  LogInfo("SocialService: SetPlayerScore:{},Leaderboard id:{} ", score, leaderboardId);
  if (!IsAuthenticated()) return;
  ActiveSocialPlatform().ReportScore(score, leaderboardId,
                                     [](bool success) { LogInfo("SocialService::OnReportScore success:{}", success); });
}

void NimboSocialService::ShowLeaderboard() {
  if (IsAuthenticated()) return ActiveSocialPlatform().ShowLeaderboards();
  LogInfo("QZUSocial::ShowLeaderboard not Authenticated");
  ShowUnAuthenticatedError();
  // Set before the attempt starts, so OnAuthenticate finds it however soon it runs.
  shouldShowLeaderboards = true;
  Authenticate(true);
}

void NimboSocialService::ShowAchievements() {
  if (IsAuthenticated()) return ActiveSocialPlatform().ShowAchievements();
  LogInfo("QZUSocial::Not Authenticated");
  ShowUnAuthenticatedError();
  shouldShowAchivements = true;
  Authenticate(true);
}

bool NimboSocialService::IsAuthenticated() { return ActiveSocialPlatform().IsAuthenticated(); }

std::string NimboSocialService::SocialId() { return ActiveSocialPlatform().LocalUserId(); }

void NimboSocialService::SignOut() {
  LogInfo("SocialService::SignOut");
  ActiveSocialPlatform().SignOut();
  // Without this the next Init would sign the player straight back in.
  PreventAutoSignIn();
}

void NimboSocialService::ShowUnAuthenticatedError() {
  const JavaRef fragmentClass = FindJavaClass("com.wendle.velkindialogandroid.VelkinDialogFragment");
  const JavaRef dialog = fragmentClass ? NewJavaObject(fragmentClass->ClassName()) : nullptr;
  // Each Java step can come back empty; the method then logs and leaves, and the sign-in attempt
  // that follows in the caller still runs.
  if (!dialog) return LogInfo("Social::ShowUnAuthenticatedError:could not initiate dialogObject.");
  dialog->Call("setTitle", "");
  dialog->Call("setMessage", "Not connected to Google Play");
  const JavaRef activity = NimboUtils::CurrentActivity();
  if (!activity) return LogInfo("Social::ShowUnAuthenticatedError:could not initiate activity.");
  const JavaRef fragments = activity->Call<JavaRef>("getFragmentManager");
  if (!fragments) return LogInfo("Social::ShowUnAuthenticatedError:could not initiate fragmentManager.");
  dialog->Call("show", fragments, "nimboVelkinDialog");
}

}  // namespace glimmora
