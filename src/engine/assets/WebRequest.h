#pragma once

#include <chrono>

#include "engine/assets/AssetSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace glimmora {

class Bundle;
class HttpTransfer;
class Sound;
class Texture;

// Fetches an absolute path, a file:// address (a path as it stands, not escaped) or an HTTP(S) address while the game
// goes on. A local one ends at the start of the next frame; any other kind of address, or none, fails at once.
// Letting go of a request abandons it.
class WebRequest final : public Tracked {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url);
  // Takes a bundle from the cache when that holds this version of the address, and keeps it there otherwise.
  static std::shared_ptr<WebRequest> GetCached(std::string url, int version);
  ~WebRequest() override;

  const std::string& Url() const { return mUrl; }
  bool IsDone() const { return mDone; }
  // From 0 to 1.
  float Progress() const;
  // Ends when the request is done. Whoever awaits it holds the request.
  Routine Finished() const;
  // Moves the request on in the calling thread, the main one, until it is done or the time is up, and answers whether
  // it is done. Only for the few reads that may hold a frame up.
  bool Wait(std::chrono::milliseconds limit);
  bool Failed() const { return !mError.empty(); }
  const std::string& Error() const { return mError; }

  // The answer, which is empty until the request has succeeded.
  const Bytes& Body() const { return mBody; }
  std::string Text() const { return {mBody.begin(), mBody.end()}; }
  // Each makes a new one from the answer; or logs an error and answers null when that is no such thing.
  std::shared_ptr<Texture> AsTexture() const;
  std::shared_ptr<Bundle> AsBundle() const;
  std::shared_ptr<Sound> AsSound() const;

 private:
  WebRequest(std::string url, std::optional<int> version);

  void Advance() { Step({}); }
  // Takes what has arrived, waiting no longer than `patience` for more.
  void Step(std::chrono::milliseconds patience);
  void Download(std::chrono::milliseconds patience);
  // Answers whether there was a body.
  bool FinishWith(std::optional<Bytes> body);
  void Finish(std::string error);

  std::string mUrl;
  std::optional<int> mVersion;
  std::unique_ptr<HttpTransfer> mTransfer;
  bool mDone = false;
  std::string mError;
  Bytes mArrived;
  Bytes mBody;
};

}  // namespace glimmora
