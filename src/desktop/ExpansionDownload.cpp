/*
 * Fetches one expansion file on a background thread into a partial file, checks it as a zip and
 * only then gives it its final name. The owner's calls do not touch the transfer: they change a
 * wish under the mutex and wake the thread, which tests the wish between steps. Run decides about
 * retries, pauses and endings, Attempt carries out one transfer from where the partial file ends,
 * and Conclude finishes a complete one. State and progress go back through members that the owner
 * may read while the thread works.
 */
#include "desktop/ExpansionDownload.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/assets/HttpTransfer.h"
#include "engine/assets/ZipSource.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"

namespace glimmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::milliseconds(100);
constexpr auto kRetryDelay = std::chrono::seconds(1);
constexpr auto kNetworkRetry = std::chrono::seconds(10);
constexpr auto kSpeedWindow = std::chrono::milliseconds(500);
// Attempts in a row that bring nothing before the download waits for the player.
constexpr int kFruitlessAttempts = 5;
// What `Attempt` answers when it was cut off, or has to start again from nothing.
constexpr int kCutOff = -1;
// Negative like its neighbours, because Run takes any result from 0 up as a final state.
constexpr int kStartAgain = -2;
constexpr int kStopped = -3;
constexpr double kMillisecondsPerSecond = 1000;

// A missing file counts as 0 bytes, which makes a first attempt the same as a resumed one.
std::int64_t SizeOf(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : static_cast<std::int64_t>(size);
}

// False, with a log line, when the file is there and stays.
bool Removed(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  if (error) LogWarning("The partial expansion file {} cannot be removed: {}", path, error.message());
  return !error;
}

}  // namespace

ExpansionDownload::ExpansionDownload(std::string path, std::string url) : mPath(std::move(path)), mUrl(std::move(url)) {
  std::error_code error;
  // A file under the final name is taken as complete without a look inside, which Conclude makes
  // possible by verifying before it renames.
  if (std::filesystem::exists(mPath, error)) mState = kCompleted;
}

ExpansionDownload::~ExpansionDownload() {
  // Quit replaces whichever other wish stands and ends the thread's waits. The join has to follow,
  // since destroying a joinable std::thread terminates the program.
  Wishing(Wish::Quit, {Wish::Run, Wish::Pause, Wish::Abort});
  if (mThread.joinable()) mThread.join();
}

void ExpansionDownload::Start() {
  const std::scoped_lock lock(mMutex);
  // A finished thread stays joinable, so mEnded tells it from one at work. A paused download still
  // has its thread, and Start leaves it alone.
  if (mState == kCompleted || (mThread.joinable() && !mEnded)) return;
  // Joining under the lock cannot deadlock: setting mEnded is the thread's last act, and it needs
  // the mutex no more.
  if (mThread.joinable()) mThread.join();
  // Set before the thread exists, or it could read the Abort that ended an earlier run.
  mWish = Wish::Run;
  mEnded = false;
  mThread = std::thread([this] {
    Run();
    mEnded = true;
  });
}

void ExpansionDownload::Pause() { Wishing(Wish::Pause, {Wish::Run}); }

void ExpansionDownload::Resume() {
  {
    const std::scoped_lock lock(mMutex);
    if (mWish == Wish::Pause) mWish = Wish::Run;
    // Only a download that waits for the network takes the nudge; it forgets one given before.
    if (mState == kNetworkUnavailable) mNudged = true;
  }
  mWoken.notify_all();
}

void ExpansionDownload::Abort() { Wishing(Wish::Abort, {Wish::Run, Wish::Pause}); }

// Under the lock, so that the thread cannot miss the change between testing its wish and going to sleep.
void ExpansionDownload::Wishing(Wish wish, std::initializer_list<Wish> from) {
  {
    const std::scoped_lock lock(mMutex);
    // Changes only from the listed wishes, so a Pause cannot replace an Abort and neither can
    // replace Quit.
    if (std::ranges::find(from, mWish.load()) != from.end()) mWish = wish;
  }
  mWoken.notify_all();
}

ExpansionDownload::Progress ExpansionDownload::CurrentProgress() const {
  Progress progress{.total = mTotal, .done = mDone, .speed = mSpeed};
  // Both tests guard the estimate: no division by zero and no negative time. With 30,000,000 bytes
  // left at 1,500,000 a second it gives 20,000 milliseconds.
  if (progress.speed > 0 && progress.total > progress.done) {
    progress.timeRemaining = static_cast<std::int64_t>(static_cast<double>(progress.total - progress.done) /
                                                       progress.speed * kMillisecondsPerSecond);
  }
  return progress;
}

bool ExpansionDownload::ShouldStop() const { return mWish != Wish::Run; }

// Every wait below ends in another turn of the loop, so a changed wish is acted on at the top and
// not where the thread woke.
void ExpansionDownload::Run() {
  if (mUrl.empty()) {
    LogWarning("There is no address to download the expansion file from");
    mState = kFailedFetchingUrl;
    return;
  }
  int fruitless = 0;
  while (mWish != Wish::Quit) {
    if (mWish == Wish::Abort) {
      mDone = 0;
      mState = Removed(PartPath()) ? kFailedCancelled : kFailed;
      return;
    }
    if (fruitless == kFruitlessAttempts) {
      // As on a phone, the download waits for the network and then goes on by itself.
      fruitless = 0;
      std::unique_lock lock(mMutex);
      mState = kNetworkUnavailable;
      mNudged = false;
      // Ends after ten seconds, on a nudge from Resume or on any wish but Run; the count of
      // fruitless attempts starts over in each case.
      mWoken.wait_for(lock, kNetworkRetry, [&] { return mWish != Wish::Run || mNudged; });
      continue;
    }
    if (mWish == Wish::Pause) {
      mState = kPausedByRequest;
      std::unique_lock lock(mMutex);
      mWoken.wait(lock, [&] { return mWish != Wish::Pause; });
      continue;
    }
    const std::int64_t before = SizeOf(PartPath());
    const int result = Attempt();
    if (result >= 0) {
      mState = result;
      return;
    }
    if (result == kCutOff) {
      // Growth of the partial file is what counts as progress, so a shaky connection that adds
      // some bytes each time never reaches the limit. Attempt has closed the file by now, so its
      // buffered bytes are in the size.
      fruitless = SizeOf(PartPath()) > before ? 0 : fruitless + 1;
      std::unique_lock lock(mMutex);
      mWoken.wait_for(lock, kRetryDelay, [&] { return mWish != Wish::Run; });
    }
  }
}

int ExpansionDownload::Attempt() {
  const std::int64_t offset = SizeOf(PartPath());
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(mPath).parent_path(), ignored);
  // Appending puts new bytes right after the `offset` bytes already there, which is where the
  // transfer is asked to resume.
  std::FILE* part = std::fopen(PartPath().c_str(), "ab");
  if (!part) {
    LogWarning("The expansion file cannot be written at {}", PartPath());
    return kFailedStorageFull;
  }
  // Covers the early return on a stop. Once the file is closed by hand below, `part` is null and
  // this does nothing.
  const ScopeExit closing([&] {
    if (part) std::fclose(part);
  });
  mState = kConnecting;
  mDone = offset;
  std::int64_t windowStart = offset;
  Clock::time_point windowTime = Clock::now();
  HttpTransfer transfer(
      mUrl,
      [&](ByteView bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), part) != bytes.size()) return false;
        mDone += static_cast<std::int64_t>(bytes.size());
        mState = kDownloading;
        return true;
      },
      offset);
  for (;;) {
    const HttpTransfer::State state = transfer.Advance(kPatience);
    // The expected size covers only this transfer, so the resumed bytes are added: 30 on disk and
    // 70 to come make 100.
    if (transfer.ExpectedSize() > 0) mTotal = offset + transfer.ExpectedSize();
    if (const auto now = Clock::now(); now - windowTime >= kSpeedWindow) {
      const std::chrono::duration<float> seconds = now - windowTime;
      // Averages over the last window of at least half a second; 1,000,000 bytes in 0.5 seconds
      // make 2,000,000 a second. Bytes from earlier attempts stay out, as the window starts at the
      // offset.
      mSpeed = static_cast<float>(mDone - windowStart) / seconds.count();
      windowStart = mDone;
      windowTime = now;
    }
    if (state == HttpTransfer::State::Running) {
      if (ShouldStop()) return kStopped;
      continue;
    }
    // The bytes must reach the disk before Conclude renames the file, or a crash could leave an
    // incomplete one under the final name. fsync needs the descriptor, so it comes before fclose.
    const bool flushed = std::fflush(part) == 0 && fsync(fileno(part)) == 0;
    std::fclose(std::exchange(part, nullptr));
    switch (state) {
      case HttpTransfer::State::Succeeded:
        // A transfer that succeeded but could not be flushed is handled as a storage failure.
        if (flushed) return Conclude();
        [[fallthrough]];
      case HttpTransfer::State::NotTaken:
        return Removed(PartPath()) ? kFailedStorageFull : kFailed;
      case HttpTransfer::State::Refused:
        LogWarning("The expansion file's server refused: {}", transfer.Error());
        return Removed(PartPath()) ? kFailedFetchingUrl : kFailed;
      case HttpTransfer::State::CannotResume:
        // Starting again works only once the partial file is gone, as its size sets the next
        // offset. If it stays, the download fails instead of looping.
        return Removed(PartPath()) ? kStartAgain : kFailed;
      default:
        LogInfo("The expansion file's download was cut off: {}", transfer.Error());
        return kCutOff;
    }
  }
}

int ExpansionDownload::Conclude() {
  try {
    ZipSource(PartPath()).Verify();
  } catch (const std::exception& error) {
    LogWarning("The downloaded expansion file is damaged: {}", error.what());
    // A damaged file must go, or the next Start would resume at its end.
    Removed(PartPath());
    return kFailed;
  }
  std::error_code error;
  std::filesystem::rename(PartPath(), mPath, error);
  if (error) {
    LogWarning("The expansion file cannot be named {}: {}", mPath, error.message());
    return kFailed;
  }
  return kCompleted;
}

}  // namespace glimmora
