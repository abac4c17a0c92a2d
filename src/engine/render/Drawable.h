#pragma once

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace glimmora {

class Camera;

// One mesh to draw. What it points to must stay as it is until the camera has drawn, which it does at once.
// Calls are drawn by the material's queue, then by `order`, then by the distance of `center`, then as submitted.
struct DrawCall {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 toWorld{1};
  // Stands in for the material's main texture.
  const Texture* texture = nullptr;
  // A moved copy of the mesh, whose positions and normals stand in for its own.
  const Mesh* posed = nullptr;
  // Nothing is drawn outside this rectangle of the mesh's own plane z = 0.
  std::optional<Rect> clip;
  int order = 0;
  // In the world. Calls that leave it alone keep their sequence.
  Vec3 center = kZero;
};

// What one camera is about to draw.
class DrawList {
 public:
  DrawList(const Camera& camera, const Mat4& worldToClip) : mCamera(&camera), mWorldToClip(worldToClip) {}

  const Camera& Viewer() const { return *mCamera; }
  // False when all of a box in the world lies outside the view.
  bool Sees(const Bounds& box) const;
  // A call without triangles, a material or a shader is dropped.
  void Add(const DrawCall& call);

  // In the order of drawing.
  std::vector<DrawCall> Sorted() const;

 private:
  const Camera* mCamera;
  Mat4 mWorldToClip;
  std::vector<DrawCall> mCalls;
};

// A component that cameras draw while it is enabled and its object's layer is in their culling mask.
class Drawable : public Component {
 public:
  // Called once for each such camera, and only in frames that are drawn. It changes nothing in the scene.
  virtual void Submit(DrawList& list) = 0;

 protected:
  // An override calls these.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace glimmora
