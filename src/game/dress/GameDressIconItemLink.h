#pragma once

#include <memory>
#include <string>

#include "ZuliCommon/DressOrganization/IZuliUIDressWidgets.h"

namespace glimmora {

class Atlas;
class Sprite;

// The item that an icon widget shows: the icon holds one reference on the item's atlas while it shows it, and the
// item points back to the icon.
class GameDressIconItemLink {
 public:
  using Item = ZuliCommon::DressOrganization::ZuliDressIconCategoryItemData;

  GameDressIconItemLink() = default;
  GameDressIconItemLink(const GameDressIconItemLink&) = delete;
  GameDressIconItemLink& operator=(const GameDressIconItemLink&) = delete;
  ~GameDressIconItemLink() { Release(); }

  Item* Get() const { return mItem; }
  // Lets go of the old item and shows the new one, or nothing for null.
  void Show(ZuliCommon::DressOrganization::IZuliUIDressIconWidget& widget, Sprite* sprite, Item* item);

 private:
  void Release();

  Item* mItem = nullptr;
  // The atlas on which a reference is held, so that an atlas that was not loaded is never given back.
  std::string mHeldAtlas;
};

// Widgets whose icon sprite and frame sprite share one atlas.
std::shared_ptr<Atlas> FramedAtlas(const Sprite* icon, const Sprite* frame);
void SetFramedAtlas(Sprite* icon, Sprite* frame, const std::shared_ptr<Atlas>& atlas);

}  // namespace glimmora
