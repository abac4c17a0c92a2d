/*
 * Answers permission requests from stored decisions and from prompts in the dialog layer. Request
 * hands its list to AskNext, which opens one dialog and goes on from that dialog's answer until
 * nothing is left to ask; Send then delivers the result text from a courier thread. Decisions move
 * a permission through the Memory states in the key-value store. While the settings page is open,
 * requests gather in mWaiting and start once it is answered.
 */
#include "desktop/PermissionPrompts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/Text.h"

namespace glimmora {
namespace {

constexpr char kAllowText[] = "Allow";
constexpr char kRefuseText[] = "Don't allow";
constexpr char kTitle[] = "Glimmora";
constexpr char kSettingsTitle[] = "Glimmora's permissions";
constexpr char kAllowAllText[] = "Allow all";
constexpr char kCloseText[] = "Close";
// The permissions that the settings page lists.
constexpr std::array kListed = {"android.permission.CAMERA", "android.permission.WRITE_EXTERNAL_STORAGE",
                                "android.permission.READ_EXTERNAL_STORAGE"};

std::string ShortName(std::string_view permission) {
  const size_t dot = permission.rfind('.');
  // Without a dot, `dot + 1` wraps to 0 and the whole name is kept.
  // "android.permission.WRITE_EXTERNAL_STORAGE" becomes "Write external storage".
  std::string name = Lowercase(Replaced(permission.substr(dot + 1), "_", " "));
  if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  return name;
}

}  // namespace

PermissionPrompts::PermissionPrompts(DialogLayer& layer, const std::string& memoryPath, std::set<std::string> refused)
    : mLayer(layer), mMemory(memoryPath), mRefused(std::move(refused)) {}

// A thread that is still joinable when destroyed ends the program, so the couriers are joined
// first.
PermissionPrompts::~PermissionPrompts() { FinishDeliveries(); }

void PermissionPrompts::FinishDeliveries() {
  const std::scoped_lock lock(mCouriersMutex);
  // The mutex stays held during the joins, so Send cannot add to the list while it is walked.
  for (std::thread& courier : mCouriers) courier.join();
  mCouriers.clear();
}

int PermissionPrompts::Recalled(const std::string& permission) const {
  // The refused set comes first, so a grant in the store does not count against it.
  return mRefused.contains(permission) ? kRefusedForGood : mMemory.GetInt(permission, kUnknown);
}

bool PermissionPrompts::IsGranted(const std::string& permission) const { return Recalled(permission) == kGranted; }

bool PermissionPrompts::ShouldShowRationale(const std::string& permission) const {
  return Recalled(permission) == kRefusedOnce;
}

std::string PermissionPrompts::Question(const std::string& permission) {
  if (Contains(permission, "CAMERA")) return "Allow Glimmora to take pictures with your camera?";
  if (Contains(permission, "STORAGE")) return "Allow Glimmora to use the photos and files on this computer?";
  return "Allow Glimmora to use " + permission + "?";
}

void PermissionPrompts::Request(std::vector<std::string> permissions, Deliver deliver) {
  if (mSettingsShown) return mWaiting.push_back({std::move(permissions), std::move(deliver)});
  AskNext(std::move(permissions), {}, std::move(deliver));
}

bool PermissionPrompts::CanAsk(const std::string& permission) const {
  const int recalled = Recalled(permission);
  return recalled != kGranted && recalled != kRefusedForGood;
}

void PermissionPrompts::AskNext(std::vector<std::string> permissions, std::set<std::string> asked, Deliver deliver) {
  const auto next = std::ranges::find_if(permissions, [&](const std::string& permission) {
    // A permission refused a moment ago is still askable. Without `asked`, this same request would
    // prompt for it again, and a second refusal would be for good.
    return CanAsk(permission) && !asked.contains(Question(permission));
  });
  if (next == permissions.end()) {
    std::string text;
    for (const std::string& permission : permissions) {
      text += permission + ";" + (IsGranted(permission) ? "true" : "false") + ";";
    }
    // Drops the last semicolon: "android.permission.CAMERA;true". An empty request delivers an
    // empty text.
    if (!text.empty()) text.pop_back();
    return Send(std::move(text), std::move(deliver));
  }
  // One prompt answers for every permission of the request that it asks about.
  const std::string question = Question(*next);
  asked.insert(question);
  Dialog prompt{.title = kTitle, .message = question, .buttons = {kAllowText, kRefuseText}};
  // The answer comes after this call has returned, so the lambda holds copies of the request.
  prompt.answered = [this, permissions, asked, question, deliver](Dialog::Choice choice) {
    // Whatever is not the first button counts as a refusal.
    const bool granted = choice.kind == Dialog::Choice::Kind::Button && choice.index == 0;
    for (const std::string& permission : permissions) {
      // CanAsk is tested again so that a permission with the same question that was already
      // settled keeps its state.
      if (Question(permission) == question && CanAsk(permission)) Remember(permission, granted);
    }
    AskNext(permissions, asked, deliver);
  };
  mLayer.Open(std::move(prompt));
}

void PermissionPrompts::Remember(const std::string& permission, bool granted) {
  const int before = Recalled(permission);
  // Two refusals in a row go from kUnknown to kRefusedOnce to kRefusedForGood; a grant ends the
  // count.
  mMemory.SetInt(permission, granted ? kGranted : before == kRefusedOnce ? kRefusedForGood : kRefusedOnce);
  mMemory.Flush();
}

void PermissionPrompts::ShowSettings() {
  if (std::exchange(mSettingsShown, true)) return;
  std::string message;
  for (const char* permission : kListed) {
    message += ShortName(permission) + ": " + (IsGranted(permission) ? "allowed" : "not allowed") + "\n";
  }
  message.pop_back();
  Dialog page{.title = kSettingsTitle, .message = message, .buttons = {kAllowAllText, kCloseText}};
  page.answered = [this](Dialog::Choice choice) {
    // Must fall before the waiting requests run, or Request would queue them again.
    mSettingsShown = false;
    if (choice.kind == Dialog::Choice::Kind::Button && choice.index == 0) {
      for (const char* permission : kListed) {
        if (!mRefused.contains(permission)) mMemory.SetInt(permission, kGranted);
      }
      mMemory.Flush();
    }
    // The queue is emptied before the loop, so a request that comes in meanwhile cannot disturb
    // the walk.
    for (Waiting& waiting : std::exchange(mWaiting, {}))
      Request(std::move(waiting.permissions), std::move(waiting.deliver));
  };
  mLayer.Open(std::move(page));
}

void PermissionPrompts::Send(std::string text, Deliver deliver) {
  const std::scoped_lock lock(mCouriersMutex);
  mCouriers.emplace_back([text = std::move(text), deliver = std::move(deliver)] { deliver(text); });
}

}  // namespace glimmora
