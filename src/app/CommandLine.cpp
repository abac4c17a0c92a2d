/*
 * Turns a size argument such as "1366x768" into a pixel size: ParseSize splits it at the first
 * "x", and SideOf checks each half.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace glimmora {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 16384;

// The whole text as a side's length, or 0.
int SideOf(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // Digits followed by other text are refused, so "1366x768x2" fails on its height "768x2". Zero
  // can stand for failure because it lies below the smallest side.
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && side >= kSmallestSide && side <= kLargestSide ? side : 0;
}

}  // namespace

PixelSize ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  const int width = cross == std::string_view::npos ? 0 : SideOf(text.substr(0, cross));
  const int height = cross == std::string_view::npos ? 0 : SideOf(text.substr(cross + 1));
  if (width == 0 || height == 0) {
    throw std::invalid_argument("--size takes a width and a height from 64 to 16384, as in " +
                                std::string(kDefaultSize) + ", not \"" + std::string(text) + "\".");
  }
  return {width, height};
}

}  // namespace glimmora
