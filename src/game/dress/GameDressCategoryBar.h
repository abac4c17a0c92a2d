#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/dress/GameUIDressCategoryFrameSpriteButton.h"

namespace glimmora {

class Atlas;
class Grid;
class Panel;
class Template;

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
  // Replaces the buttons with one for each category, whose clicks and presses go to the scene, and selects the one
  // of `current`, which becomes its button's category.
  template <class Scene, class Clicked, class Pressed>
  void ShowCategories(const std::vector<UICategory*>& categories, const std::shared_ptr<Template>& buttonTemplate,
                      const std::shared_ptr<Atlas>& atlas, UICategory*& current, Scene* scene, Clicked clicked,
                      Pressed pressed) {
    RemoveButtons();
    for (UICategory* category : categories) {
      const auto button = AddButton(buttonTemplate, atlas, category);
      if (!button) continue;
      button->onWidgetClicked.Add(scene, clicked);
      button->onWidgetPressed.Add(scene, pressed);
      if (category == current) current = SwitchUICategoryButton(button);
    }
    Arrange();
  }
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
