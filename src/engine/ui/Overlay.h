#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "engine/ui/QuadPainter.h"
#include "engine/ui/TextStyle.h"

namespace glimmora {

class Atlas;
class Texture;

// Immediate-mode drawing over everything else: `Shared<Overlay>()`, from `OnOverlay`, which runs once in every frame
// whether or not the frame is drawn, or from the screen overlay's `onTop`. Rectangles and points are pixels from the
// top left, and later calls lie on top. What it draws goes to the screen overlay at once.
//
// Its controls do not hide touches from the game; a modal dialog holds an `Input::Capture` for that.
class Overlay final : public Tracked {
 public:
  // Something that can be touched.
  struct Control {
    Rect area;
    std::string name;
  };
  // What a finger does to a control in this frame.
  struct Touch {
    // It came down on the control and is still inside.
    bool held = false;
    bool clicked = false;
    // Where it is, for as long as it stays down.
    std::optional<Vec2> point;
  };

  Overlay();

  void Fill(Rect area, Color color, float cornerRadius = 0);
  void Picture(Rect area, std::shared_ptr<Texture> texture, Color tint = kWhite, Rect uvRect = {0, 0, 1, 1});
  // A nine-slice's borders are drawn with `pixelsPerUnit`.
  void Picture(Rect area, std::shared_ptr<Atlas> atlas, std::string sprite, Color tint = kWhite,
               float pixelsPerUnit = 1);
  void Text(Rect area, std::string text, const TextStyle& style);

  // An invisible control, from which a caller builds a button with a look of its own. Only the topmost control under
  // a finger gets it, so one that covers the screen shields all before it.
  Touch Area(Rect area, std::string name = {});
  // The controls of the latest frame, from the bottom up.
  const std::vector<Control>& Controls() const { return mControls; }

  // Ready-made pieces in a plain look.
  void Box(Rect area, std::string title = {});
  void Label(Rect area, std::string text);
  // The look of a label's text in that area, for a text that should look like one.
  static TextStyle LabelStyle(Rect area);
  bool Button(Rect area, const std::string& text);
  // These answer the new value.
  bool Toggle(Rect area, bool value, const std::string& text);
  float Slider(Rect area, float value, float min, float max);

 private:
  struct Grip {
    int finger = 0;
    size_t control = 0;
    std::string name;
    Vec2 point{0};
    bool lifted = false;
  };

  void FollowFingers();
  // The first call of a frame forgets the controls of the frame before.
  void Begin();
  // Paints in pixels from the bottom left, and hands the quads to the screen overlay.
  void Stroke(const std::function<void(QuadPainter&)>& paint);
  // From the top left to the bottom left.
  static Rect Flipped(Rect area);
  const std::shared_ptr<Texture>& Disc();

  QuadPainter mPainter;
  std::vector<Control> mControls;
  int mFrame = -1;
  std::optional<Grip> mGrip;
  std::shared_ptr<Texture> mDisc;
};

}  // namespace glimmora
