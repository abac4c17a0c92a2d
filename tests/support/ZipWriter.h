#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetSource.h"

namespace glimmora {

// Builds a zip archive whose entries are stored as they are, for tests of what reads one.
struct ZipWriter {
  ZipWriter& Add(std::string name, std::string_view contents) {
    entries.emplace_back(std::move(name), Bytes(contents.begin(), contents.end()));
    return *this;
  }
  Bytes Finish() const;

  std::vector<std::pair<std::string, Bytes>> entries;
};

}  // namespace glimmora
