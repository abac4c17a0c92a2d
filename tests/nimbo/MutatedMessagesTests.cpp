// Damaged copies of the messages that the publisher's side sends to the hub, as a fuzzer would make them, are logged
// and dropped or handled; nothing crashes, and the game goes on.
#include <gtest/gtest.h>

#include "desktop/DesktopDevice.h"
#include "engine/assets/Files.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboEventSystem.h"
#include "support/Mutations.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

// Damaged copies per message. With the 16 messages below that makes 960 texts, each sent through
// both entry points and followed by a frame, so a larger number lengthens the run accordingly.
constexpr int kMutants = 60;

using MutatedMessages = WorldTest;

TEST_F(MutatedMessages, ADamagedHubMessageIsDroppedOrHandled) {
  TempFolder home;
  DesktopDevice::Install({.dataFolder = home.Path(), .folders = UserFolders::Below(home.Path())});
  ASSERT_TRUE(NIMBOMgr::Instance()->Setup(std::nullopt, std::nullopt));
  // Each message with a text that it takes.
  const std::vector<std::pair<std::string, std::string>> sound{
      {"OnLocationLoaded", R"({"location": "sceneTransitions", "attributes": 3})"},
      {"OnLocationFailed", R"({"location": "sessionStart", "error": "no fill"})"},
      {"OnShown", R"({"location": "sceneTransitions", "attributes": 1})"},
      {"OnShownFailed", R"({"location": "sceneTransitions", "attributes": 0})"},
      {"OnClosed", R"({"location": "sceneTransitions", "attributes": 1})"},
      {"OnRemoteConsentModeReady", R"({"consentFormType": 1})"},
      {"onPlaySound", R"({"attributes": 2, "caller": "video", "pause": true})"},
      {"OnResumeEvent", R"({"state": "ALCRS_NEW_SESSION"})"},
      {"OnPermissionsRequestResult", "android.permission.CAMERA;true;android.permission.WRITE_EXTERNAL_STORAGE;false"},
      {"OnCDPStoreChange", R"({"keysChanged": "a;b", "reason": 1})"},
      {"OnCDPUpdate", R"({"keysChanged": "a;b"})"},
      {"OnRequestEngagementComplete", R"({"decisionPoint": "start", "parameters": {"a": [1, 2, {"b": null}]}})"},
      {"OnRewardedAdDidCloseWithResult", R"({"location": "rewarded", "result": 1})"},
      {"onBannerFailed", R"({"error": "none"})"},
      {"BlockTouches", ""},
      {"UnblockTouches", ""}};
  // Starts at a fixed value and grows with each message, so each message is damaged in its own
  // way. After the 16 messages it stands at 17, which the damaged names then use.
  std::uint32_t seed = 1;
  for (const auto& [message, text] : sound) {
    // An empty text offers nothing to damage, so "{}" takes its place.
    for (const std::string& damaged : Mutants(text.empty() ? std::string("{}") : text, kMutants, seed++)) {
      NimboEventSystem::NimboEventCallbackFromNative(message, damaged);
      NimboEventSystem::NimboEventCallbackFromNativeWithReturn(message, damaged);
      // Some handlers finish their work in a later frame, so one runs after each text to bring out
      // trouble that the call itself would not show.
      RunFrames();
    }
  }
  // Now the name is damaged instead of the text, which tests how messages that the hub may not
  // know are turned away, with a text and without one.
  for (const std::string& name : Mutants(std::string("OnLocationLoaded"), kMutants, seed)) {
    NimboEventSystem::NimboEventCallbackFromNative(name, "{}");
    NimboEventSystem::NimboEventCallbackFromNative(name, std::nullopt);
  }
  NimboEventSystem::NimboEventCallbackFromNative(std::nullopt, std::nullopt);
  // Balanced brackets, so this is sound JSON whose only oddity is its depth.
  NimboEventSystem::NimboEventCallbackFromNative("OnShown", std::string(100000, '[') + std::string(100000, ']'));
  RunFrames(3);
  // Faults in handlers are collected and do not stop the test by themselves. Without this loop
  // they would pass unnoticed.
  for (const std::string& fault : TakeFaults()) ADD_FAILURE() << "a hub message broke a handler: " << fault;
}

}  // namespace
}  // namespace glimmora
