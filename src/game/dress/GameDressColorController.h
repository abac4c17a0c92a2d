#pragma once

#include <map>

#include "engine/core/SceneObject.h"
#include "engine/ui/Atlas.h"

namespace glimmora {

class Slider;
class SkinnedMeshRenderer;
class UIRootDressContainer;

namespace ZuliCommon::DressOrganization {
class ZuliDressIconCategoryItemData;
}  // namespace ZuliCommon::DressOrganization

namespace ZuliCommon::GlobalCommon {
class ZuliUITransitionPlayer;
}  // namespace ZuliCommon::GlobalCommon

// The dress-up scene's colour slider: its thumb picks a colour from the palette that is its track and dyes the
// chosen worn garment; at the very start of the track the garment gets its own colour back. It remembers each item's
// value and own colour for one visit of the scene.
class GameDressColorController final : public Tracked {
 public:
  using Item = ZuliCommon::DressOrganization::ZuliDressIconCategoryItemData;

  // Values up to this give the garment its own colour.
  static constexpr float kDefaultColorValue = 0.01f;

  // The run's one slider controller.
  static GameDressColorController& SharedController();

  // Starts a visit with the UI's slider.
  void Init(const UIRootDressContainer& container);

  Item* ItemData() const { return mItemData; }
  void SetItemData(Item* item);
  // Shows the item's value on the slider and takes its palette; false when it cannot.
  bool UpdateDressColorSlider();
  // The item starts at the value 0 when it is next prepared.
  void ResetStyleItemColor(const std::string& pItemName);
  void ShowColorSlider(bool pShow);

  bool IsSlideringBlock() const { return mIsSlideringBlock; }

  void ChangeCurrentItemColor(Color pColor);
  static bool IsDefaultSliderColor(float pValue) { return pValue <= kDefaultColorValue; }
  bool IsDefaultThumbShown() const { return mCurDefaultSliderBlock; }

 private:
  void SliderDragFinished() { mIsSlideringBlock = false; }
  void ValueChange();
  void UpdateSkinnedMeshRenderer();
  void UpdateSliderBlock(bool pShowDefault);
  void OnColorSliderPanelAppeared(ZuliCommon::GlobalCommon::ZuliUITransitionPlayer& /*pPanel*/) {}
  void OnColorSliderPanelDisappeared(ZuliCommon::GlobalCommon::ZuliUITransitionPlayer& /*pPanel*/) {}
  Ref<Slider> SliderWidget() const;
  bool PanelIsShowing() const;

  bool mColorSliderInitFinished = false;
  Ref<SceneObject> mColorSlider;
  std::shared_ptr<Texture> mTexture;
  AtlasSprite mUISpriteData;
  Ref<Transform> mSliderBlock;
  Ref<Transform> mDefalutSliderBlock;
  bool mCurDefaultSliderBlock = false;
  Ref<SkinnedMeshRenderer> mSkinnedMeshRenderer;
  Item* mItemData = nullptr;
  std::map<std::string, Color> mStyleItemDefaultColor;
  std::map<std::string, float> mStyleItemColorSliderValue;
  Ref<ZuliCommon::GlobalCommon::ZuliUITransitionPlayer> mUiColorSliderTransition;
  bool mIsSlideringBlock = false;
};

}  // namespace glimmora
