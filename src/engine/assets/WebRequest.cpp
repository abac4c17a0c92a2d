/*
 * Fetches a local file, a cached bundle or an HTTP body in small steps, driven by the world's
 * Requests phase or by Wait. Step chooses among the three, and each way to an end goes through
 * Finish, which records the error and takes the request out of the phase. A download gathers in
 * mArrived and moves to mBody only on success, so a failed one leaves the body empty. An empty
 * mError on a finished request means success.
 */
#include "engine/assets/WebRequest.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/HttpTransfer.h"
#include "engine/audio/Sound.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"

namespace glimmora {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr size_t kLargestBody = 256 << 20;

std::optional<std::string> LocalPathOf(const std::string& url) {
  if (url.starts_with(kFileScheme)) return url.substr(kFileScheme.size());
  return url.starts_with('/') ? std::optional(url) : std::nullopt;
}

template <class T, class... Args>
std::shared_ptr<T> MakeOrLog(const Args&... args) {
  // Only a ContentError becomes a null answer. Other exceptions pass on to the caller.
  try {
    return std::make_shared<T>(args...);
  } catch (const ContentError& error) {
    LogError("{}", error.what());
    return nullptr;
  }
}

template <class T>
std::shared_ptr<T> Named(std::shared_ptr<T> asset, const std::string& url) {
  if (asset) asset->SetName(StemOf(url));
  return asset;
}

}  // namespace

WebRequest::WebRequest(std::string url, std::optional<int> version) : mUrl(std::move(url)), mVersion(version) {
  if (LocalPathOf(mUrl) || HttpTransfer::Handles(mUrl)) {
    World::Current().During(Phase::Requests).Add(this, &WebRequest::Advance);
  } else {
    Finish(mUrl.empty() ? "No address is set" : "The address names no host or file");
  }
}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::nullopt));
}

std::shared_ptr<WebRequest> WebRequest::GetCached(std::string url, int version) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), version));
}

float WebRequest::Progress() const {
  // This comes first because Finish drops the transfer, after which the size below would be 0 and
  // progress would fall back from 1 to 0.
  if (mDone) return 1;
  const std::int64_t size = mTransfer ? mTransfer->ExpectedSize() : 0;
  // With 50 of 200 bytes this is 0.25. While the size is unknown it stays 0, then jumps to 1 at
  // the end.
  return size > 0 ? Clamp01(static_cast<float>(mArrived.size()) / static_cast<float>(size)) : 0;
}

Routine WebRequest::Finished() const {
  while (!mDone) co_await NextFrame();
}

std::shared_ptr<Texture> WebRequest::AsTexture() const { return Named(MakeOrLog<Texture>(mBody, mUrl), mUrl); }

std::shared_ptr<Bundle> WebRequest::AsBundle() const { return MakeOrLog<Bundle>(mUrl, mBody); }

std::shared_ptr<Sound> WebRequest::AsSound() const { return Named(MakeOrLog<Sound>(mUrl, mBody), mUrl); }

bool WebRequest::Wait(std::chrono::milliseconds limit) {
  constexpr std::chrono::milliseconds kPatience{10};
  // The limit is looked at only between steps, so a step begun just before the end may run past
  // it.
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!mDone && std::chrono::steady_clock::now() < end) Step(kPatience);
  return mDone;
}

void WebRequest::Step(std::chrono::milliseconds patience) {
  if (const auto path = LocalPathOf(mUrl)) {
    if (!FinishWith(ReadWholeFile(*path))) Finish("Cannot read " + *path);
  } else if (mTransfer || !mVersion || !FinishWith(ReadCachedBundle(mUrl, *mVersion))) {
    // The cache is asked only while there is no transfer, so a download under way is not preceded
    // by another look at the cache in each frame.
    Download(patience);
  }
}

void WebRequest::Download(std::chrono::milliseconds patience) {
  if (!mTransfer) {
    mTransfer = std::make_unique<HttpTransfer>(mUrl, [this](ByteView piece) {
      mArrived.insert(mArrived.end(), piece.begin(), piece.end());
      return mArrived.size() <= kLargestBody;
    });
  }
  const HttpTransfer::State state = mTransfer->Advance(patience);
  if (state == HttpTransfer::State::Succeeded) {
    // The cache must get the bytes before the next line moves them out of mArrived.
    if (mVersion) CacheBundle(mUrl, *mVersion, mArrived);
    FinishWith(std::move(mArrived));
  } else if (state != HttpTransfer::State::Running) {
    Finish(mTransfer->Error());
  }
}

bool WebRequest::FinishWith(std::optional<Bytes> body) {
  // What counts is whether there is a body, not its size: an empty file is a success.
  if (!body) return false;
  mBody = *std::move(body);
  Finish({});
  return true;
}

// The error is taken by value, so the text from the transfer is already held here when the
// transfer is destroyed.
void WebRequest::Finish(std::string error) {
  mError = std::move(error);
  mDone = true;
  mTransfer.reset();
  World::Current().During(Phase::Requests).Remove(this);
}

}  // namespace glimmora
