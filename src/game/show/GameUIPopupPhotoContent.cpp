/*
 * Fits the popup to its photo by changing the width only; without a texture the screen's size is
 * used.
 */
#include "game/show/GameUIPopupPhotoContent.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureWidget.h"

namespace glimmora {

void GameUIPopupPhotoContent::Describe(Fields& fields) { fields.Add("photoBackground", photoBackground); }

void GameUIPopupPhotoContent::SetTextureContent(std::shared_ptr<Texture> texture) {
  if (!mUITexture) mUITexture = GetComponent<TextureWidget>();
  if (!mUITexture) return;
  mUITexture->SetMainTexture(texture);
  const float width = texture ? static_cast<float>(texture->Width()) : static_cast<float>(ScreenWidth());
  const float height = texture ? static_cast<float>(texture->Height()) : static_cast<float>(ScreenHeight());
  // This is the photo's aspect ratio over the widget's: a 1920x1080 photo in a 400x300 widget
  // gives 1.333, so the width becomes 533.
  StretchPopup(width * mUITexture->Size().y / (height * mUITexture->Size().x));
}

void GameUIPopupPhotoContent::StretchPopup(float pStretchRatio) {
  if (pStretchRatio == 1 || !mUITexture) return;
  const Vec2 size = mUITexture->Size();
  const float width = std::trunc(size.x * pStretchRatio);
  mUITexture->SetWidth(width);
  if (!photoBackground) return;
  // The side margins match the vertical ones: heights of 320 and 300 make the border 20 wider than
  // the photo.
  if (const auto border = photoBackground->GetComponent<Widget>()) border->SetWidth(width + border->Size().y - size.y);
}

}  // namespace glimmora
