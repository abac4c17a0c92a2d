/*
 * Runs a switch whose on and off sides each have their own pair of sprite names. The isOn flag
 * selects the pair, and both SetPressed and SetIsOn draw from it. Init ends with SetIsOn so that
 * the picture matches the stored side.
 */
#include "ZuliCommon/GlobalCommon/ZuliUISwitchSpriteButton.h"

namespace glimmora::ZuliCommon::GlobalCommon {

void ZuliUISwitchSpriteButton::Describe(Fields& fields) {
  ZuliUIScalingWidget::Describe(fields);
  fields.Add("target", target);
  fields.Add("isOn", isOn);
}

Ref<Sprite> ZuliUISwitchSpriteButton::Target() {
  if (!target) target = FindSprite(*this);
  return target;
}

// Both name lookups dereference contentData, so callers test it first.
const std::string& ZuliUISwitchSpriteButton::ReleasedName() const {
  return isOn ? contentData->normalSprite : contentData->offNormalSprite;
}

const std::string& ZuliUISwitchSpriteButton::PressedName() const {
  return isOn ? contentData->selectedSprite : contentData->offSelectedSprite;
}

void ZuliUISwitchSpriteButton::Init() {
  ZuliUIScalingWidget::Init();
  if (!contentData) contentData = std::make_shared<ZuliUISwitchSpriteButtonData>("", "", "", "");
  const auto sprite = Target();
  if (contentData->normalSprite.empty() && sprite) contentData->normalSprite = sprite->SpriteName();
  if (sprite) ShowSprite(*sprite, contentData->normalSprite);
  SetPressed(mIsPressed);
  SetIsOn(isOn);
}

void ZuliUISwitchSpriteButton::SetPressed(bool pressed) {
  mIsPressed = pressed;
  const auto sprite = Target();
  if (!Enabled() || !sprite || !contentData) return;
  if (PressedName().empty()) {
    ShowScale(pressed);
  } else {
    ShowSprite(*sprite, pressed ? PressedName() : ReleasedName());
  }
}

void ZuliUISwitchSpriteButton::SetIsOn(bool on) {
  // Read before the side changes and applied again at the end, so switching during a press keeps
  // the press.
  const bool pressed = Pressed();
  isOn = on;
  const auto sprite = Target();
  // SetPressed only scales a side that has no pressed sprite, so without this step the picture
  // would stay on the old side.
  if (Enabled() && sprite && contentData) ShowSprite(*sprite, ReleasedName());
  SetPressed(pressed);
}

void ZuliUISwitchSpriteButton::SetDepth(int depth) {
  if (const auto sprite = Target()) sprite->SetDepth(depth);
}

int ZuliUISwitchSpriteButton::Depth() const { return target ? target->Depth() : 0; }

}  // namespace glimmora::ZuliCommon::GlobalCommon
