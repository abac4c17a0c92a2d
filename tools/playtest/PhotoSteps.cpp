/*
 * Checks what the photo studio shows by reading its controllers and the wardrobe's asset manager
 * directly, without running a frame. The "note" steps store a value in a function's static
 * variable and the matching "expect ... noted" steps compare the present value with it, so a note
 * has to come first. Notes belong to the process and not to a Playtest, so they outlive a restart
 * of the game, and a later note replaces the earlier one. Photos are looked for below the test's
 * own home.
 */
#include "playtest/PhotoSteps.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/DressOrganization/ZuliDressBundleRefData.h"
#include "ZuliCommon/GlobalCommon/ZuliTextureRefData.h"
#include "desktop/DesktopOptions.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureWidget.h"
#include "game/shell/GameMainController.h"
#include "game/show/GamePhotoSceneBgController.h"
#include "playtest/Playtest.h"

namespace glimmora {
namespace {

using ZuliCommon::DressOrganization::ZuliDressAssetManager;

// In degrees. A turn read back from a quaternion as Euler angles carries rounding errors, so an
// exact comparison would fail.
constexpr float kDegreesClose = 0.5f;
// The carousel rests a little short of its grid.
constexpr float kMiddleSlack = 0.01f;

// The wardrobe's backdrops that someone uses, and the album pictures that a slot shows.
int BackdropsInUse() {
  int count = 0;
  for (const auto& [name, reference] : ZuliDressAssetManager::SharedManager().BackgroundBundleDatas()) {
    count += reference && reference->HasUsingDatas() ? 1 : 0;
  }
  // A set, so an album picture that two slots show counts once: two wardrobe backdrops in use and
  // two slots with the same album texture make 3.
  std::set<const Texture*> pictures;
  for (const auto& controller : FindComponents<GamePhotoSceneBgController>()) {
    for (const auto* slot : controller->ImageBackgrounds()) {
      // Slots linked to another kind of data are passed over, as this loop counts only album
      // pictures.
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

// The current slot shows an album picture, and it stands in the middle of the view.
void ExpectAlbumBackdrop(const Step& step) {
  step.ExpectWords(3);
  const auto controllers = FindComponents<GamePhotoSceneBgController>();
  if (controllers.empty()) throw StepFailure("the photo studio is not there");
  const auto* current = controllers.front()->Carousel().Current();
  const auto trans = controllers.front()->CurrImageBackgroundTrans();
  if (!current || !trans) throw StepFailure("the carousel has no current slot");
  const SceneImageBackground* slot = nullptr;
  for (const auto* shown : controllers.front()->ImageBackgrounds()) {
    // The current slot is known only by its transform, so the slot is found by comparing the
    // addresses of the transforms, not names or positions.
    if (shown && shown->UiBackground() && &shown->UiBackground()->Trans() == trans.Get()) slot = shown;
  }
  if (!slot || !dynamic_cast<const ZuliTextureRefData*>(slot->LinkedAssetDataNode().Get()) ||
      !slot->BackgroundIsUpdated()) {
    throw StepFailure("the current slot shows no album picture");
  }
  // Local x is 0 in the middle: a slot at -0.004 passes and one at 0.02 fails.
  if (std::abs(trans->LocalPosition().x) > kMiddleSlack) {
    throw StepFailure(fmt::format("the current slot stands at x {}, out of the middle", trans->LocalPosition().x));
  }
}

// The name of the picture in the middle slot, which the slot's object takes from its texture.
std::string MiddleBackdrop() {
  const auto controllers = FindComponents<GamePhotoSceneBgController>();
  const auto trans = controllers.empty() ? nullptr : controllers.front()->CurrImageBackgroundTrans();
  // A missing studio and a carousel without a current slot end here alike, so a caller that gets
  // an answer has a real slot's name.
  if (!trans) throw StepFailure("the photo studio shows no carousel");
  return trans->Object().Name();
}

std::optional<std::string>& NotedBackdrop() {
  static std::optional<std::string> noted;
  return noted;
}

void StepNoteBackdrop(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(2);
  NotedBackdrop() = MiddleBackdrop();
}

void StepExpectBackdrop(Playtest& /*test*/, const Step& step) {
  // The word after the name picks the form before the words are counted, and the size is tested
  // first because a step cut short has no word 2; such a step falls through to the count below.
  if (step.words.size() > 2 && step.Word(2) == "album") return ExpectAlbumBackdrop(step);
  step.ExpectWords(3);
  if (step.Word(2) != "noted") throw StepFailure("\"expect backdrop\" goes on with \"album\" or \"noted\"");
  if (!NotedBackdrop()) throw StepFailure("no \"note backdrop\" came before");
  if (MiddleBackdrop() != *NotedBackdrop()) {
    throw StepFailure(fmt::format("the middle shows {}, not {}", MiddleBackdrop(), *NotedBackdrop()));
  }
}

// Place and size are those of the root that carries the heroine, while the turn is her own, since
// `Heroine` reads them from two different transforms. All of them are local values, so a move of
// something above the root does not show here.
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
  // An untouched rotation is taken as 0 degrees without going through the conversion.
  const float yaw = Heroine().turn == kNoRotation ? 0.f : ToEuler(Heroine().turn).y;
  // The remainder brings the difference into -180 to 180, so angles on both sides of a full turn
  // count as close: a yaw of 359.8 against a wanted 0 is -0.2 apart and passes, and so does 350
  // against -10.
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
  // No slack is added here, unlike for "turned". The message shows neither the turn nor the y and
  // z of the size, so when its two halves read alike, one of those is what differs.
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

// The newest picture of the game's album.
std::filesystem::path NewestPhoto(const Playtest& test) {
  const auto album = std::filesystem::path(UserFolders::Below(test.Home()).pictures) / "Glimmora";
  std::error_code error;
  std::filesystem::path newest;
  std::filesystem::file_time_type newestTime;
  // With the error code a folder that does not exist yields an empty walk instead of an exception,
  // and the step then fails below with its own message.
  for (const auto& entry : std::filesystem::directory_iterator(album, error)) {
    // The extension is compared as it is written, so a file ending in ".PNG" is passed over.
    if (entry.path().extension() != ".png") continue;
    // The first picture is taken whatever its time, as `newestTime` means nothing until then. Of
    // two with the same time the one met first stays, and the order of a directory walk is
    // unspecified.
    if (newest.empty() || entry.last_write_time() > newestTime) {
      newest = entry.path();
      newestTime = entry.last_write_time();
    }
  }
  if (newest.empty()) throw StepFailure("the album holds no picture");
  return newest;
}

void StepCopyPhoto(Playtest& test, const Step& step) {
  step.ExpectWords(3);
  std::error_code error;
  // An older copy is overwritten, so a script can run again with the same target. A relative
  // target counts from the working directory of the process, not from the test's home.
  std::filesystem::copy_file(NewestPhoto(test), step.Word(2), std::filesystem::copy_options::overwrite_existing, error);
  if (error) throw StepFailure(fmt::format("cannot copy the photo to {}: {}", step.Word(2), error.message()));
}

}  // namespace

// "expect backdrop" and "expect backdrops" can stand side by side because `FindStep` compares
// whole names and not their beginnings.
void AddPhotoSteps() {
  Playtest::AddStep("copy photo", StepCopyPhoto);
  Playtest::AddStep("expect backdrops", StepExpectBackdrops);
  Playtest::AddStep("note backdrop", StepNoteBackdrop);
  Playtest::AddStep("expect backdrop", StepExpectBackdrop);
  Playtest::AddStep("note heroine", StepNoteHeroine);
  Playtest::AddStep("expect heroine", StepExpectHeroine);
}

}  // namespace glimmora
