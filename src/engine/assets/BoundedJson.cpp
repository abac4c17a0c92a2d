/*
 * Checks the nesting in a flat scan before the parser builds anything, then parses with exceptions
 * turned off, so that bad text shows as a discarded value.
 */
#include "engine/assets/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace glimmora {
namespace {

// Counts brackets outside strings, which is all that the nesting depends on.
bool NestsWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets behind it stay uncounted.
      if (c == '\\') ++i;
      if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

}  // namespace

std::optional<nlohmann::json> ParseBoundedJson(std::string_view text) {
  if (!NestsWithin(text, kMaxJsonDepth)) return std::nullopt;
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

}  // namespace glimmora
