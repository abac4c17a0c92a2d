#include "playtest/ContestSteps.h"

#include <cmath>

#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/show/GameCupRules.h"
#include "game/show/GameCupSceneManager.h"
#include "game/show/GameMusicSignController.h"
#include "playtest/Playtest.h"

namespace glimmora {
namespace {

// Close enough to the middle that a tap now lands in the best band.
constexpr float kAimedDistance = 12;

Ref<GameCupSceneManager> Contest() {
  auto contest = GameCupSceneManager::SharedCupSceneController();
  if (!contest) throw StepFailure("no contest runs");
  return contest;
}

// A good sign that comes toward the ring's middle and is nearly there.
bool GoodSignInTheMiddle() {
  for (const auto& sign : FindComponents<GameMusicSignController>()) {
    if (!sign->IsStartMove() || sign->SignTypeName() == GameCupRules::kWrongKind) continue;
    if (std::abs(sign->Trans().LocalPosition().x) <= kAimedDistance) return true;
  }
  return false;
}

// For that long, taps whenever a good sign is in the middle; lets wrong signs pass.
void StepTapSigns(Playtest& test, const Step& step) {
  step.ExpectWords(3);
  const int frames = static_cast<int>(step.Number(2) * Playtest::kFramesPerSecond);
  for (int frame = 0; frame < frames; ++frame) {
    const auto contest = Contest();
    if (contest->Status() == GameCupSceneManager::PlayStatus::GameFlow && GoodSignInTheMiddle()) {
      test.Tap(test.PlaceOf("Tap"));
      continue;
    }
    test.RunFrames(1);
  }
}

void StepExpectStars(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  const int wanted = static_cast<int>(step.Number(2));
  int shown = 0;
  for (const auto& sprite : FindComponents<Sprite>()) {
    shown += sprite->IsActiveAndEnabled() && sprite->SpriteName() == "bling" ? 1 : 0;
  }
  if (shown != wanted) throw StepFailure(fmt::format("{} stars show, not {}", shown, wanted));
}

void StepExpectVerdict(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  const std::string picture = step.Word(2) == "win" ? "Sprite - Win" : "Sprite - Lose";
  const auto shown = FindObject(picture);
  if (!shown) throw StepFailure(fmt::format("the board does not show \"{}\"", picture));
  const auto& scores = Contest()->Scores();
  LogInfo("The contest ends {} {} {}", scores[0], scores[1], scores[2]);
}

}  // namespace

void AddContestSteps() {
  Playtest::AddStep("tap signs", StepTapSigns);
  Playtest::AddStep("expect stars", StepExpectStars);
  Playtest::AddStep("expect verdict", StepExpectVerdict);
}

}  // namespace glimmora
