#pragma once

#include <optional>

#include "engine/core/SceneObject.h"

namespace glimmora {

// Groups the widgets below it: they draw over those of shallower panels, fade with it and are cut to its window.
class Panel final : public Component {
 public:
  int Depth() const { return mDepth; }
  void SetDepth(int depth) { mDepth = depth; }
  float Alpha() const { return mAlpha; }
  void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }

  // The window's size; zero for a panel that does not clip.
  Vec2 ClipSize() const { return mClipSize; }
  void SetClipSize(Vec2 size) { mClipSize = size; }
  Vec2 ClipOffset() const { return mClipOffset; }
  void SetClipOffset(Vec2 offset) { mClipOffset = offset; }
  // The window in the panel's own space, offset included.
  std::optional<Rect> ClipRect() const;
  // Moves the panel and so its content, while the window stays where it is.
  void Scroll(Vec2 distance);

  void Describe(Fields& fields) override;

 private:
  int mDepth = 0;
  float mAlpha = 1;
  Vec2 mClipCenter{0};
  Vec2 mClipSize{0};
  Vec2 mClipOffset{0};
};

}  // namespace glimmora
