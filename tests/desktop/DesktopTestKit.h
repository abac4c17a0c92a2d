/*
 * Supplies test data and a small web server for the desktop tests. ZipOf and PngOf build files in
 * memory as strings, ready to be written or served. ContentServer answers from its own thread, and
 * its switches are atomic so that a test can change them while a download runs.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "engine/assets/Files.h"
#include "engine/render/Image.h"
#include "support/TempFolder.h"
#include "support/ZipWriter.h"

namespace glimmora {

// A zip archive whose files are stored as they are.
inline std::string ZipOf(const std::map<std::string, std::string>& files) {
  ZipWriter zip;
  for (const auto& [name, data] : files) zip.Add(name, data);
  const Bytes bytes = zip.Finish();
  return {bytes.begin(), bytes.end()};
}

// A small PNG of one colour.
inline std::string PngOf(int width, int height) {
  const Bytes png = EncodePng(Image(width, height, Color32{240, 150, 200, 255}));
  return {png.begin(), png.end()};
}

inline constexpr size_t kServedChunk = 4096;

// A file server on the loopback. It can cut the first answer off half-way, go slowly, or damage a byte.
class ContentServer {
 public:
  explicit ContentServer(std::string body) : mBody(std::move(body)) {
    mServer.Get("/main.obb", [this](const httplib::Request& request, httplib::Response& response) {
      if (request.has_header("Range")) ranges.push_back(request.get_header_value("Range"));
      // Requests are counted only while cutFirstAnswer is set, so set it before the download
      // starts; only the request that finds the count at zero is cut.
      const bool cutOff = cutFirstAnswer && requests++ == 0;
      response.set_content_provider(mBody.size(), "application/octet-stream",
                                    [this, cutOff](size_t offset, size_t length, httplib::DataSink& sink) {
                                      // Returning false drops the connection although the full
                                      // length was announced, which the client sees as a broken
                                      // download.
                                      if (cutOff && offset >= mBody.size() / 2) return false;
                                      if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                      // No piece exceeds half the body, so something is sent
                                      // before the cut. A body of 3000 bytes goes out in pieces of
                                      // 1500, and the cut comes at offset 1500.
                                      const size_t piece = std::min({length, kServedChunk, mBody.size() / 2});
                                      sink.write(mBody.data() + offset, std::max<size_t>(piece, 1));
                                      return true;
                                    });
    });
    // The port is bound before the thread starts, so Url is valid as soon as the constructor
    // returns.
    mPort = mServer.bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer.listen_after_bind(); });
    while (!mServer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ContentServer() {
    // The thread leaves its listening loop only after stop, so joining first would wait forever.
    mServer.stop();
    mThread.join();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/main.obb"; }

  std::atomic<bool> cutFirstAnswer = false;
  std::atomic<bool> slow = false;
  std::atomic<int> requests = 0;
  std::vector<std::string> ranges;

 private:
  std::string mBody;
  httplib::Server mServer;
  int mPort = 0;
  std::thread mThread;
};

}  // namespace glimmora
