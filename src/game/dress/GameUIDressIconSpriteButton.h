#pragma once

#include "ZuliCommon/GlobalCommon/ZuliUISpriteButton.h"
#include "game/dress/GameDressIconItemLink.h"

namespace glimmora {

// An item icon of a wardrobe scene's panel, with a selection marker below it and a NEW marker above it.
class GameUIDressIconSpriteButton final : public ZuliCommon::GlobalCommon::ZuliUISpriteButton,
                                          public ZuliCommon::DressOrganization::IZuliUIDressIconWidget {
 public:
  using Item = ZuliCommon::DressOrganization::ZuliDressIconCategoryItemData;

  // The markers sit one below and three above the icon.
  void SetDepth(int depth) override;
  int Depth() const override { return ZuliUISpriteButton::Depth(); }

  void SetItemData(Item* data) override { mItemData.Show(*this, Target().Get(), data); }
  Item* ItemData() const override { return mItemData.Get(); }
  void SetSelected(bool selected) override;
  bool Selected() const override { return mIsSelected; }
  void SetIsNew(bool isNew) override;
  bool IsNew() const override { return mIsNew; }

  void Describe(Fields& fields) override;

  Ref<Sprite> selectTarget;
  Ref<Sprite> newTarget;

 protected:
  // Takes unassigned markers from the sprites below, by "select" and "new" in their names.
  void Init() override;

 private:
  bool mIsSelected = false;
  bool mIsNew = false;
  GameDressIconItemLink mItemData;
};

}  // namespace glimmora
