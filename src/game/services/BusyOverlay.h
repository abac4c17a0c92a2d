#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

class Texture;

// Where the busy indicator's mask and text go, in pixels from the top left.
struct BusyOverlayLayout {
  // 16 below 640 pixels of height, else 16 for every whole 640 of them.
  static BusyOverlayLayout ForScreen(int width, int height);

  Rect maskArea;
  int textSize = 16;
  Rect textArea;
};

// Darkens the screen by half and writes a text just below its middle while the indicator shows. The geometry is
// taken once, when it starts.
class BusyOverlay final : public Component {
 public:
  void Show(std::string text);
  void Hide();

  const std::string& Text() const { return mText; }
  const BusyOverlayLayout& Layout() const { return mLayout; }

 protected:
  void OnStart() override;
  void OnOverlay() override;

 private:
  bool mShowing = false;
  std::string mText;
  std::shared_ptr<Texture> mMaskTexture;
  BusyOverlayLayout mLayout;
};

}  // namespace glimmora
