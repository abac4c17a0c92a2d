#pragma once

#include "ZuliCommon/GlobalCommon/ZuliUIWidget.h"

namespace glimmora::ZuliCommon::GlobalCommon {

// An on and off switch, each side with its released and pressed sprite; a side without a pressed sprite grows.
class ZuliUISwitchSpriteButton : public ZuliUIScalingWidget<ZuliUISwitchSpriteButtonData> {
 public:
  void SetPressed(bool pressed) override;
  void SetDepth(int depth) override;
  int Depth() const override;
  virtual void SetIsOn(bool on);
  virtual bool IsOn() const { return isOn; }
  Ref<Sprite> Target();

  void Describe(Fields& fields) override;

  Ref<Sprite> target;
  bool isOn = false;

 protected:
  void Init() override;

 private:
  const std::string& ReleasedName() const;
  const std::string& PressedName() const;
};

}  // namespace glimmora::ZuliCommon::GlobalCommon
