/*
 * Checks face painting by reading texels, and registers these checks as playtest steps. A layer
 * step goes from the layer's id to the paint kit of the scene that plays, and from there to that
 * layer's pixels. The face step compares what the heroine wears with her unpainted texture, and
 * the texture steps ask or change who holds an item's texture. A step passes by returning and
 * fails by throwing StepFailure. Only the held texture lives on between steps, so "hold texture"
 * must come before "release texture".
 */
#include "playtest/FacePaintSteps.h"

#include <algorithm>

#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/DressOrganization/ZuliDressBundleRefData.h"
#include "ZuliCommon/MakeupSalon/PaintCanvas.h"
#include "ZuliCommon/MakeupSalon/ZuliMakeupMask.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MorphChannels.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/dress/GameUIDressIconSpriteButton.h"
#include "game/facecare/GameMakeUpSceneManager.h"
#include "game/facecare/GameSpaSceneManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "playtest/FaceCareSteps.h"
#include "playtest/Playtest.h"

namespace glimmora {
namespace {

using PaintKit = ZuliCommon::MakeupSalon::ZuliMakeupPaintKit;

// A texel counts as painted from this alpha on, and as clear below the other.
constexpr std::uint8_t kPaintedAlpha = 16;
// Both limits are equal, so each texel is either clear or painted: alpha 15 is clear, 16 is
// painted. Raising only one of them would leave alphas that are neither, or both.
constexpr std::uint8_t kClearAlpha = 16;
// The spa's layers from this id on lie on the face's detail texture.
constexpr int kFirstDetailLayer = 4;

// The id picks the kit only in the spa: layer 3 is looked up in the main kit, layer 4 in the
// detail kit. The make-up table has one kit for whatever id is asked. Null when neither scene
// plays.
PaintKit* KitOfLayer(int layer) {
  if (auto* spa = CurrentSpa()) return layer >= kFirstDetailLayer ? spa->DetailMakeupKit() : spa->MainMakeupKit();
  if (auto* makeUp = CurrentMakeUp()) return makeUp->MakeupKit();
  return nullptr;
}

// Throws when there is no kit, no canvas or no such layer, so a caller that gets past it may use
// CanvasSide for the same layer.
const std::vector<Color32>& LayerTexels(int layer) {
  auto* kit = KitOfLayer(layer);
  if (!kit || !kit->Canvas()) throw StepFailure("no face is being painted");
  for (const auto* sheet : kit->Canvas()->SortedLayers()) {
    if (sheet->LayerId() == layer) return sheet->LayerPixels();
  }
  throw StepFailure(fmt::format("there is no layer {}", layer));
}

// The index counts row by row. The clamp keeps a coordinate of 1 inside: on a width of 256, u = 1
// gives 256, which becomes column 255.
size_t TexelAt(Vec2 uv, int width, int height) {
  const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(width)), 0, width - 1);
  const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(height)), 0, height - 1);
  return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

// The place of a square canvas's texel, from its corner (within 0) or its middle (within 0.5).
Vec2 TexelUv(size_t at, int side, float within) {
  // Undoes TexelAt: with a side of 256, index 515 is row 2, column 3, and its middle lies at
  // 3.5/256, 2.5/256.
  const auto width = static_cast<size_t>(side);
  const size_t row = at / width;
  const size_t column = at % width;
  return Vec2{static_cast<float>(column) + within, static_cast<float>(row) + within} / static_cast<float>(side);
}

// Checks nothing itself, so call LayerTexels first, which throws if the kit or its canvas is
// missing.
int CanvasSide(int layer) { return KitOfLayer(layer)->Canvas()->Width(); }

void StepExpectPimples(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  const bool dried = step.Word(2) == "dried";
  if (!dried && step.Word(2) != "popped") throw StepFailure("pimples are popped or dried");
  const auto& data = GameData::SharedData();
  const int layer = dried ? 1 : 2;
  const auto& texels = LayerTexels(layer);
  const int side = CanvasSide(layer);
  for (size_t i = 0; i < data.mRandPimplePos.size(); ++i) {
    const Vec2 uv{data.mRandPimplePos[i][0], data.mRandPimplePos[i][1]};
    // The flag is tested apart from the texel, since a clear texel alone does not tell that the
    // pimple was popped. Flags and places share one index.
    if (!data.mIsCanEaserPimple[i]) throw StepFailure(fmt::format("pimple {} is not popped", i));
    // Looks at the single texel at the pimple's place, not at the area around it.
    if (texels[TexelAt(uv, side, side)].a >= kClearAlpha) {
      throw StepFailure(fmt::format("pimple {} still shows on layer {}", i, layer));
    }
  }
}

// "expect layer N clear", "expect layer N painted COUNT", "expect layer N painted at U V", "expect layer N inside MASK"
void StepExpectLayer(Playtest& /*test*/, const Step& step) {
  const int layer = step.Integer(2);
  const auto& texels = LayerTexels(layer);
  const int side = CanvasSide(layer);
  const auto painted = [](const Color32& texel) { return texel.a >= kPaintedAlpha; };
  const std::string& what = step.Word(3);
  if (what == "clear") {
    step.ExpectWords(4);
    int left = 0;
    int strongest = 0;
    // The bounds start reversed, so the first texel that still shows sets both; they then grow
    // into the box that the failure reports.
    Vec2 low{1}, high{0};
    for (size_t at = 0; at < texels.size(); ++at) {
      if (texels[at].a < kClearAlpha) continue;
      ++left;
      strongest = std::max<int>(strongest, texels[at].a);
      const Vec2 uv = TexelUv(at, side, 0);
      low = glm::min(low, uv);
      high = glm::max(high, uv);
    }
    if (left > 0) {
      throw StepFailure(
          fmt::format("{} texels of layer {} still show, up to alpha {}, from {:.3f} {:.3f} to {:.3f} {:.3f}", left,
                      layer, strongest, low.x, low.y, high.x, high.y));
    }
  } else if (what == "painted" && step.words.size() == 5) {
    // COUNT is the least number that passes, not an exact one. Five words mean this form; with
    // another number of words the step must be the "painted at U V" form.
    const auto count = std::ranges::count_if(texels, painted);
    if (count < step.Integer(4)) throw StepFailure(fmt::format("layer {} has {} painted texels", layer, count));
  } else if (what == "painted") {
    step.ExpectWords(7);
    const Vec2 uv{step.Number(5), step.Number(6)};
    if (!painted(texels[TexelAt(uv, side, side)])) throw StepFailure("nothing is painted there");
  } else if (what == "inside") {
    step.ExpectWords(5);
    const ZuliMakeupMask mask(Resources().Load<Texture>(step.Word(4)));
    // The mask may have another size than the canvas, so texels are matched by texture
    // coordinates. With a canvas of 512 and a mask of 256, column 3 has its middle at 3.5/512 and
    // falls on mask column 1. Only a mask alpha of 0 is outside, and a layer without painted
    // texels passes.
    for (size_t at = 0; at < texels.size(); ++at) {
      if (!painted(texels[at])) continue;
      const Vec2 uv = TexelUv(at, side, 0.5f);
      if (mask.MaskAlphas()[TexelAt(uv, mask.MaskWidth(), mask.MaskHeight())] == 0) {
        throw StepFailure(
            fmt::format("layer {} is painted outside {} at {:.3f} {:.3f}", layer, step.Word(4), uv.x, uv.y));
      }
    }
  } else {
    throw StepFailure("a layer is clear, painted or inside a mask");
  }
}

// Whether the heroine's face shows make-up at a place: her face texture there differs from her unpainted one.
void StepExpectFace(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(5);
  const bool wanted = step.Word(2) == "painted";
  const auto& unpainted = GameData::SharedData().mMakeupTexture;
  const auto controller = GameMainController::SharedController();
  const auto heroine = controller ? controller->SceneCharacterTrans() : nullptr;
  if (!unpainted || !heroine) throw StepFailure("her face was never made up");
  for (const auto& renderer : heroine->Object().GetComponentsInChildren<SkinnedMeshRenderer>(Among::All)) {
    // The first mesh whose object has morph channels decides the step; the loop returns after
    // judging it.
    if (!renderer->Object().GetComponent<MorphChannels>()) continue;
    const auto& shown = renderer->OwnMaterial()->MainTexture();
    const Vec2 uv{step.Number(3), step.Number(4)};
    const auto at = [&](const Texture& texture) {
      // Each texture is read by its own size, so the two need not match. The index is split again
      // because GetPixel takes column and row: on a width of 512, 1030 is column 6, row 2.
      const size_t texel = TexelAt(uv, texture.Width(), texture.Height());
      return texture.GetPixel(static_cast<int>(texel % static_cast<size_t>(texture.Width())),
                              static_cast<int>(texel / static_cast<size_t>(texture.Width())));
    };
    // Small colour differences, up to 0.02 over the four channels together, do not count as
    // make-up. A face without a texture counts as unpainted.
    const bool differs = shown && glm::length(at(*shown).AsVec4() - at(*unpainted).AsVec4()) > 0.02f;
    if (differs != wanted)
      throw StepFailure(wanted ? "her face shows no make-up there" : "her face still shows make-up");
    return;
  }
  throw StepFailure("she has no face");
}

// "expect texture NAME used" or "unused": whether anything holds the item texture of that name.
void StepExpectTexture(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(4);
  auto& textures = ZuliCommon::DressOrganization::ZuliDressAssetManager::SharedManager().LoadedTextureBundleDatas();
  const auto found = textures.find(step.Word(2));
  // A name that is not in the map, an entry without data and a bundle that nobody uses all count
  // as unused.
  const bool used = found != textures.end() && found->second && found->second->HasUsingDatas();
  if (used != (step.Word(3) == "used")) {
    throw StepFailure(fmt::format("the texture {} is {}", step.Word(2), used ? "used" : "unused"));
  }
}

// One more holder of a shown paint item's texture, as another user of it would be: "hold texture ITEM", then
// "release texture".
struct HeldTexture {
  // Not owned: the pointer comes from the item's data, which must outlive the hold.
  ZuliCommon::DressOrganization::ZuliDressModelPackBundleRefData* bundle = nullptr;
  std::string name;
};
// There is one slot, so release a texture before holding the next.
HeldTexture gHeldTexture;

void StepHoldTexture(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  for (const auto& icon : FindComponents<GameUIDressIconSpriteButton>()) {
    if (icon->Object().Name() != "_" + step.Word(2)) continue;
    const auto* item =
        dynamic_cast<const ZuliCommon::DressOrganization::ZuliDressStyleCategoryItemData*>(icon->ItemData());
    const auto* model = item ? item->linkedModelItemInfo : nullptr;
    // The first icon of that name decides: if it has no model, bundle or texture, the search stops
    // and the step fails.
    if (!model || !item->linkedModelPackBundleData || model->materialInfo.commonPropertyInfo.textures.empty()) break;
    gHeldTexture = {item->linkedModelPackBundleData, model->materialInfo.commonPropertyInfo.textures.front()};
    if (!gHeldTexture.bundle->UseTexture(gHeldTexture.name)) throw StepFailure("its texture is not loaded");
    return;
  }
  throw StepFailure(fmt::format("no paint item {} shows", step.Word(2)));
}

void StepReleaseTexture(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(2);
  if (!gHeldTexture.bundle) throw StepFailure("no texture is held");
  gHeldTexture.bundle->UnuseTexture(gHeldTexture.name);
  // Emptying the slot makes a second release fail instead of giving back a use that was never
  // taken.
  gHeldTexture = {};
}

}  // namespace

// Each name is the first two words of a script line, so the steps read their arguments from
// Word(2) on.
void AddFacePaintSteps() {
  Playtest::AddStep("hold texture", StepHoldTexture);
  Playtest::AddStep("release texture", StepReleaseTexture);
  Playtest::AddStep("expect texture", StepExpectTexture);
  Playtest::AddStep("expect pimples", StepExpectPimples);
  Playtest::AddStep("expect layer", StepExpectLayer);
  Playtest::AddStep("expect face", StepExpectFace);
}

}  // namespace glimmora
