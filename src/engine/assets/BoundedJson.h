#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace glimmora {

// JSON from outside the game: nested no deeper than this, so that reading and writing it never exhausts the stack.
inline constexpr int kMaxJsonDepth = 128;

// Nothing for a text that is no JSON, or that nests deeper.
std::optional<nlohmann::json> ParseBoundedJson(std::string_view text);

}  // namespace glimmora
