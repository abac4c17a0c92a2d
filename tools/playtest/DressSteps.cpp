/*
 * Registers playtest steps that check what the heroine wears, how her face, skin and hair look,
 * and how the dress-up view is turned and scaled. The look and the view each follow one pattern: a
 * function captures the present state, a "remember" step stores it in a static, and an "expect"
 * step captures again and compares. The other steps ask the dressing engine directly. No step here
 * changes the scene or runs frames; a mismatch is thrown as StepFailure.
 */
#include "playtest/DressSteps.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/core/Text.h"
#include "engine/render/Material.h"
#include "engine/render/MorphChannels.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/shell/GameMainController.h"
#include "playtest/Playtest.h"

namespace glimmora {
namespace {

using ZuliCommon::DressOrganization::ZuliDressController;
using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

// The largest difference that still counts as equal, for channel weights, colour parts and the
// scale of the whole view.
constexpr float kLookTolerance = 0.0001f;
// In degrees: a turn must exceed this to count as turned, and stay below it for the view to count
// as whole.
constexpr float kNoticeableDegrees = 5;
// Added to the remembered scale for a zoom, but multiplied by that scale for a pan.
constexpr float kNoticeableShare = 0.01f;
constexpr std::string_view kHairTint = "_Graycolor";
constexpr std::string_view kGarmentTint = "_Discolor";

ZuliDressController& Dresser() {
  const auto dresser = ZuliDressController::SharedController();
  if (!dresser) throw StepFailure("there is no dressing engine");
  return *dresser;
}

// What the sliders of the character room change: the face's shapes (channels 0 to 10), the eyelashes' and the
// pupils' size (channel 0), the skin's colour and the hair's tint. Her clips move other channels.
using Look = std::map<std::string, std::vector<float>>;

constexpr int kFaceShapes = 11;

// Captures a list of numbers for each worn mesh, its length set by the category. A face with morph
// channels and a material gives 11 weights and then 4 colour parts, 15 in all; a body or hair
// gives 4 colour parts, an eyelash or pupil 1 weight.
Look HeroineLook() {
  ZuliDressController& dresser = Dresser();
  Look look;
  for (const auto& [name, renderer] : dresser.DressedSytleItemLinkedRenderers()) {
    const auto* item = dresser.CurrStyleItemData(name);
    if (!item || !renderer) continue;
    const std::string category = Lowercase(item->StyleItemInfo().category);
    const int shapes = category == "face" ? kFaceShapes : category == "eyelash" || category == "pupil" ? 1 : 0;
    std::vector<float> values;
    if (const auto morphs = renderer->Object().GetComponent<MorphChannels>()) {
      for (int channel = 0; channel < shapes; ++channel) values.push_back(morphs->Weight(channel));
    }
    const auto& material = renderer->OwnMaterial();
    const bool skin = category == "face" || category == "body";
    if (material && (skin || category == "hair")) {
      // Skin carries its colour as the material's main colour, hair in its tint property, so each
      // is read from its own place.
      const Vec4 color = skin ? material->MainColor().AsVec4() : material->GetVector(kHairTint);
      values.insert(values.end(), {color.x, color.y, color.z, color.w});
    }
    // Garments give no values and are left out, so a change of clothes does not count as a change
    // of look.
    if (!values.empty()) look[name] = std::move(values);
  }
  // An empty look would equal another empty one and let a comparison pass without checking
  // anything.
  if (look.empty()) throw StepFailure("she wears no face, body or hair");
  return look;
}

// The first mesh whose look differs, or none.
std::optional<std::string> LookDifference(const Look& first, const Look& second) {
  for (const auto& [name, values] : first) {
    const auto other = second.find(name);
    // Differing lengths are caught here, before the loop below indexes both lists by the same
    // position.
    if (other == second.end() || other->second.size() != values.size()) return name;
    for (size_t i = 0; i < values.size(); ++i) {
      // The index says what changed: for a face with all its channels, 0 to 10 are shapes and 11
      // to 14 colour parts, so "at 12" is the green part.
      if (std::abs(values[i] - other->second[i]) > kLookTolerance) return fmt::format("{} at {}", name, i);
    }
  }
  // The first loop cannot see meshes that only the second look has, so they are sought here.
  for (const auto& [name, values] : second) {
    if (!first.contains(name)) return name;
  }
  return std::nullopt;
}

// Empty until "remember look" runs. HeroineLook never returns an empty look, so a plain "expect
// look" before that fails.
Look& RememberedLook() {
  static Look look;
  return look;
}

// "expect worn NAME", "expect worn not NAME"
void StepExpectWorn(Playtest& /*test*/, const Step& step) {
  // The word count picks the form: three words ask for the piece to be worn, and any other count
  // must be four with "not" in third place.
  const bool wanted = step.words.size() == 3;
  step.ExpectWords(wanted ? 3 : 4);
  if (!wanted && step.Word(2) != "not") throw StepFailure("write \"expect worn NAME\" or \"expect worn not NAME\"");
  const std::string& name = step.Word(wanted ? 2 : 3);
  if (Dresser().StyleItemIsDressed(name) != wanted) {
    throw StepFailure(fmt::format("{} is {}worn", name, wanted ? "not " : ""));
  }
}

// The worn garment shows a colour from its palette.
void StepExpectDyed(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  const std::string& name = step.Word(2);
  const auto& renderers = Dresser().DressedSytleItemLinkedRenderers();
  const auto found = renderers.find(name);
  if (found == renderers.end() || !found->second || !found->second->OwnMaterial()) {
    throw StepFailure(fmt::format("{} is not worn", name));
  }
  const auto& material = *found->second->OwnMaterial();
  for (const std::string_view property : {kGarmentTint, kHairTint}) {
    // Either tint property will do, but its alpha must be exactly 1; a colour with any other alpha
    // counts as undyed.
    if (material.HasProperty(property) && material.GetColor(property).a == 1) return;
  }
  throw StepFailure(fmt::format("{} keeps its own colour", name));
}

// The suit effect runs.
void StepExpectSparkles(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(2);
  // A negative id stands for no running effect; zero is a valid one.
  if (Dresser().CharacterSuitEffectId() < 0) throw StepFailure("no suit sparkles");
}

void StepRememberLook(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(2);
  RememberedLook() = HeroineLook();
}

// "expect look" as remembered, "expect look changed" since then.
void StepExpectLook(Playtest& /*test*/, const Step& step) {
  const bool changed = step.words.size() == 3;
  step.ExpectWords(changed ? 3 : 2);
  if (changed && step.Word(2) != "changed") throw StepFailure("write \"expect look\" or \"expect look changed\"");
  // One comparison serves both forms: "changed" needs a difference, the plain form needs none and
  // names the first one found.
  const auto difference = LookDifference(HeroineLook(), RememberedLook());
  if (changed && !difference) throw StepFailure("her look is as it was");
  if (!changed && difference) throw StepFailure(fmt::format("her look is not as it was: {}", *difference));
}

// The dress-up view: the scene root that the close-ups and gestures move and scale, and the heroine they turn.
struct View {
  Vec3 place;
  float scale = 1;
  float yaw = 0;
};

// Place and scale come from the scene root, the turn from the heroine, so all three need the
// game's controller. Only the x scale is read.
View CurrentView() {
  const auto controller = GameMainController::SharedController();
  const auto root = controller ? controller->SceneContentRootTrans() : nullptr;
  const auto heroine = controller ? controller->SceneCharacterTrans() : nullptr;
  if (!root || !heroine) throw StepFailure("there is no scene to look at");
  return {root->Position(), root->LocalScale().x, ZuliGlobalDefs::WrapAngle(heroine->LocalEuler().y)};
}

// Until "remember view" runs this holds the defaults, scale 1 and no turn.
View& RememberedView() {
  static View view;
  return view;
}

void StepRememberView(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(2);
  RememberedView() = CurrentView();
}

// "expect view turned", "zoomed" or "panned" since it was remembered; "expect view whole": back at the whole figure.
void StepExpectView(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  const View now = CurrentView();
  const View& before = RememberedView();
  const std::string& how = step.Word(2);
  bool holds = false;
  if (how == "turned") {
    // The difference is wrapped again because the yaws may lie on either side of the half turn:
    // from 178 to -178 is a turn of 4 degrees, not 356, and so too small to count.
    holds = std::abs(ZuliGlobalDefs::WrapAngle(now.yaw - before.yaw)) > kNoticeableDegrees;
  } else if (how == "zoomed") {
    // Only zooming in counts: from scale 1 the view must grow past 1.01.
    holds = now.scale > before.scale + kNoticeableShare;
  } else if (how == "panned") {
    // Only height counts, and the threshold grows with the remembered scale: at scale 2 the root
    // must move more than 0.02.
    holds = std::abs(now.place.y - before.place.y) > kNoticeableShare * before.scale;
  } else if (how == "whole") {
    // Judged by fixed values, not by the remembered view, so it needs no "remember view" first.
    holds = std::abs(now.scale - 1) < kLookTolerance && std::abs(now.yaw) < kNoticeableDegrees;
  } else {
    throw StepFailure(fmt::format("\"{}\" is no way of the view", how));
  }
  if (!holds) {
    throw StepFailure(
        fmt::format("the view is not {}: scale {}, her turn {}, height {}", how, now.scale, now.yaw, now.place.y));
  }
}

}  // namespace

// "changed" and "not" are no part of the registered names; the steps read them as arguments.
void AddDressSteps() {
  Playtest::AddStep("expect worn", StepExpectWorn);
  Playtest::AddStep("expect dyed", StepExpectDyed);
  Playtest::AddStep("expect sparkles", StepExpectSparkles);
  Playtest::AddStep("remember look", StepRememberLook);
  Playtest::AddStep("expect look", StepExpectLook);
  Playtest::AddStep("remember view", StepRememberView);
  Playtest::AddStep("expect view", StepExpectView);
}

}  // namespace glimmora
