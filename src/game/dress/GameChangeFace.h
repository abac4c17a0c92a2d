#pragma once

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/ui/Atlas.h"

namespace glimmora {

class GameData;
class Material;
class MorphChannels;
class SkinnedMeshRenderer;
class Slider;
class Sprite;
class Texture;

namespace ZuliCommon::DressOrganization {
class ZuliDressController;
}  // namespace ZuliCommon::DressOrganization

// One slider of the character room: it applies its value to the heroine's face shape, eyes, hair colour or skin
// colour, and keeps it in the game data for the rest of the run.
class GameChangeFace final : public Component {
 public:
  static constexpr int kHairColorIndex = 6;
  static constexpr int kSkinColorIndex = 7;

  // The channel weights of a pair of opposite shapes: the middle leaves both at 0, each end drives one to 100.
  static std::pair<float, float> PairPercents(float value);

  void ValueChange();
  void Describe(Fields& fields) override;

  // Which value the slider drives, 0 to 7.
  int index = 0;

 protected:
  void OnStart() override;

 private:
  void FindWornMeshes();
  // None without a readable palette.
  std::optional<Color> PickedColor(float value) const;
  void SetPair(int first, int second, float value) const;
  void ShowColor(const std::string& tag, Color color) const;

  Ref<MorphChannels> mFaceMorph;
  Ref<MorphChannels> mEyelashMorph;
  Ref<MorphChannels> mEyecolorMorph;
  Ref<SkinnedMeshRenderer> mHairSkinRenderer;
  Color mHairColor = kWhite;
  Ref<SkinnedMeshRenderer> mFaceSkinRenderer;
  Color mFaceColor = kWhite;
  Ref<SkinnedMeshRenderer> mBodySkinRenderer;
  Color mBodyColor = kWhite;
  std::shared_ptr<Texture> mTexture;
  AtlasSprite mUiSpriteData;
  Ref<ZuliCommon::DressOrganization::ZuliDressController> mDressController;
  GameData* mData = nullptr;
  Ref<Sprite> mFaceSliderSprite;
  Ref<Sprite> mHairSliderSprite;
};

}  // namespace glimmora
