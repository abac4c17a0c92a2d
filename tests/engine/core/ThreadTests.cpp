/*
 * Puts several threads at once to work on the mailbox, a concurrent event and the log, then checks
 * on the main thread what came through. OnThreads joins its threads before it returns, so the
 * counts read after it are final. They must equal kThreads * kRounds, 4 * 500 = 2000: a lost or
 * doubled delivery changes the number.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/core/ConcurrentEvent.h"
#include "engine/core/Mailbox.h"
#include "support/WorldTest.h"

// What arrives from other threads: native messages, permission answers and synchronous calls.
namespace glimmora {
namespace {

constexpr int kThreads = 4;
constexpr int kRounds = 500;

template <class Work>
void OnThreads(Work work) {
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int i = 0; i < kThreads; ++i) threads.emplace_back(work, i);
  for (auto& thread : threads) thread.join();
}

struct Receiver : Component {
  bool OnMessage(std::string_view message, const std::string& text) override {
    if (message != "Count") return false;
    ++count;
    last = text;
    return true;
  }

  int count = 0;
  std::string last;
};

using CoreThreads = WorldTest;

TEST_F(CoreThreads, MessagesPostedAnywhereArriveOnTheMainThreadInTheNextFrame) {
  const auto receiver = Spawn<Receiver>("NimboEventSystem");
  std::atomic<bool> posting = true;
  const auto mail = World::Current().Mail();
  // OnThreads blocks its caller until the joins, so it gets a thread of its own here and the main
  // thread can run frames while messages still come in.
  std::thread poster([&] {
    OnThreads([&](int) {
      for (int round = 0; round < kRounds; ++round) mail->PostMessage("NimboEventSystem", "Count", "x");
    });
    posting = false;
  });
  while (posting) RunFrames();
  poster.join();
  // Messages posted after the loop's last frame had taken its mail are still waiting; one more
  // frame delivers them.
  RunFrames();
  EXPECT_EQ(receiver->count, kThreads * kRounds);

  mail->PostMessage("Nobody", "Count");
  RunFrames();
  EXPECT_EQ(Logged("No Nobody takes the message Count"), 1);
}

TEST_F(CoreThreads, AConcurrentHandlerIsNeverCalledOnceItsSubscriptionEnds) {
  ConcurrentEvent<int> event;
  std::atomic<int> calls = 0;
  std::atomic<bool> ended = false, calledAfterEnd = false;
  Subscription kept = event.Add([&](int) { ++calls; });
  Subscription ending = event.Add([&](int) { calledAfterEnd = calledAfterEnd || ended; });
  OnThreads([&](int index) {
    for (int round = 0; round < kRounds; ++round) {
      event.Raise(round);
      if (index == 0 && round == kRounds / 2) {
        // The flag is set after reset() has returned. In the other order, a call still in progress
        // during reset() would see it and fail the test.
        ending.reset();
        ended = true;
      }
      // A handler may subscribe, and leave, while it is raised elsewhere.
      const Subscription passing = event.Add([&](int) {});
    }
  });
  EXPECT_EQ(calls, kThreads * kRounds);
  EXPECT_FALSE(calledAfterEnd);
}

TEST_F(CoreThreads, LinesFromEveryThreadReachTheListenersWhole) {
  OnThreads([](int index) {
    for (int round = 0; round < kRounds; ++round) LogInfo("thread {} round {}", index, round);
  });
  EXPECT_EQ(Logged("round"), kThreads * kRounds);
  EXPECT_EQ(Logged("thread 3 round 499"), 1);
}

}  // namespace
}  // namespace glimmora
