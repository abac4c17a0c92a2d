#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderProgram.h"

namespace glimmora {

// Draws into one render texture. Only one painter is at work at a time.
class Painter {
 public:
  explicit Painter(const RenderTexture& target);

  void ClearColor(Color color);
  // Clears as the camera asks, and draws what it sees.
  void DrawView(const Camera& camera);

  void LookFrom(const Viewpoint& viewpoint);
  void Draw(const DrawCall& call);

 private:
  void SetClip(const std::optional<Rect>& clip, const Mat4& toClip) const;

  PixelSize mSize;
  Viewpoint mViewpoint;
  const ShaderProgram* mProgram = nullptr;
  bool mDepthIsStale = true;
};

}  // namespace glimmora
