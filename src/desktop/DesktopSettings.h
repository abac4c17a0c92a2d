#pragma once

#include <map>
#include <string>

namespace glimmora {

// The settings file: one JSON object of texts, such as "publisher_host": "file://pages". A "file://" address without
// a third slash lies in the streaming folder. `overrides` replace what the file says. A missing file is no
// settings; an unsound one throws `ContentError`.
std::map<std::string, std::string> ReadSettings(const std::string& file,
                                                const std::map<std::string, std::string>& overrides,
                                                const std::string& streamingFolder);

}  // namespace glimmora
