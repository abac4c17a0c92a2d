#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

class QuadPainter;

// A flat rectangle that shows something. Every camera that sees its layer draws it, before all meshes and without
// depth: by its panel's depth, then by its own, then oldest first. Its alpha also fades the widgets below it.
// A plain `Widget` shows nothing, and serves as a group or an area to touch.
class Widget : public Component {
 public:
  Widget();

  Vec2 Size() const { return mSize; }
  float Width() const { return mSize.x; }
  float Height() const { return mSize.y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, mSize.y}); }
  void SetHeight(float height) { SetSize({mSize.x, height}); }
  // Takes the size that its picture has in UI units. Nothing happens without a picture.
  virtual void FitToPixels() {}
  // The share of the size that lies left of and below the object's origin.
  Vec2 Pivot() const { return mPivot; }
  // The rectangle in the object's own space.
  Rect LocalRect() const { return {-mPivot.x * mSize.x, -mPivot.y * mSize.y, mSize.x, mSize.y}; }

  int Depth() const { return mDepth; }
  void SetDepth(int depth) { mDepth = depth; }
  Color Tint() const { return mTint; }
  void SetTint(Color tint) { mTint = tint; }
  float Alpha() const { return mTint.a; }
  void SetAlpha(float alpha) { mTint.a = alpha; }

  // From now on keeps the object's box collider, which is added when there is none, on the widget's rectangle.
  void SetSizesCollider(bool sizes);

  // Lower for an older widget.
  int Serial() const { return mSerial; }
  // Adds the widget's quads, in its own space. The painter already carries its tint.
  virtual void Paint(QuadPainter& /*painter*/) {}

  void Describe(Fields& fields) override;

 protected:
  // Whether a size was ever set.
  bool HasSize() const { return mHasSize; }

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitCollider();

  int mSerial;
  Vec2 mSize{100, 100};
  bool mHasSize = false;
  Vec2 mPivot{0.5f, 0.5f};
  int mDepth = 0;
  Color mTint = kWhite;
  bool mSizesCollider = false;
};

}  // namespace glimmora
