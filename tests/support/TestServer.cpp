/*
 * Runs an HTTP server on a thread of its own that answers GET requests from a map of prepared
 * answers and counts them by path. The constructor returns once the server is running, and the
 * destructor stops it before joining the thread, which would otherwise go on listening.
 */
#include "support/TestServer.h"

#include <httplib.h>

#include <mutex>

namespace glimmora {

// The mutex guards both maps, which the request handlers and the test use from different threads.
struct TestServer::State {
  httplib::Server server;
  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::map<std::string, int> requests;
};

TestServer::TestServer() : mState(std::make_unique<State>()) {
  mState->server.Get(".*", [state = mState.get()](const httplib::Request& request, httplib::Response& response) {
    Answer answer;
    {
      const std::scoped_lock lock(state->mutex);
      // Counted before the lookup, so a path that gets a 404 counts too.
      ++state->requests[request.path];
      if (!state->answers.contains(request.path)) {
        response.status = 404;
        return;
      }
      // Copied so that the lock is released before the delay, and a slow answer does not keep
      // others from the maps.
      answer = state->answers.at(request.path);
    }
    std::this_thread::sleep_for(answer.delay);
    response.status = answer.status;
    if (!answer.breakOffAfter) {
      response.set_content(answer.body, "application/octet-stream");
      return;
    }
    const std::string part = answer.body.substr(0, *answer.breakOffAfter);
    // With a body of 10 bytes and a limit of 4, 10 are announced, the first call sends 4, and the
    // next, at offset 4, answers false, which ends the transfer.
    response.set_content_provider(answer.body.size(), "application/octet-stream",
                                  [part](size_t offset, size_t, httplib::DataSink& sink) {
                                    if (offset < part.size())
                                      return sink.write(part.data() + offset, part.size() - offset);
                                    return false;
                                  });
  });
  mPort = mState->server.bind_to_any_port("127.0.0.1");
  mThread = std::thread([this] { mState->server.listen_after_bind(); });
  // Stopping a server that has not started yet would not stop it.
  while (!mState->server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  mState->server.stop();
  mThread.join();
}

void TestServer::Serve(const std::string& path, Answer answer) {
  const std::scoped_lock lock(mState->mutex);
  mState->answers[path] = std::move(answer);
}

std::string TestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(mPort) + path;
}

int TestServer::RequestsFor(const std::string& path) const {
  const std::scoped_lock lock(mState->mutex);
  return mState->requests.contains(path) ? mState->requests.at(path) : 0;
}

}  // namespace glimmora
