#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>

namespace glimmora {

// Fetches the expansion file over HTTP on a thread of its own. It writes beside the file, resumes what was cut off,
// and gives the file its name only once it is complete and a sound archive. States are the downloader's numbers.
class ExpansionDownload {
 public:
  struct Progress {
    std::int64_t total = 0;
    std::int64_t done = 0;
    // In milliseconds, and in bytes a second.
    std::int64_t timeRemaining = 0;
    float speed = 0;
  };

  // An empty address fails every download at once.
  ExpansionDownload(std::string path, std::string url);
  ~ExpansionDownload();
  ExpansionDownload(const ExpansionDownload&) = delete;
  ExpansionDownload& operator=(const ExpansionDownload&) = delete;

  const std::string& Path() const { return mPath; }
  std::string PartPath() const { return mPath + ".part"; }

  // Starts unless it runs or has the file already.
  void Start();
  void Pause();
  void Resume();
  // Ends it and throws away what it had.
  void Abort();

  int State() const { return mState; }
  bool IsFinished() const { return mState == kCompleted; }
  Progress CurrentProgress() const;

  static constexpr int kIdle = 1, kConnecting = 3, kDownloading = 4, kCompleted = 5, kNetworkUnavailable = 6;
  static constexpr int kPausedByRequest = 7;
  static constexpr int kFailedFetchingUrl = 16, kFailedStorageFull = 17, kFailedCancelled = 18, kFailed = 19;

 private:
  enum class Wish { Run, Pause, Abort, Quit };

  void Wishing(Wish wish, std::initializer_list<Wish> from);
  void Run();
  // Answers the state in which one attempt left it.
  int Attempt();
  int Conclude();
  bool ShouldStop() const;

  std::string mPath;
  std::string mUrl;
  std::atomic<int> mState = kIdle;
  std::atomic<std::int64_t> mTotal = 0;
  std::atomic<std::int64_t> mDone = 0;
  std::atomic<float> mSpeed = 0;
  std::atomic<Wish> mWish = Wish::Run;
  std::atomic<bool> mEnded = false;
  // Resuming while it waits for the network tries again at once. Guarded by the mutex.
  bool mNudged = false;
  std::mutex mMutex;
  std::condition_variable mWoken;
  std::thread mThread;
};

}  // namespace glimmora
