/*
 * Fits a framed sprite button to the wardrobe's icon interface. Selection has no field of its own:
 * it is written to and read from the pressed state, so whatever changes that state also changes
 * what Selected returns. The item data goes through a link object, which is given the button and
 * its icon sprite along with the data.
 */
#pragma once

#include "ZuliCommon/GlobalCommon/ZuliUIFrameSpriteButton.h"
#include "game/dress/GameDressIconItemLink.h"

namespace glimmora {

// A skin's icon in a frame that shows its selection as the pressed frame. The NEW flag is only kept.
class GameUISkinIconFrameSpriteButton final : public ZuliCommon::GlobalCommon::ZuliUIFrameSpriteButton,
                                              public ZuliCommon::DressOrganization::IZuliUIDressIconWidget {
 public:
  using Item = ZuliCommon::DressOrganization::ZuliDressIconCategoryItemData;

  std::shared_ptr<Atlas> ItemUiAtlas() { return FramedAtlas(Target().Get(), FrameTarget().Get()); }
  void SetItemUiAtlas(const std::shared_ptr<Atlas>& atlas) {
    SetFramedAtlas(Target().Get(), FrameTarget().Get(), atlas);
  }

  void SetItemData(Item* data) override { mItemData.Show(*this, Target().Get(), data); }
  Item* ItemData() const override { return mItemData.Get(); }
  void SetSelected(bool selected) override { SetPressed(selected); }
  bool Selected() const override { return Pressed(); }
  void SetIsNew(bool isNew) override { mIsNew = isNew; }
  bool IsNew() const override { return mIsNew; }

 private:
  bool mIsNew = false;
  GameDressIconItemLink mItemData;
};

}  // namespace glimmora
