#pragma once

#include <chrono>
#include <functional>

#include "engine/assets/Files.h"

namespace glimmora {

// One HTTP(S) download that moves on only when it is asked to. It belongs to one thread, which may be any.
class HttpTransfer {
 public:
  enum class State { Running, Succeeded, Refused, CannotResume, Interrupted, NotTaken };
  // Takes the next piece of the body, and answers whether it could.
  using Sink = std::function<bool(ByteView)>;

  // Asks for the body from `offset` on.
  HttpTransfer(const std::string& url, Sink sink, std::int64_t offset = 0);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  static bool Handles(std::string_view url);

  // Takes what has arrived, after waiting no longer than `patience` for it.
  State Advance(std::chrono::milliseconds patience = {});
  // The size of what was asked for; 0 while it is unknown.
  std::int64_t ExpectedSize() const;
  const std::string& Error() const { return mError; }

 private:
  State Conclude(int result);

  Sink mSink;
  void* mLoop;
  void* mRequest;
  State mState = State::Running;
  std::string mError;
};

}  // namespace glimmora
