/*
 * Turns one slider's position into a change on the heroine's worn meshes: shape channel weights
 * for index 0 to 5, a colour read from the slider's own palette picture for 6 and 7. OnStart
 * gathers the meshes, palette and tagged sprites once, and ValueChange works from those stored
 * references. Targets are checked before use, so a missing mesh, channel set or sprite leaves just
 * that part unchanged.
 */
#include "game/dress/GameChangeFace.h"

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "engine/assets/Fields.h"
#include "engine/core/Text.h"
#include "engine/render/Material.h"
#include "engine/render/MorphChannels.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/dress/GamePaletteSampling.h"
#include "game/shell/GameData.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressController;

namespace {

constexpr float kFullPercent = 100;
constexpr char kHairTintProperty[] = "_Graycolor";
constexpr char kFaceColorTag[] = "FaceSliderColor";
constexpr char kHairColorTag[] = "HairSliderColor";

// The first two values of index; 2 to 5 fall to the default case of ValueChange as shape pairs.
enum Slot { kFaceWidth, kEyeSize };

Color KeptAlpha(Color picked, Color kept) { return picked.WithAlpha(kept.a); }

}  // namespace

// At 0.25 the result is {50, 0} and at 0.75 it is {0, 50}. Exactly 0.5 takes the first branch and
// gives {0, 0}, so the halves meet without a jump.
std::pair<float, float> GameChangeFace::PairPercents(float value) {
  if (value <= 0.5f) return {kFullPercent - 2 * kFullPercent * value, 0};
  return {0, 2 * kFullPercent * value - kFullPercent};
}

void GameChangeFace::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("index", index);
}

// Sorts the worn items by lowercased category, so the case of the catalogue's names doesn't
// matter. If two items share a category, the later one in the map wins. The colours are stored for
// their alpha, which KeptAlpha puts back under each picked colour; white stands in when a mesh has
// no material.
void GameChangeFace::FindWornMeshes() {
  if (!mDressController) return;
  for (const auto& [name, renderer] : mDressController->DressedSytleItemLinkedRenderers()) {
    const auto* item = mDressController->CurrStyleItemData(name);
    if (!item || !renderer) continue;
    const std::string category = Lowercase(item->StyleItemInfo().category);
    const auto& material = renderer->OwnMaterial();
    const Color color = material ? material->MainColor() : kWhite;
    if (category == "hair") {
      mHairSkinRenderer = renderer;
      mHairColor = color;
    } else if (category == "face") {
      mFaceSkinRenderer = renderer;
      mFaceColor = color;
      mFaceMorph = renderer->GetComponent<MorphChannels>();
    } else if (category == "body") {
      mBodySkinRenderer = renderer;
      mBodyColor = color;
    } else if (category == "eyelash") {
      mEyelashMorph = renderer->GetComponent<MorphChannels>();
    } else if (category == "pupil") {
      mEyecolorMorph = renderer->GetComponent<MorphChannels>();
    }
  }
}

void GameChangeFace::OnStart() {
  mDressController = ZuliDressController::SharedController();
  FindWornMeshes();
  if (const auto slider = GetComponent<Slider>()) slider->onChange.Add(this, &GameChangeFace::ValueChange);
  if (const auto sprite = GetComponent<Sprite>()) {
    if (sprite->SpriteAtlas()) mTexture = sprite->SpriteAtlas()->Sheet();
    if (const auto* picture = sprite->Picture()) mUiSpriteData = *picture;
  }
  mData = &GameData::SharedData();
  const auto spriteTagged = [](const char* tag) {
    const auto object = FindWithTag(tag);
    return object ? object->GetComponent<Sprite>() : nullptr;
  };
  mFaceSliderSprite = spriteTagged(kFaceColorTag);
  mHairSliderSprite = spriteTagged(kHairColorTag);
}

std::optional<Color> GameChangeFace::PickedColor(float value) const {
  // An atlas sheet without texels in memory, or a picture without width, has nothing to sample, so
  // the caller gets no colour.
  if (!mTexture || mUiSpriteData.width <= 0 || mTexture->Pixels().texels.empty()) return std::nullopt;
  const GamePaletteTexel texel = PaletteTexelRightward(mUiSpriteData, mTexture->Height(), value);
  return mTexture->GetPixel(texel.column, texel.row);
}

// Both channels are written each time, so crossing the middle clears the opposite shape: going
// from 0.4 to 0.6 changes the pair from 20 and 0 to 0 and 20.
void GameChangeFace::SetPair(int first, int second, float value) const {
  if (!mFaceMorph) return;
  const auto [one, other] = PairPercents(value);
  mFaceMorph->SetPercent(first, one);
  mFaceMorph->SetPercent(second, other);
}

void GameChangeFace::ValueChange() {
  const auto slider = GetComponent<Slider>();
  if (!slider) return;
  const float value = slider->Value();
  LogInfo("{}", value);
  if (!mData) mData = &GameData::SharedData();
  if (index >= 0 && index < GameData::kSliderCount) mData->mUisliderValue[static_cast<size_t>(index)] = value;
  switch (index) {
    case kFaceWidth:
      SetPair(0, 1, value);
      break;
    case kEyeSize:
      for (const auto& morph : {mFaceMorph, mEyelashMorph, mEyecolorMorph}) {
        // Eye size is channel 2 on the face but channel 0 on the lashes and pupils, and all get
        // the same weight so that they grow together; 0.3 gives 30.
        if (morph) morph->SetPercent(morph == mFaceMorph ? 2 : 0, kFullPercent * value);
      }
      break;
    case kHairColorIndex: {
      // Without a palette to read the slider changes nothing.
      const auto found = PickedColor(value);
      if (!found) break;
      const Color picked = *found;
      if (mHairSkinRenderer && mHairSkinRenderer->OwnMaterial()) {
        // Hair is tinted through its own property, while skin below goes through the main colour.
        mHairSkinRenderer->OwnMaterial()->SetColor(kHairTintProperty, KeptAlpha(picked, mHairColor));
      }
      if (mHairSliderSprite) mHairSliderSprite->SetTint(picked.WithAlpha(mHairSliderSprite->Alpha()));
      break;
    }
    case kSkinColorIndex: {
      const auto found = PickedColor(value);
      if (!found) break;
      const Color picked = *found;
      // Face and body take the same picked colour, but each keeps the alpha its own material had
      // at the start.
      if (mFaceSkinRenderer && mFaceSkinRenderer->OwnMaterial()) {
        mFaceSkinRenderer->OwnMaterial()->SetMainColor(KeptAlpha(picked, mFaceColor));
      }
      if (mBodySkinRenderer && mBodySkinRenderer->OwnMaterial()) {
        mBodySkinRenderer->OwnMaterial()->SetMainColor(KeptAlpha(picked, mBodyColor));
      }
      if (mFaceSliderSprite) mFaceSliderSprite->SetTint(picked.WithAlpha(mFaceSliderSprite->Alpha()));
      break;
    }
    default:
      // Maps index 2 to channels 3 and 4, and index 5 to 9 and 10, clear of channels 0 to 2 used
      // by the cases above.
      if (index >= 2 && index <= 5) SetPair(2 * index - 1, 2 * index, value);
      break;
  }
}

}  // namespace glimmora
