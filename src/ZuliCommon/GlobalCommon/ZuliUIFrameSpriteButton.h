#pragma once

#include "ZuliCommon/GlobalCommon/ZuliUIWidget.h"

namespace glimmora::ZuliCommon::GlobalCommon {

// An icon in a frame: the frame swaps to its pressed sprite, or the button grows when it has none.
class ZuliUIFrameSpriteButton : public ZuliUIScalingWidget<ZuliUIFrameSpriteButtonData> {
 public:
  void SetPressed(bool pressed) override;
  // The frame at `depth`, the icon above it.
  void SetDepth(int depth) override;
  int Depth() const override;
  Ref<Sprite> Target();
  Ref<Sprite> FrameTarget();

  void Describe(Fields& fields) override;

  Ref<Sprite> target;
  Ref<Sprite> frameTarget;

 protected:
  void Init() override;

 private:
  // A sprite on the button's own object, or one named with "frame", is the frame; the first other one the icon.
  void FindSprites();
};

}  // namespace glimmora::ZuliCommon::GlobalCommon
