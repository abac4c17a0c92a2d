#pragma once

#include <functional>
#include <set>

#include "engine/core/SceneObject.h"

namespace glimmora {

class Grid;
class Panel;
class Template;
class GameUIDressIconSpriteButton;

namespace ZuliCommon::DressOrganization {
class ZuliDressIconCategoryItemData;
class ZuliDressIconPackBundleRefData;
}  // namespace ZuliCommon::DressOrganization

namespace ZuliCommon::GlobalCommon {
class ZuliUITransitionPlayer;
}  // namespace ZuliCommon::GlobalCommon

// The scrolling panel of item icons of a wardrobe scene. It makes and destroys the icons, lays them out with the
// clear icon first, lets a new category's icons scroll in from above, and springs in and out of its window.
class GameDressIconPanel {
 public:
  using Item = ZuliCommon::DressOrganization::ZuliDressIconCategoryItemData;
  using Packs = std::set<ZuliCommon::DressOrganization::ZuliDressIconPackBundleRefData*>;
  using Transition = ZuliCommon::GlobalCommon::ZuliUITransitionPlayer;

  // The name that sorts the clear icon before every item.
  static constexpr char kClearIconName[] = "__Clear";
  static constexpr float kSpringStrength = 13;

  // How far the icons of a new category start above their place: the cell height times the square of the rows.
  static float ScrollInDistance(float cellHeight, int perLine, int itemCount);

  // Keeps the panel's place, and lets the transition player spring it.
  void Init(const Ref<Panel>& panel, const Ref<Transition>& transition);
  const Ref<Panel>& UiPanel() const { return mPanel; }
  const Ref<Transition>& UiTransition() const { return mTransition; }
  bool IsShowed() const;
  bool IsHided() const;

  // Destroys every icon, after giving back its item; answers the packs of those items.
  Packs RemoveIcons() const;
  // An icon under the grid: the clear icon without an item, else the item's icon named after it. Its sprite sizes its
  // box collider unless the caller gives the collider a size of its own.
  Ref<GameUIDressIconSpriteButton> AddIcon(const std::shared_ptr<Template>& iconTemplate, Item* item,
                                           bool spriteSizesCollider = true) const;
  // Sorts the icons by name and puts the panel back at its place, the icons above it when they are to scroll in.
  void Arrange(int itemCount, bool scrollIn) const;
  // Drops the atlases that no icon uses any more.
  static void ReleaseUnusedAtlases(const Packs& packs);

  // The transition player's own routines: the content springs into its window or down out of it.
  static Routine Spring(Ref<Panel> panel, bool appear, std::function<void()> end);

 private:
  Ref<Grid> PanelGrid() const;

  Ref<Panel> mPanel;
  Ref<Transition> mTransition;
  float mOriginPosY = 0;
};

// Puts a panel of a wardrobe scene back at a recorded height with its window at rest.
void ResetPanelPlace(Panel& panel, float originPosY);

}  // namespace glimmora
