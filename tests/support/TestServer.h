#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace glimmora {

// An HTTP server on the loopback, on a port of its own, for as long as it lives.
class TestServer {
 public:
  struct Answer {
    std::string body;
    int status = 200;
    std::chrono::milliseconds delay{0};
    // Sends only this many bytes of the body that it announces, then hangs up.
    std::optional<size_t> breakOffAfter;
  };

  TestServer();
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  // Must be set before the first request.
  void Serve(const std::string& path, Answer answer);
  std::string Url(const std::string& path) const;
  int RequestsFor(const std::string& path) const;

 private:
  struct State;

  std::unique_ptr<State> mState;
  std::thread mThread;
  int mPort = 0;
};

}  // namespace glimmora
