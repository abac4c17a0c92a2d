#pragma once

#include "ZuliCommon/GlobalCommon/ZuliUIWidget.h"

namespace glimmora::ZuliCommon::GlobalCommon {

// A sprite that swaps to its pressed sprite, or grows when it has none.
class ZuliUISpriteButton : public ZuliUIScalingWidget<ZuliUISpriteButtonData> {
 public:
  void SetPressed(bool pressed) override;
  void SetDepth(int depth) override;
  int Depth() const override;
  // The sprite that it shows; found below it when none was set.
  Ref<Sprite> Target();

  void Describe(Fields& fields) override;

  Ref<Sprite> target;
  // Whether it grows while pressed when it has no pressed sprite.
  bool isUsingScale = true;

 protected:
  void Init() override;
};

}  // namespace glimmora::ZuliCommon::GlobalCommon
