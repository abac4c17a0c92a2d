/*
 * Makes, lays out and removes the item icons of a scrolling panel, and supplies the routines that
 * move it in and out. To change category, a caller takes the packs from RemoveIcons, adds the new
 * icons, calls Arrange, and can pass the packs to ReleaseUnusedAtlases. Arrange and Spring work as
 * a pair: the first lifts the content and records the lift in the clip offset, the second reads
 * that offset to find the way back.
 */
#include "game/dress/GameDressIconPanel.h"

#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringMotion.h"
#include "game/dress/GameUIDressIconSpriteButton.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressAssetManager;
using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

void ResetPanelPlace(Panel& panel, float originPosY) {
  const Vec3 place = panel.Trans().LocalPosition();
  panel.Trans().SetLocalPosition({place.x, originPosY, place.z});
  panel.SetClipOffset({0, 0});
}

float GameDressIconPanel::ScrollInDistance(float cellHeight, int perLine, int itemCount) {
  // Rounds up to whole rows: 7 items at 3 per line make 3 rows, so a cell height of 100 gives 100
  // * 9 = 900. A line length of 0 gives no distance instead of a division by zero.
  const int rows = perLine == 0 ? 0 : (itemCount + perLine - 1) / perLine;
  return cellHeight * static_cast<float>(rows * rows);
}

void GameDressIconPanel::Init(const Ref<Panel>& panel, const Ref<Transition>& transition) {
  mPanel = panel;
  mTransition = transition;
  if (mPanel) mOriginPosY = mPanel->Trans().LocalPosition().y;
  if (!mTransition) return;
  // The routines capture the panel reference and not this object, so they do not depend on its
  // lifetime.
  const Ref<Panel> springing = mPanel;
  mTransition->appearCoroutneFunc = [springing](float, std::function<void()> end) {
    return Spring(springing, true, std::move(end));
  };
  mTransition->disappearCoroutneFunc = [springing](float, std::function<void()> end) {
    return Spring(springing, false, std::move(end));
  };
}

bool GameDressIconPanel::IsShowed() const { return mTransition && mTransition->IsShowed(); }
bool GameDressIconPanel::IsHided() const { return !mTransition || mTransition->IsHided(); }

Ref<Grid> GameDressIconPanel::PanelGrid() const { return mPanel ? mPanel->GetComponentInChildren<Grid>() : nullptr; }

GameDressIconPanel::Packs GameDressIconPanel::RemoveIcons() const {
  Packs packs;
  const auto grid = PanelGrid();
  if (!grid) return packs;
  for (const auto& icon : grid->GetComponentsInChildren<GameUIDressIconSpriteButton>(Among::All)) {
    // The pack is noted before SetItemData(nullptr), since the icon no longer leads to its item
    // afterwards. The set keeps each pack once, however many icons shared it.
    if (Item* item = icon->ItemData(); item && item->linkedIconPackBundleData) {
      packs.insert(item->linkedIconPackBundleData);
    }
    icon->SetItemData(nullptr);
    icon->Object().SetActive(false);
    Destroy(Ref<SceneObject>(&icon->Object()));
  }
  return packs;
}

Ref<GameUIDressIconSpriteButton> GameDressIconPanel::AddIcon(const std::shared_ptr<Template>& iconTemplate, Item* item,
                                                             bool spriteSizesCollider) const {
  const auto grid = PanelGrid();
  if (!grid || !iconTemplate) return nullptr;
  const auto object = ZuliGlobalDefs::AddChild(&grid->Object(), iconTemplate);
  auto icon = object ? object->GetComponent<GameUIDressIconSpriteButton>() : nullptr;
  if (!icon) {
    Destroy(object);
    return nullptr;
  }
  if (item) {
    icon->SetItemData(item);
    object->SetName("_" + item->Name());
  } else {
    object->SetName(kClearIconName);
  }
  if (const auto sound = object->GetComponent<ClickSound>()) sound->SetEnabled(ZuliGlobalDefs::Settings_MusicIsOn());
  // The widget's own sprite, or else its icon, gives the box that takes the touches.
  if (!spriteSizesCollider) return icon;
  if (const auto own = object->GetComponent<Sprite>()) {
    own->SetSizesCollider(true);
  } else if (const auto sprite = icon->Target()) {
    sprite->SetSizesCollider(true);
  }
  return icon;
}

void GameDressIconPanel::Arrange(int itemCount, bool scrollIn) const {
  if (!mPanel) return;
  if (const auto grid = PanelGrid()) {
    grid->sortByName = true;
    grid->RepositionLater();
    ResetPanelPlace(*mPanel, mOriginPosY);
    if (!scrollIn) return;
    const float distance = ScrollInDistance(grid->cellHeight, grid->maxPerLine, itemCount);
    // The panel goes up and its clip offset down by the same distance, so the window stays in
    // place while the icons start above it. With a distance of 900 the offset becomes -900.
    mPanel->Trans().SetLocalPosition(mPanel->Trans().LocalPosition() + Vec3{0, distance, 0});
    mPanel->SetClipOffset(mPanel->ClipOffset() - Vec2{0, distance});
  }
}

void GameDressIconPanel::ReleaseUnusedAtlases(const Packs& packs) {
  for (auto* pack : packs) pack->CleanAllUnusedDatas();
  ZuliDressAssetManager::SharedManager().CleanAllUnusedUiAtlasDatas();
}

// The panel is taken by value because the coroutine outlives the call that starts it and needs its
// own reference across frames.
Routine GameDressIconPanel::Spring(Ref<Panel> panel, bool appear, std::function<void()> end) {
  if (!panel) co_return;
  const auto scroll = panel->GetComponent<ScrollView>();
  // Scrolling is off while the spring runs, so that a drag cannot move the panel against it; it
  // comes back after the end callback.
  if (scroll) scroll->SetEnabled(false);
  const float clipHeight = panel->ClipSize().y;
  // Appearing moves by the clip offset: a panel lifted by 900 has -900 there and returns to its
  // place. Disappearing also subtracts the window height, so a resting panel with a window of 400
  // moves down 400.
  const float offset = panel->ClipOffset().y - (appear ? 0 : clipHeight);
  const Vec3 target = panel->Trans().LocalPosition() + Vec3{0, offset, 0};
  const Ref<SpringMotion> motion = SpringMotion::Begin(*panel, target, kSpringStrength);
  while (motion && !motion->IsFinished()) co_await EndOfFrame();
  if (end) end();
  if (scroll) scroll->SetEnabled(true);
}

}  // namespace glimmora
