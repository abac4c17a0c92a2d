/*
 * Keeps reports as ready-made display text, one entry per identifier so that a later report
 * replaces the earlier, takes them only while signed in, and lists them in a dialog.
 */
#include "desktop/GamesServices.h"

#include <fmt/core.h>

#include "desktop/DialogLayer.h"

namespace glimmora {

void GamesServices::Authenticate(Answer answer) {
  mSignedIn = true;
  SignInUiEnded(SignInUiStatus::Valid);
  AnswerLater(std::move(answer), true);
}

void GamesServices::SignOut() {
  // The flag falls before the notice goes out. Both maps stay, so the lists still show what was
  // reported earlier.
  mSignedIn = false;
  SignedOut();
}

void GamesServices::ReportProgress(const std::string& achievementId, double progress, Answer answer) {
  // Rounded to a whole number: 33.4 is kept as "33 %". Signed out, nothing is kept and the answer
  // is false.
  if (mSignedIn) mAchievements[achievementId] = fmt::format("{:.0f} %", progress);
  AnswerLater(std::move(answer), mSignedIn);
}

void GamesServices::ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) {
  if (mSignedIn) mScores[leaderboardId] = std::to_string(score);
  AnswerLater(std::move(answer), mSignedIn);
}

void GamesServices::ShowAchievements() { ShowList("Achievements", mAchievements); }

void GamesServices::ShowLeaderboards() { ShowList("Leaderboards", mScores); }

void GamesServices::ShowList(const std::string& title, const std::map<std::string, std::string>& entries) {
  std::string lines;
  for (const auto& [name, value] : entries) lines.append(name).append(": ").append(value).append("\n");
  mLayer.Open(Dialog{.title = title, .message = lines.empty() ? "Nothing yet." : lines, .buttons = {"OK"}});
}

}  // namespace glimmora
