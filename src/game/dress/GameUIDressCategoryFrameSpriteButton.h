#pragma once

#include "ZuliCommon/DressOrganization/IZuliUIDressWidgets.h"
#include "ZuliCommon/GlobalCommon/ZuliUIFrameSpriteButton.h"

namespace glimmora {

// A button of a wardrobe scene's category bar: it shows a UI category's icon in a frame, and its selection as the
// pressed frame.
class GameUIDressCategoryFrameSpriteButton final : public ZuliCommon::GlobalCommon::ZuliUIFrameSpriteButton,
                                                   public ZuliCommon::DressOrganization::IZuliUIDressCategoryWidget {
 public:
  using UICategory = ZuliCommon::DressOrganization::ZuliUIDressCategoryData;

  std::shared_ptr<Atlas> ItemUiAtlas();
  void SetItemUiAtlas(const std::shared_ptr<Atlas>& atlas);

  // The category's button data must be framed and have content.
  void SetItemData(UICategory* data) override;
  UICategory* ItemData() const override { return mUICategoryData; }
  void SetSelected(bool selected) override { SetPressed(selected); }
  bool Selected() const override { return Pressed(); }

 private:
  UICategory* mUICategoryData = nullptr;
};

}  // namespace glimmora
