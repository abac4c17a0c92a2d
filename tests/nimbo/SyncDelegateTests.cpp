/*
 * Lets a second thread play the SDK, calling the proxy while the main thread runs frames, and
 * checks where the results turn up. Messages reach the handlers during RunFrames, while the scene
 * name query gets its JSON back from the call itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "desktop/DesktopDevice.h"
#include "desktop/DesktopTestKit.h"
#include "engine/assets/Files.h"
#include "engine/render/Camera.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/VelkinSyncDelegate.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

class VelkinSyncThreads : public WorldTest {};

// The SDK calls from its own thread; what touches the game happens on the main one.
TEST_F(VelkinSyncThreads, HandTheGameItsCallsOnTheMainThreadAndAnswerQueriesAtOnce) {
  const auto hub = NimboEventSystem::Instance();
  const auto camera = Spawn<Camera>("camera");
  hub->SetOnGetSceneName([] { return std::optional<std::string>("Map"); });
  std::vector<std::string> shown;
  int banners = 0;
  const std::vector<Subscription> subscriptions = {
      hub->onShownEvent.Add([&](const std::string& location, std::int64_t) { shown.push_back(location); }),
      hub->onBannerShownEvent.Add([&] { ++banners; })};
  const JavaRef proxy = VelkinSyncDelegate::Make();
  // Atomic because the SDK thread counts here while the main thread reads; `shown` and `banners`
  // are plain because their handlers are expected to run inside RunFrames.
  std::atomic<int> answered = 0;
  std::thread sdk([&] {
    for (int i = 0; i < 50; ++i) {
      proxy->Call("sendSyncMessage", "OnShown", R"({"location": "sessionStart", "attributes": 1})");
      proxy->Call("sendSyncMessage", "OnClosed", R"({"location": "sessionStart", "attributes": 1})");
      const auto answer = proxy->Call<std::optional<std::string>>("sendSyncMessageWithReturn", "OnGetSceneName", "");
      if (answer == R"({"sceneName":"Map"})") ++answered;
      proxy->Call("sendSyncMessage", "OnNIMBOReady", "");
      proxy->Call("sendSyncMessage", "onBannerShown", "");
      proxy->Call("sendSyncMessage", "OnRewardedAdDidClose", "not empty");
    }
  });
  while (answered < 50 || shown.size() < 50 || banners < 50) RunFrames();
  // The loop can end while the fiftieth round still has its last message to send, so the thread is
  // joined and one more frame runs before the checks.
  sdk.join();
  RunFrames();
  EXPECT_EQ(shown.size(), 50u);
  EXPECT_EQ(banners, 50);
  EXPECT_EQ(camera->eventMask, kAllLayers);
  EXPECT_EQ(Logged("takes no argument"), 50);
}

}  // namespace
}  // namespace glimmora
