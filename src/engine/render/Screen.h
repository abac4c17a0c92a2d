#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace glimmora {

class Window;

// Tells when frames have stayed too slow for anti-aliasing. A few long ones, as while a scene loads, do not count.
class SlowFrameWatch {
 public:
  // Takes the length of one more frame.
  bool StaysSlow(float seconds);

 private:
  float mSlowSeconds = 0;
};

// Draws each frame of the current world, at the world's screen size, and shows it in a window that outlives it.
class Screen final : public Tracked {
 public:
  explicit Screen(Window& window);

  // Both are on at the start. Without drawing, the overlay's components still run.
  void SetDrawing(bool drawing) { mDrawing = drawing; }
  // It also goes off by itself when frames in a visible window stay slower than 33 ms.
  void SetAntiAliasing(bool antiAliasing) { mAntiAliasing = antiAliasing; }

  // Draws the world as it stands, anti-aliased and with the overlay, whether or not frames are being drawn.
  Image Capture();

  // How long the last frame's drawing took, 0 when it was not drawn. A window that is not shown waits for the GPU to
  // finish, so there this is the whole cost.
  double LastDrawMilliseconds() const { return mLastDrawMilliseconds; }
  // The median time to clear the screen and draw one textured quad over all of it, finished.
  double MeasureFloorMilliseconds();

 private:
  void DrawFrame();
  void DrawInto(const RenderTexture& target);
  void Present(const RenderTexture& target);
  const RenderTexture& Target(bool antiAliased);
  const Material& OverlayMaterial();

  Window* mWindow;
  bool mDrawing = true;
  bool mAntiAliasing = true;
  double mLastDrawMilliseconds = 0;
  SlowFrameWatch mSlowFrames;
  std::optional<RenderTexture> mTarget;
  std::shared_ptr<Material> mOverlayMaterial;
};

}  // namespace glimmora
