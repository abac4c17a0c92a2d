#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace glimmora {

class Atlas;
class Grid;
class Panel;
class Template;
class GameUIDressCategoryFrameSpriteButton;

namespace ZuliCommon::DressOrganization {
class ZuliUIDressCategoryData;
}  // namespace ZuliCommon::DressOrganization

// The bar of category buttons of a wardrobe scene, with the one selected button whose category is the current one.
class GameDressCategoryBar {
 public:
  using UICategory = ZuliCommon::DressOrganization::ZuliUIDressCategoryData;
  using Button = GameUIDressCategoryFrameSpriteButton;

  // Keeps the panel's place.
  void Init(const Ref<Panel>& panel);
  const Ref<Panel>& UiPanel() const { return mPanel; }

  // Destroys every button, and forgets the selection.
  void RemoveButtons();
  // A button for the category under the grid, showing the atlas; null when the template makes none.
  Ref<Button> AddButton(const std::shared_ptr<Template>& buttonTemplate, const std::shared_ptr<Atlas>& atlas,
                        UICategory* category) const;
  // Puts the panel back at its place and lays the buttons out at once.
  void Arrange() const;
  std::vector<Ref<Button>> Buttons() const;

  // Deselects the selected button and selects the given one, which may be none. Answers the new current category.
  UICategory* SwitchUICategoryButton(const Ref<Button>& button);
  const Ref<Button>& SelectedButton() const { return mCurrSelectedCategoryButton; }

 private:
  Ref<Grid> PanelGrid() const;

  Ref<Panel> mPanel;
  float mOriginPosY = 0;
  Ref<Button> mCurrSelectedCategoryButton;
};

}  // namespace glimmora
