#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

class Camera;
class TextureWidget;

// The background picture of a wardrobe scene and the two lines near its upper and lower edges, which must not come
// into view when the content root, which carries the background, pans or zooms.
class GameBackdropEdges {
 public:
  // The share of the picture's height whose edges stay in view.
  static constexpr float kEdgeRatio = 0.9f;
  // The backdrop stands nearer than a scene's own background, by this share of its distance.
  static constexpr float kDistanceShare = 1.5f;
  // Its size against the view.
  static constexpr Vec3 kScale{1.2f, 1, 1};

  // Stretches the picture a little wider than the view, crops its texture to fill it and moves it a little aside.
  static void PlaceBackdrop(TextureWidget& picture);

  // Takes the picture, if any, as the backdrop: places it and records its edges.
  void Show(const Ref<TextureWidget>& picture, const Ref<Camera>& camera);
  // Destroys the picture and forgets it.
  void Clean();
  // Remembers where the edge lines are on the screen now.
  void Record(const Ref<TextureWidget>& picture, const Ref<Camera>& camera);
  // Moves the root up or down so that neither edge line comes inside its recorded place.
  void Fit(Transform& root) const;

  float UpperEdgeScreenY() const { return mUpperEdgeScreenY; }
  float LowerEdgeScreenY() const { return mLowerEdgeScreenY; }

 private:
  // The edge points in the world, upper first.
  std::pair<Vec3, Vec3> EdgePoints() const;

  Ref<TextureWidget> mPicture;
  Ref<Camera> mCamera;
  float mUpperEdgeScreenY = 0;
  float mLowerEdgeScreenY = 0;
};

}  // namespace glimmora
