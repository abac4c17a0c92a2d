/*
 * Puts a category's icon and frame on the button's two sprites, and reads or sets the atlas of
 * both through shared helpers.
 */
#include "game/dress/GameUIDressCategoryFrameSpriteButton.h"

#include "ZuliCommon/DressOrganization/ZuliDressCatalogue.h"
#include "game/dress/GameDressIconItemLink.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliUIFrameSpriteButtonData;

std::shared_ptr<Atlas> GameUIDressCategoryFrameSpriteButton::ItemUiAtlas() {
  return FramedAtlas(Target().Get(), FrameTarget().Get());
}

void GameUIDressCategoryFrameSpriteButton::SetItemUiAtlas(const std::shared_ptr<Atlas>& atlas) {
  SetFramedAtlas(Target().Get(), FrameTarget().Get(), atlas);
}

void GameUIDressCategoryFrameSpriteButton::SetItemData(UICategory* data) {
  mUICategoryData = data;
  // Null data and data of another button kind both give null here. The category pointer is already
  // replaced by then, while the sprites keep their former look.
  const auto* look = data ? dynamic_cast<const ZuliUIFrameSpriteButtonData*>(data->UIItemData.get()) : nullptr;
  if (!look) return;
  // The button gets a copy, so that later changes to its own content leave the category's data as
  // it was.
  contentData = std::make_shared<ZuliUIFrameSpriteButtonData>(*look);
  const auto icon = Target();
  const auto frame = FrameTarget();
  if (icon) icon->SetSpriteName(look->sprite);
  if (frame) frame->SetSpriteName(look->frameNormalSprite);
  if (!pixelSnap) return;
  if (icon) icon->FitToPixels();
  if (frame) frame->FitToPixels();
}

}  // namespace glimmora
