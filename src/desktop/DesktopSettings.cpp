/*
 * Reads the settings into one map in three steps: the file's texts, then the overrides on top,
 * then the short file addresses made absolute. The order matters, because an override may itself
 * be a short address.
 */
#include "desktop/DesktopSettings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Files.h"

namespace glimmora {
namespace {

constexpr std::string_view kFileScheme = "file://";

std::string Resolved(std::string value, const std::string& streamingFolder) {
  if (value.starts_with(kFileScheme) && !value.starts_with("file:///")) {
    std::string resolved(kFileScheme);
    resolved.append(streamingFolder).append("/").append(value.substr(kFileScheme.size()));
    value = std::move(resolved);
  }
  return value;
}

}  // namespace

std::map<std::string, std::string> ReadSettings(const std::string& file,
                                                const std::map<std::string, std::string>& overrides,
                                                const std::string& streamingFolder) {
  std::map<std::string, std::string> settings;
  if (const auto bytes = ReadWholeFile(file)) {
    // With exceptions off, malformed JSON gives a discarded value, which is no object and so ends
    // in the same ContentError.
    const auto json = nlohmann::json::parse(TextOf(*bytes), nullptr, false);
    if (!json.is_object()) throw ContentError(file + " is not a JSON object");
    for (const auto& [key, value] : json.items()) {
      if (!value.is_string()) throw ContentError(fmt::format("{}: the setting {} is not a text", file, key));
      settings[key] = value.get<std::string>();
    }
  }
  for (const auto& [key, value] : overrides) settings[key] = value;
  for (auto& [key, value] : settings) value = Resolved(std::move(value), streamingFolder);
  return settings;
}

}  // namespace glimmora
