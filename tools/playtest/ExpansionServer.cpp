/*
 * Serves a folder over HTTP on the loopback from a thread of its own. The constructor finds the
 * .obb file, mounts the folder, binds a port and waits until the server runs, so Url() can be
 * fetched at once. The destructor ends the thread.
 */
#include "playtest/ExpansionServer.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "playtest/Script.h"

namespace glimmora {

namespace {

// The one expansion file of the folder.
std::string ExpansionFileIn(const std::string& folder) {
  // A folder that cannot be read gives an empty walk instead of an exception, and ends in the same
  // failure.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".obb") return entry.path().filename().string();
  }
  throw StepFailure("the build left no expansion file in " + folder);
}

}  // namespace

struct ExpansionServer::Running {
  httplib::Server server;
  std::string fileName;
  int port = 0;
  std::thread thread;
};

ExpansionServer::ExpansionServer(const std::string& folder) : mRunning(std::make_unique<Running>()) {
  mRunning->fileName = ExpansionFileIn(folder);
  if (!mRunning->server.set_mount_point("/", folder)) throw StepFailure("cannot serve " + folder);
  mRunning->port = mRunning->server.bind_to_any_port("127.0.0.1");
  if (mRunning->port <= 0) throw StepFailure("cannot serve on the loopback");
  mRunning->thread = std::thread([running = mRunning.get()] { running->server.listen_after_bind(); });
  while (!mRunning->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ExpansionServer::~ExpansionServer() {
  // stop() makes listen_after_bind return; without it the join would wait forever.
  mRunning->server.stop();
  mRunning->thread.join();
}

std::string ExpansionServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(mRunning->port) + "/" + mRunning->fileName;
}

}  // namespace glimmora
