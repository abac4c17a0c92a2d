/*
 * Drives a button made of a frame sprite and an icon sprite, both looked up in the scene when not
 * already set. Init fills in missing content data, shows the frame's normal sprite and then
 * applies the stored pressed state through SetPressed.
 */
#include "ZuliCommon/GlobalCommon/ZuliUIFrameSpriteButton.h"

#include "engine/core/Text.h"

namespace glimmora::ZuliCommon::GlobalCommon {

void ZuliUIFrameSpriteButton::Describe(Fields& fields) {
  ZuliUIScalingWidget::Describe(fields);
  fields.Add("target", target);
  fields.Add("frameTarget", frameTarget);
}

void ZuliUIFrameSpriteButton::FindSprites() {
  if (!frameTarget) frameTarget = GetComponent<Sprite>();
  for (const auto& sprite : GetComponentsInChildren<Sprite>()) {
    // The name test ignores case, so "IconFrame" matches. Once a frame is known, a further sprite
    // named this way can become the icon.
    if (!frameTarget && Contains(Lowercase(sprite->Object().Name()), "frame")) {
      frameTarget = sprite;
    } else if (!target && sprite != frameTarget) {
      target = sprite;
    }
  }
}

Ref<Sprite> ZuliUIFrameSpriteButton::Target() {
  if (!target || !frameTarget) FindSprites();
  return target;
}

Ref<Sprite> ZuliUIFrameSpriteButton::FrameTarget() {
  if (!target || !frameTarget) FindSprites();
  return frameTarget;
}

void ZuliUIFrameSpriteButton::Init() {
  ZuliUIScalingWidget::Init();
  if (!contentData) {
    const auto icon = Target();
    contentData = std::make_shared<ZuliUIFrameSpriteButtonData>(icon ? icon->SpriteName() : "", "", "");
  }
  if (const auto frame = FrameTarget()) ShowSprite(*frame, contentData->frameNormalSprite);
  SetPressed(mIsPressed);
}

void ZuliUIFrameSpriteButton::SetPressed(bool pressed) {
  // Stored before the early return, so Init can apply a press that came while the button was
  // disabled.
  mIsPressed = pressed;
  const auto frame = FrameTarget();
  if (!Enabled() || !frame) return;
  if (!Target() || !contentData || contentData->frameSelectedSprite.empty()) {
    ShowScale(pressed);
  } else {
    ShowSprite(*frame, pressed ? contentData->frameSelectedSprite : contentData->frameNormalSprite);
  }
}

void ZuliUIFrameSpriteButton::SetDepth(int depth) {
  if (const auto frame = FrameTarget()) frame->SetDepth(depth);
  if (const auto icon = Target()) icon->SetDepth(depth + 1);
}

// Being const, this does no search and gives 0 until a frame has been set or found.
int ZuliUIFrameSpriteButton::Depth() const { return frameTarget ? frameTarget->Depth() : 0; }

}  // namespace glimmora::ZuliCommon::GlobalCommon
