#pragma once

#include <string_view>

#include "engine/render/Image.h"

namespace glimmora {

inline constexpr char kDefaultSize[] = "1366x768";

// "WxH" as a size; throws `std::invalid_argument` for anything else.
PixelSize ParseSize(std::string_view text);

}  // namespace glimmora
