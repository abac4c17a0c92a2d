#include "playtest/ShellSteps.h"

#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Names.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/services/GamePluginManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameSceneManagerBase.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "playtest/Playtest.h"

namespace glimmora {
namespace {

using ZuliCommon::GlobalCommon::ZuliUITransitionPlayer;
using PanelStatus = ZuliUITransitionPlayer::GameUIPanelStatus;

// How much of the mix "expect sound" and "expect silence" hear, and what counts as heard.
constexpr float kHeardSeconds = 0.2f;
constexpr float kHeardLevel = 0.01f;

template <class Enum>
Enum NamedValue(const Step& step, size_t at, std::string_view kind) {
  const auto value = EnumFromName<Enum>(step.Word(at));
  if (!value) throw StepFailure(fmt::format("\"{}\" is no {}", step.Word(at), kind));
  return *value;
}

Ref<GameSceneManagerBase> CurrentScene() {
  const auto controller = GameMainController::SharedController();
  return controller ? controller->CurrentSceneManager() : nullptr;
}

// The scene plays, no switch runs and its buttons respond.
bool IsPlaying(GameSceneId scene) {
  const auto controller = GameMainController::SharedController();
  const auto current = CurrentScene();
  return current && current->SceneId() == scene && current->Status() == ZuliSceneManagerBase::SceneStatus::ScenePlay &&
         controller->SceneSwitchTransitionFinished() && current->AllowUITouch();
}

// Where a point of the world shows through the camera; none when it is off the screen.
std::optional<Vec2> ScreenPointOf(const Camera& camera, Vec3 world) {
  const Vec3 point = camera.WorldToScreen(world);
  const bool onScreen = point.z > 0 && point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(ScreenWidth()) &&
                        point.y < static_cast<float>(ScreenHeight());
  return onScreen ? std::optional(Vec2(point)) : std::nullopt;
}

// Where the middle of a widget shows on the screen; none when it is off the screen.
std::optional<Vec2> ScreenPlaceOf(SceneObject& object) {
  const auto widget = object.GetComponent<Widget>();
  const auto camera = Camera::ForLayer(object.Layer());
  if (!widget || !camera) return std::nullopt;
  const Rect rect = widget->LocalRect();
  return ScreenPointOf(*camera, object.Trans().TransformPoint({rect.x + rect.width / 2, rect.y + rect.height / 2, 0}));
}

// The game buttons that show and are enabled.
std::vector<std::pair<GameButtonId, SceneObject*>> ShownButtons() {
  std::vector<std::pair<GameButtonId, SceneObject*>> shown;
  for (const auto& button : FindComponents<GameUISpriteIDButton>()) {
    if (button->IsActiveAndEnabled()) shown.emplace_back(button->ButtonId(), &button->Object());
  }
  for (const auto& button : FindComponents<GameUISwitchSpriteIDButton>()) {
    if (button->IsActiveAndEnabled()) shown.emplace_back(button->ButtonId(), &button->Object());
  }
  return shown;
}

void StepUntilScene(Playtest& test, const Step& step) {
  step.ExpectWords(3);
  const auto scene = NamedValue<GameSceneId>(step, 2, "scene");
  test.RunUntil([&] { return IsPlaying(scene); }, fmt::format("the scene {}", step.Word(2)));
}

void StepPress(Playtest& test, const Step& step) {
  step.ExpectWords(2);
  const auto wanted = NamedValue<GameButtonId>(step, 1, "button");
  for (const auto& [id, object] : ShownButtons()) {
    if (id != wanted) continue;
    if (const auto place = ScreenPlaceOf(*object)) {
      test.Tap(*place);
      return;
    }
  }
  throw StepFailure(fmt::format("no button {} shows", step.Word(1)));
}

// Until a label that shows begins with the text, such as the splash's "Extracting files...".
void StepUntilText(Playtest& test, const Step& step) {
  step.ExpectWords(3);
  const std::string& text = step.Word(2);
  test.RunUntil(
      [&] {
        for (const auto& label : FindComponents<Label>()) {
          if (label->IsActiveAndEnabled() && label->Text().starts_with(text)) return true;
        }
        return false;
      },
      fmt::format("a label with \"{}\"", text));
}

// No active object of that name, such as a hint that was used.
void StepExpectHidden(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  if (FindObject(step.Word(2))) throw StepFailure(fmt::format("\"{}\" shows", step.Word(2)));
}

// "expect indicator shows" or "expect indicator hidden": the busy indicator of a switch on a small screen.
void StepExpectIndicator(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  if (step.Word(2) != "shows" && step.Word(2) != "hidden") throw StepFailure("the indicator shows or is hidden");
  const bool shows = GamePluginManager::ShareManager()->IndicatorIsShowing();
  if (shows != (step.Word(2) == "shows")) throw StepFailure(shows ? "the indicator shows" : "the indicator is hidden");
}

// "expect sound [SECONDS]" or "expect silence [SECONDS]": the loudest sample of the next stretch of the game's mixed
// output. The mix moves on only as it is heard, as a sound card would pull it.
void StepExpectSound(Playtest& /*test*/, const Step& step) {
  if (step.words.size() != 3) step.ExpectWords(2);
  const bool wanted = step.Word(0) == "expect" && step.Word(1) == "sound";
  if (!wanted && step.Word(1) != "silence") throw StepFailure("the mix has sound or silence");
  const float seconds = step.words.size() == 3 ? step.Number(2) : kHeardSeconds;
  if (seconds <= 0) throw StepFailure("a stretch of the mix lasts a while");
  std::vector<float> samples(static_cast<size_t>(seconds * Mixer::kSampleRate) * Mixer::kChannels);
  Shared<Mixer>().Mix(samples);
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (wanted && loudest < kHeardLevel) throw StepFailure(fmt::format("the mix is silent (at most {})", loudest));
  if (!wanted && loudest > 0) throw StepFailure(fmt::format("the mix is heard (up to {})", loudest));
}

void StepExpectScene(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  const auto scene = NamedValue<GameSceneId>(step, 2, "scene");
  const auto current = CurrentScene();
  if (!current || current->SceneId() != scene) {
    throw StepFailure(fmt::format("the scene is {}", current ? EnumName(current->SceneId()) : "none"));
  }
}

void StepExpectPopularity(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(4);
  const auto scene = NamedValue<GameSceneId>(step, 2, "scene");
  const int popularity = GameData::SharedData().GetScenePopularValue(scene);
  if (popularity != step.Integer(3)) throw StepFailure(fmt::format("the popularity is {}", popularity));
}

}  // namespace

void AddShellSteps() {
  Playtest::AddStep("until scene", StepUntilScene);
  Playtest::AddStep("press", StepPress);
  Playtest::AddStep("until text", StepUntilText);
  Playtest::AddStep("expect hidden", StepExpectHidden);
  Playtest::AddStep("expect indicator", StepExpectIndicator);
  Playtest::AddStep("expect sound", StepExpectSound);
  Playtest::AddStep("expect silence", StepExpectSound);
  Playtest::AddStep("expect scene", StepExpectScene);
  Playtest::AddStep("expect popularity", StepExpectPopularity);
}

void AddShellHooks(Playtest& test) {
  test.Monkey().responsivePlaces = [] {
    std::vector<Vec2> places;
    for (const auto& [id, object] : ShownButtons()) {
      if (const auto place = ScreenPlaceOf(*object)) places.push_back(*place);
    }
    return places;
  };
  test.Monkey().isSwitching = [] {
    const auto controller = GameMainController::SharedController();
    return controller && !controller->SceneSwitchTransitionFinished();
  };
  test.Monkey().backQuits = [] { return !GameMainController::SharedController(); };
  test.Monkey().currentScene = [] { return static_cast<const void*>(CurrentScene().Get()); };
  test.Monkey().panelsMoving = [] {
    for (const auto& player : FindComponents<ZuliUITransitionPlayer>()) {
      const auto status = player->Status();
      if (player->IsActiveAndEnabled() && status != PanelStatus::Hide && status != PanelStatus::Show) return true;
    }
    return false;
  };
  test.Monkey().characterPlaces = [] {
    std::vector<Vec2> places;
    const auto controller = GameMainController::SharedController();
    const auto character = controller ? controller->SceneCharacterTrans() : nullptr;
    const auto camera = controller ? controller->SceneMainCamera() : nullptr;
    if (!character || !camera || !character->Object().IsActiveInHierarchy()) return places;
    for (const auto& renderer : character->Object().GetComponentsInChildren<Renderer>()) {
      // The middle of each part, and the top of it, where her hair is.
      const Bounds box = renderer->WorldBounds();
      for (const Vec3& at : {box.center, box.center + Vec3{0, box.size.y * 0.4f, 0}}) {
        if (const auto place = ScreenPointOf(*camera, at)) places.push_back(*place);
      }
    }
    return places;
  };
}

}  // namespace glimmora
