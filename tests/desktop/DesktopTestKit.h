#pragma once

#include <httplib.h>
#include <zlib.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "engine/assets/Files.h"
#include "engine/render/Image.h"

namespace glimmora {

// A folder of its own below the system's temporary one, removed with its contents at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return mPath; }
  std::string operator/(std::string_view name) const { return mPath + "/" + std::string(name); }

 private:
  std::string mPath;
};

// A zip archive whose files are stored as they are.
std::string ZipOf(const std::map<std::string, std::string>& files);
// A small PNG of one colour.
std::string PngOf(int width, int height);

namespace testkit {

inline void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace testkit

inline ScratchFolder::ScratchFolder() {
  std::random_device random;
  mPath = (std::filesystem::temp_directory_path() / ("glimmora-test-" + std::to_string(random()))).string();
  std::filesystem::create_directories(mPath);
}

inline ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::permissions(mPath, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(mPath, ignored);
}

inline std::string ZipOf(const std::map<std::string, std::string>& files) {
  std::string out, directory;
  for (const auto& [name, data] : files) {
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
    const auto offset = static_cast<std::uint32_t>(out.size());
    const auto size = static_cast<std::uint32_t>(data.size());
    const auto nameSize = static_cast<std::uint32_t>(name.size());
    testkit::Put(out, 0x04034b50, 4);
    testkit::Put(out, 20, 2), testkit::Put(out, 0, 2), testkit::Put(out, 0, 2), testkit::Put(out, 0, 4);
    testkit::Put(out, crc, 4), testkit::Put(out, size, 4), testkit::Put(out, size, 4), testkit::Put(out, nameSize, 2),
        testkit::Put(out, 0, 2);
    out += name + data;
    testkit::Put(directory, 0x02014b50, 4);
    testkit::Put(directory, 20, 2), testkit::Put(directory, 20, 2), testkit::Put(directory, 0, 2),
        testkit::Put(directory, 0, 2), testkit::Put(directory, 0, 4);
    testkit::Put(directory, crc, 4), testkit::Put(directory, size, 4), testkit::Put(directory, size, 4),
        testkit::Put(directory, nameSize, 2);
    testkit::Put(directory, 0, 2), testkit::Put(directory, 0, 2), testkit::Put(directory, 0, 2),
        testkit::Put(directory, 0, 2), testkit::Put(directory, 0, 4);
    testkit::Put(directory, offset, 4);
    directory += name;
  }
  const auto directoryOffset = static_cast<std::uint32_t>(out.size());
  out += directory;
  testkit::Put(out, 0x06054b50, 4);
  testkit::Put(out, 0, 2), testkit::Put(out, 0, 2), testkit::Put(out, static_cast<std::uint32_t>(files.size()), 2);
  testkit::Put(out, static_cast<std::uint32_t>(files.size()), 2),
      testkit::Put(out, static_cast<std::uint32_t>(directory.size()), 4);
  testkit::Put(out, directoryOffset, 4), testkit::Put(out, 0, 2);
  return out;
}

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
      const bool cutOff = cutFirstAnswer && requests++ == 0;
      response.set_content_provider(mBody.size(), "application/octet-stream",
                                    [this, cutOff](size_t offset, size_t length, httplib::DataSink& sink) {
                                      if (cutOff && offset >= mBody.size() / 2) return false;
                                      if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                      const size_t piece = std::min({length, kServedChunk, mBody.size() / 2});
                                      sink.write(mBody.data() + offset, std::max<size_t>(piece, 1));
                                      return true;
                                    });
    });
    mPort = mServer.bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer.listen_after_bind(); });
    while (!mServer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ContentServer() {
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
