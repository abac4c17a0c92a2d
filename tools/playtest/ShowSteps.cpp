#include "playtest/ShowSteps.h"

#include <array>

#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/NavigationAgent.h"
#include "engine/render/Camera.h"
#include "game/shell/GameMainController.h"
#include "game/show/GameRedCarpetSceneManger.h"
#include "game/show/GameScreenshotCapture.h"
#include "playtest/Playtest.h"

namespace glimmora {
namespace {

// What the red carpet makes and must take with it when it ends.
constexpr std::array kLeftovers = {"photo_flashers", "photo_flashers_onces", "redcarpet_fan_sign", "redcarpet_wall_pen",
                                   "redcarpet_wall_signing"};

// What is wrong with the stage that the next scene finds, or nothing.
std::string StageFault() {
  const auto controller = GameMainController::SharedController();
  if (!controller) return "there is no main controller";
  const auto camera = controller->SceneMainCamera();
  if (!camera) return "the main camera is gone";
  if (camera->Trans().Parent() != controller->SceneRootTrans()) return "the main camera hangs elsewhere";
  if (camera->Trans().ChildCount() > 0) return "something hangs under the main camera";
  const auto heroine = controller->SceneCharacterTrans();
  if (!heroine || !heroine->Object().IsActiveSelf()) return "the heroine is hidden or gone";
  if (!Near(heroine->LocalPosition(), kZero)) return "the heroine stands off her root";
  const auto root = controller->SceneCharacterRootTrans();
  if (!root || root->Object().GetComponent<KinematicBody>() || root->Object().GetComponent<NavigationAgent>()) {
    return "the heroine's root keeps the walk's body or agent";
  }
  const auto mask = controller->MainScreenMask();
  if (!mask || mask->ColliderEnabled() || mask->MaskColor().a > 0) return "the screen mask covers the screen";
  if (controller->ScreenPopupIsShowing()) return "a popup is marked as showing";
  if (!FindComponents<GameScreenshotCapture>().empty()) return "a photo capture is left";
  if (GameRedCarpetSceneManger::SharedRedCarpetSceneController()) return "the red carpet is still registered";
  for (const char* name : kLeftovers) {
    if (FindObject(name)) return fmt::format("\"{}\" is left", name);
  }
  return {};
}

void StepExpectStageClean(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  if (step.Word(2) != "clean") throw StepFailure("the stage is expected clean");
  if (const std::string fault = StageFault(); !fault.empty()) throw StepFailure(fault);
}

}  // namespace

void AddShowSteps() { Playtest::AddStep("expect stage", StepExpectStageClean); }

}  // namespace glimmora
