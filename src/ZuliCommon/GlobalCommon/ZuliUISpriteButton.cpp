/*
 * Shows a press on a single sprite by swapping its picture or scaling the button. Init settles the
 * content data and the normal picture before it applies the stored pressed state.
 */
#include "ZuliCommon/GlobalCommon/ZuliUISpriteButton.h"

namespace glimmora::ZuliCommon::GlobalCommon {

void ZuliUISpriteButton::Describe(Fields& fields) {
  ZuliUIScalingWidget::Describe(fields);
  fields.Add("target", target);
  fields.Add("isUsingScale", isUsingScale);
}

Ref<Sprite> ZuliUISpriteButton::Target() {
  if (!target) target = FindSprite(*this);
  return target;
}

void ZuliUISpriteButton::Init() {
  ZuliUIScalingWidget::Init();
  if (!contentData) contentData = std::make_shared<ZuliUISpriteButtonData>("", "");
  const auto sprite = Target();
  // Taken from the scene before SetPressed runs, so a release has a picture to return to. The data
  // is held by shared pointer, so its other holders see the name too.
  if (contentData->normalSprite.empty() && sprite) contentData->normalSprite = sprite->SpriteName();
  if (sprite) ShowSprite(*sprite, contentData->normalSprite);
  SetPressed(mIsPressed);
}

void ZuliUISpriteButton::SetPressed(bool pressed) {
  mIsPressed = pressed;
  const auto sprite = Target();
  if (!Enabled() || !sprite) return;
  const bool usingScale = !contentData || contentData->selectedSprite.empty();
  if (!usingScale) {
    ShowSprite(*sprite, pressed ? contentData->selectedSprite : contentData->normalSprite);
  } else if (isUsingScale) {
    ShowScale(pressed);
  }
}

void ZuliUISpriteButton::SetDepth(int depth) {
  if (const auto sprite = Target()) sprite->SetDepth(depth);
}

int ZuliUISpriteButton::Depth() const { return target ? target->Depth() : 0; }

}  // namespace glimmora::ZuliCommon::GlobalCommon
