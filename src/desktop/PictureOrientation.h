#pragma once

#include "engine/render/Image.h"

namespace glimmora {

// How a camera's JPEG asks to be turned for showing: the orientation of its Exif data, from 1 (as stored) to 8.
// 1 when it says nothing or is no JPEG.
int ExifOrientation(std::span<const std::uint8_t> bytes);

// The picture as the orientation asks it to be shown. Those from 5 on swap its width and height.
Image Oriented(const Image& image, int orientation);

}  // namespace glimmora
