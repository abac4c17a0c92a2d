/*
 * Draws a dimming mask over the whole screen, with an optional text on it. Show and Hide only
 * change the state that OnOverlay reads each time it runs, while the texture and the layout it
 * uses come from OnStart.
 */
#include "game/services/BusyOverlay.h"

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Overlay.h"

namespace glimmora {
namespace {

constexpr int kTextSizeStep = 16;
constexpr int kScreenHeightStep = 640;
constexpr Color kMaskColor{0, 0, 0, 0.5f};

}  // namespace

BusyOverlayLayout BusyOverlayLayout::ForScreen(int width, int height) {
  BusyOverlayLayout layout;
  layout.maskArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  // The division drops the remainder, so a height of 1279 still gives 16 and 1920 gives 48. Below
  // 640 it would give zero, hence the separate case.
  layout.textSize = height < kScreenHeightStep ? kTextSizeStep : kTextSizeStep * (height / kScreenHeightStep);
  // Half the height, rounded down.
  const int middle = height / 2;
  // At a height of 1920 the area starts at 960 + 48 = 1008 and is 96 high.
  const auto top = static_cast<float>(layout.textSize + middle);
  layout.textArea = {0, top, static_cast<float>(width), 2.f * static_cast<float>(layout.textSize)};
  return layout;
}

void BusyOverlay::Show(std::string text) {
  mShowing = true;
  mText = std::move(text);
}

void BusyOverlay::Hide() {
  mShowing = false;
  mText.clear();
}

void BusyOverlay::OnStart() {
  mMaskTexture = Resources().Find<Texture>(ZuliCommon::GlobalCommon::ZuliGlobalDefs::ResourceName_TextureWhite);
  mLayout = BusyOverlayLayout::ForScreen(World::Current().ScreenWidth(), World::Current().ScreenHeight());
}

void BusyOverlay::OnOverlay() {
  if (!mShowing) return;
  Overlay& overlay = Shared<Overlay>();
  // The mask goes first so that the text lands on top of it.
  if (mMaskTexture) overlay.Picture(mLayout.maskArea, mMaskTexture, kMaskColor);
  if (mText.empty()) return;
  TextStyle style = Overlay::LabelStyle(mLayout.textArea);
  style.align = Align::Center;
  style.verticalAlign = VerticalAlign::Middle;
  style.fontSize = static_cast<float>(mLayout.textSize);
  overlay.Text(mLayout.textArea, mText, style);
}

}  // namespace glimmora
