/*
 * Works out the frame from the elapsed time and lists the matching names of the sprite's current
 * atlas each time, so that a new atlas counts at once.
 */
#include "engine/ui/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/Sprite.h"

namespace glimmora {
namespace {

// The atlas's pictures that begin with the prefix, in the order of their names.
std::vector<std::string> FramesOf(const Atlas& atlas, std::string_view prefix) {
  std::vector<std::string> frames;
  for (const auto& [name, sprite] : atlas.All()) {
    if (name.starts_with(prefix)) frames.push_back(name);
  }
  // "walk_2" comes before "walk_10".
  std::ranges::stable_sort(frames, {}, [](const std::string& name) { return std::pair(name.size(), name); });
  return frames;
}

}  // namespace

void SpriteAnimation::Restart() {
  mElapsed = 0;
  // Shows the first frame now, without waiting for the next update.
  ShowFrame();
}

void SpriteAnimation::Describe(Fields& fields) {
  fields.Add("prefix", mPrefix);
  fields.Add("framesPerSecond", mFramesPerSecond);
  fields.Add("loop", mLoop);
}

void SpriteAnimation::OnFrame() {
  mElapsed += FrameTime();
  ShowFrame();
}

void SpriteAnimation::ShowFrame() {
  const auto sprite = GetComponent<Sprite>();
  if (!sprite || !sprite->SpriteAtlas()) return;
  const auto frames = FramesOf(*sprite->SpriteAtlas(), mPrefix);
  // An empty list would make the remainder below divide by zero.
  if (frames.empty()) return;
  const auto count = static_cast<long>(frames.size());
  // At 10 frames a second, 1.25 seconds give index 12; with 5 pictures a loop shows 12 % 5 = 2,
  // and without one the last, 4, stays.
  long index = std::lround(std::floor(mElapsed * mFramesPerSecond));
  index = mLoop ? index % count : std::min(index, count - 1);
  if (sprite->SpriteName() != frames[static_cast<size_t>(index)]) sprite->SetSpriteName(frames[index]);
}

}  // namespace glimmora
