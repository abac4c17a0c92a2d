/*
 * Fills a panel's grid with category buttons and keeps track of the one that is selected. Init
 * must come first, because it stores the panel that the other methods look the grid up from and
 * the height that Arrange restores. Without a panel or grid the methods do nothing or answer null.
 */
#include "game/dress/GameDressCategoryBar.h"

#include "ZuliCommon/DressOrganization/ZuliDressCatalogue.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "game/dress/GameDressIconPanel.h"
#include "game/dress/GameUIDressCategoryFrameSpriteButton.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

void GameDressCategoryBar::Init(const Ref<Panel>& panel) {
  mPanel = panel;
  if (mPanel) mOriginPosY = mPanel->Trans().LocalPosition().y;
}

Ref<Grid> GameDressCategoryBar::PanelGrid() const { return mPanel ? mPanel->GetComponentInChildren<Grid>() : nullptr; }

std::vector<Ref<GameDressCategoryBar::Button>> GameDressCategoryBar::Buttons() const {
  const auto grid = PanelGrid();
  return grid ? grid->GetComponentsInChildren<Button>(Among::All) : std::vector<Ref<Button>>{};
}

// Buttons() answers a separate vector, so destroying objects does not disturb the loop. Forgetting
// the selection matters too: the next SwitchUICategoryButton would otherwise deselect a destroyed
// button.
void GameDressCategoryBar::RemoveButtons() {
  for (const auto& button : Buttons()) {
    button->Object().SetActive(false);
    Destroy(Ref<SceneObject>(&button->Object()));
  }
  mCurrSelectedCategoryButton = nullptr;
}

Ref<GameDressCategoryBar::Button> GameDressCategoryBar::AddButton(const std::shared_ptr<Template>& buttonTemplate,
                                                                  const std::shared_ptr<Atlas>& atlas,
                                                                  UICategory* category) const {
  const auto grid = PanelGrid();
  if (!grid || !buttonTemplate || !category) return nullptr;
  const auto object = ZuliGlobalDefs::AddChild(&grid->Object(), buttonTemplate);
  auto button = object ? object->GetComponent<Button>() : nullptr;
  // An object made from a template that lacks the button component is destroyed again, so that it
  // takes no cell in the grid.
  if (!button) {
    Destroy(object);
    return nullptr;
  }
  object->SetName("Category_" + category->Name);
  if (atlas) button->SetItemUiAtlas(atlas);
  button->SetItemData(category);
  if (const auto sound = object->GetComponent<ClickSound>()) sound->SetEnabled(ZuliGlobalDefs::Settings_MusicIsOn());
  return button;
}

void GameDressCategoryBar::Arrange() const {
  if (!mPanel) return;
  // Only the height and the clip offset are reset; the panel keeps its current x and z.
  ResetPanelPlace(*mPanel, mOriginPosY);
  if (const auto grid = PanelGrid()) grid->Reposition();
}

// Deselecting comes before selecting, so passing the button that is already selected leaves it
// selected. A null button leaves nothing selected and answers null.
GameDressCategoryBar::UICategory* GameDressCategoryBar::SwitchUICategoryButton(const Ref<Button>& button) {
  if (mCurrSelectedCategoryButton) mCurrSelectedCategoryButton->SetSelected(false);
  mCurrSelectedCategoryButton = button;
  if (!button) return nullptr;
  button->SetSelected(true);
  return button->ItemData();
}

}  // namespace glimmora
