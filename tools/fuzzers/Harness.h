#pragma once

// What the harnesses share: a world as the game's readers expect it, and a log that keeps quiet about what the input
// gets wrong, so that the fuzzer's own report stays readable.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace glimmora::fuzz {

// The input, as bytes and as text.
struct Input {
  Input(const std::uint8_t* data, std::size_t size) : bytes(data, data + size), text(bytes.begin(), bytes.end()) {}

  Bytes bytes;
  std::string text;
};

// Files that a harness hands to a reader by name.
class FileSource final : public AssetSource {
 public:
  std::optional<Bytes> ReadFile(const std::string& path) override {
    const auto file = files.find(path);
    return file == files.end() ? std::nullopt : std::optional(file->second);
  }

  std::map<std::string, Bytes> files;
};

// A folder of its own for the whole run, below the system's temporary folder.
inline const std::string& Home() {
  static const std::string home = [] {
    std::string pattern = "/tmp/glimmora-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) abort();
    return pattern;
  }();
  return home;
}

// Runs a reading of the input. A `ContentError` is how a reader refuses what it cannot read, and is no finding.
template <class Reading>
void Read(Reading&& reading) {
  try {
    reading();
  } catch (const ContentError&) {
  }
}

// Prints faults only: the readers log a line for much of what they refuse.
inline void QuietLog() { SetPrintedLogLevel(LogLevel::Fault); }

// One world of a phone's size for the whole run, for readers that leave nothing in it.
inline World& LastingWorld() {
  static std::optional<World> world;
  if (!world) {
    QuietLog();
    world.emplace(1366, 768);
  }
  return *world;
}

// A fresh world of a phone's size, as each game run starts with.
inline World& FreshWorld(std::optional<World>& world) {
  world.reset();
  world.emplace(1366, 768);
  return *world;
}

}  // namespace glimmora::fuzz
