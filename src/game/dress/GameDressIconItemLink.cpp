/*
 * Ties an icon widget to the item it shows, borrowing the item's atlas from its icon pack and
 * giving it back when the item changes or the link is destroyed.
 */
#include "game/dress/GameDressIconItemLink.h"

#include "ZuliCommon/DressOrganization/ZuliDressBundleRefData.h"
#include "ZuliCommon/DressOrganization/ZuliDressCatalogue.h"
#include "engine/ui/Sprite.h"

namespace glimmora {

void GameDressIconItemLink::Release() {
  if (!mItem) return;
  if (mItem->linkedIconPackBundleData && !mHeldAtlas.empty()) {
    mItem->linkedIconPackBundleData->UnuseUiAtlas(mHeldAtlas);
  }
  mHeldAtlas.clear();
  mItem->linkedUiIconItem = {};
  mItem = nullptr;
}

void GameDressIconItemLink::Show(ZuliCommon::DressOrganization::IZuliUIDressIconWidget& widget, Sprite* sprite,
                                 Item* item) {
  // The old item is released first even when the same one is shown again; otherwise Release would
  // clear the back pointer set at the end.
  if (mItem) {
    Release();
    if (sprite) {
      sprite->SetSpriteAtlas(nullptr);
      sprite->SetSpriteName({});
    }
  }
  mItem = item;
  if (!item) return;
  if (auto* pack = item->linkedIconPackBundleData) {
    auto atlas = pack->UseUiAtlas(item->itemInfo->iconInUiAtlas);
    if (atlas) mHeldAtlas = item->itemInfo->iconInUiAtlas;
    if (sprite) sprite->SetSpriteAtlas(std::move(atlas));
  }
  if (sprite) {
    sprite->SetSpriteName(item->itemInfo->icon);
    sprite->FitToPixels();
  }
  item->linkedUiIconItem = &widget;
}

std::shared_ptr<Atlas> FramedAtlas(const Sprite* icon, const Sprite* frame) {
  // The icon's atlas wins, and the frame's is used only when the icon has none.
  if (icon && icon->SpriteAtlas()) return icon->SpriteAtlas();
  return frame ? frame->SpriteAtlas() : nullptr;
}

void SetFramedAtlas(Sprite* icon, Sprite* frame, const std::shared_ptr<Atlas>& atlas) {
  for (Sprite* sprite : {icon, frame}) {
    // A sprite that already has this atlas is left alone.
    if (sprite && sprite->SpriteAtlas() != atlas) sprite->SetSpriteAtlas(atlas);
  }
}

}  // namespace glimmora
