#pragma once

#include <memory>
#include <string>

namespace glimmora {

// Serves the expansion file that the build left in a folder, on the loopback, so that a script can play the splash's
// download of it.
class ExpansionServer {
 public:
  explicit ExpansionServer(const std::string& folder);
  ~ExpansionServer();
  ExpansionServer(const ExpansionServer&) = delete;
  ExpansionServer& operator=(const ExpansionServer&) = delete;

  // Where the file is fetched from.
  std::string Url() const;

 private:
  struct Running;
  std::unique_ptr<Running> mRunning;
};

}  // namespace glimmora
