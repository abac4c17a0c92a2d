#include "playtest/PhotoSteps.h"

#include <cmath>
#include <optional>
#include <set>

#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/DressOrganization/ZuliDressBundleRefData.h"
#include "ZuliCommon/GlobalCommon/ZuliTextureRefData.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureWidget.h"
#include "game/shell/GameMainController.h"
#include "game/show/GamePhotoSceneBgController.h"
#include "playtest/Playtest.h"

namespace glimmora {
namespace {

using ZuliCommon::DressOrganization::ZuliDressAssetManager;

constexpr float kDegreesClose = 0.5f;

// The wardrobe's backdrops that someone uses, and the album pictures that a slot shows.
int BackdropsInUse() {
  int count = 0;
  for (const auto& [name, reference] : ZuliDressAssetManager::SharedManager().BackgroundBundleDatas()) {
    count += reference && reference->HasUsingDatas() ? 1 : 0;
  }
  std::set<const Texture*> pictures;
  for (const auto& controller : FindComponents<GamePhotoSceneBgController>()) {
    for (const auto* slot : controller->ImageBackgrounds()) {
      if (!slot || !dynamic_cast<const ZuliTextureRefData*>(slot->LinkedAssetDataNode().Get())) continue;
      if (slot->BackgroundIsUpdated()) pictures.insert(slot->UiBackground()->MainTexture().get());
    }
  }
  return count + static_cast<int>(pictures.size());
}

void StepExpectBackdrops(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  const int wanted = step.Integer(2);
  const int shown = BackdropsInUse();
  if (shown != wanted) throw StepFailure(fmt::format("{} backdrops are in use, not {}", shown, wanted));
}

struct HeroinePose {
  Vec3 position;
  Vec3 scale;
  Quat turn;
};

std::optional<HeroinePose>& Noted() {
  static std::optional<HeroinePose> noted;
  return noted;
}

HeroinePose Heroine() {
  const auto controller = GameMainController::SharedController();
  const auto root = controller ? controller->SceneCharacterRootTrans() : nullptr;
  const auto heroine = controller ? controller->SceneCharacterTrans() : nullptr;
  if (!root || !heroine) throw StepFailure("the game has no heroine");
  return {root->LocalPosition(), root->LocalScale(), heroine->LocalRotation()};
}

void ExpectTurned(const Step& step) {
  step.ExpectWords(4);
  const float wanted = step.Number(3);
  const float yaw = Heroine().turn == kNoRotation ? 0.f : ToEuler(Heroine().turn).y;
  const float apart = std::remainder(yaw - wanted, 360.f);
  if (std::abs(apart) > kDegreesClose) throw StepFailure(fmt::format("she is turned by {}, not {}", yaw, wanted));
}

void StepNoteHeroine(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(2);
  Noted() = Heroine();
}

void ExpectNoted(const Step& step) {
  step.ExpectWords(3);
  if (!Noted()) throw StepFailure("no \"note heroine\" came before");
  const HeroinePose now = Heroine();
  const HeroinePose& then = *Noted();
  if (now.position != then.position || now.scale != then.scale || now.turn != then.turn) {
    throw StepFailure(fmt::format("she stands at {} {} {}, size {}, where she stood at {} {} {}, size {}",
                                  now.position.x, now.position.y, now.position.z, now.scale.x, then.position.x,
                                  then.position.y, then.position.z, then.scale.x));
  }
}

void StepExpectHeroine(Playtest& /*test*/, const Step& step) {
  if (step.words.size() > 2 && step.Word(2) == "turned") return ExpectTurned(step);
  if (step.words.size() > 2 && step.Word(2) == "noted") return ExpectNoted(step);
  throw StepFailure("\"expect heroine\" goes on with \"turned DEGREES\" or \"noted\"");
}

}  // namespace

void AddPhotoSteps() {
  Playtest::AddStep("expect backdrops", StepExpectBackdrops);
  Playtest::AddStep("note heroine", StepNoteHeroine);
  Playtest::AddStep("expect heroine", StepExpectHeroine);
}

}  // namespace glimmora
