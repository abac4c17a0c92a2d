#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/QuadPainter.h"

namespace glimmora {

class Panel;
class Widget;

// Where a widget stands among the others, and how visible it is.
struct WidgetPlace {
  // The nearest panel above it, if any.
  Panel* panel = nullptr;
  // Its own alpha times that of the widgets and panels above it.
  float alpha = 1;

  static WidgetPlace Of(Widget& widget);
  // Whether a point of the world lies inside the panel's window, or there is no window.
  bool Shows(Vec3 world) const;
};

// The order of drawing: by panel depth, then by depth, then oldest first.
struct DrawOrder {
  int panelDepth = 0;
  int depth = 0;
  int serial = 0;

  static DrawOrder Of(const Widget& widget, const WidgetPlace& place);
  auto operator<=>(const DrawOrder&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm.
};

// Draws the widgets that a camera sees, before all meshes, in batches by texture. There is one on a kept object for
// each layer that has widgets; the first one that a camera sees draws the widgets of all its layers.
class WidgetBatcher final : public Drawable {
 public:
  // Makes sure that a batcher draws the layer.
  static void Serve(int layer);

  void Submit(DrawList& list) override;
  // Lets go of the batches of the last frame that it drew.
  void Forget() { mPainter.Clear(); }

 private:
  bool IsFirstFor(const Camera& camera) const;

  QuadPainter mPainter;
  std::vector<DrawCall> mCalls;
};

}  // namespace glimmora
