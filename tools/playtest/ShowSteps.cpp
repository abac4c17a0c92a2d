/*
 * Judges what a red carpet show leaves behind, through two script steps that only look and never
 * play a frame. One walks through the state of the shared stage and reports the first thing out of
 * place. The other takes the newest picture in the album of the run's home and checks its size,
 * then its watermark, then that the UI is absent from it. That last check renders the UI cameras
 * as they are at the time of the step, so it compares the photo with the present UI.
 */
#include "playtest/ShowSteps.h"

#include <array>
#include <filesystem>
#include <set>

#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "engine/assets/Files.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/NavigationAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Localization.h"
#include "game/services/GamePluginManager.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameUISpriteIDButton.h"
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
  // The checks run in order and the first fault hides the later ones. Each pointer is tested
  // before anything is asked of it, so a new check belongs after the test of the object that it
  // uses.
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
  // A missing root gives the same message as one that still carries a walking component.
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
  // An empty text means that no fault was found, and the step tests for exactly that.
  return {};
}

constexpr char kWatermarkKey[] = "texture_photo_watermark_logo";
// Channels within this of each other count as the same colour.
constexpr int kSameColour = 3;
// A photo that matches the UI at more than this share of the UI's own pixels shows the UI.
constexpr float kUiShareShown = 0.2f;

// Alpha is left out of the comparison. A red of 100 matches 103 but not 104, and all three
// channels must match.
bool Same(Color32 a, Color32 b) {
  return std::abs(a.r - b.r) <= kSameColour && std::abs(a.g - b.g) <= kSameColour && std::abs(a.b - b.b) <= kSameColour;
}

// The picture last saved in the run's album.
Image NewestAlbumPicture(const std::string& album) {
  namespace fs = std::filesystem;
  // With an error code, a folder that cannot be opened yields no entries instead of throwing, so a
  // missing album ends in the failure below for an empty one.
  std::error_code error;
  fs::path newest;
  for (const auto& entry : fs::directory_iterator(album, error)) {
    // The comparison is strict, so of two files with equal times the one met first stays.
    if (newest.empty() || entry.last_write_time() > fs::last_write_time(newest)) newest = entry.path();
  }
  if (newest.empty()) throw StepFailure("the album holds no picture");
  const auto bytes = ReadWholeFile(newest.string());
  if (!bytes) throw StepFailure(fmt::format("cannot read {}", newest.string()));
  return DecodeImage(*bytes, newest.string());
}

// The watermark's opaque texels show as they are in the bottom-right corner, with margins of a 64th.
void ExpectWatermark(const Image& photo) {
  using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;
  const auto mark = ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(Localized(kWatermarkKey));
  if (!mark) throw StepFailure("there is no watermark");
  const Image& texels = mark->Pixels();
  // Whole-number division drops the remainder of the margins. For a photo of 1366 by 768 and a
  // mark 200 wide, the margins are 21 and 12, so the mark starts at 1366 - 200 - 21 = 1145 across
  // and 12 up.
  const int left = photo.width - texels.width - photo.width / 64;
  const int bottom = photo.height / 64;
  int opaque = 0;
  for (int y = 0; y < texels.height; ++y) {
    for (int x = 0; x < texels.width; ++x) {
      // A translucent texel mixes with the picture beneath it, so its colour in the photo cannot
      // be foretold.
      if (texels.At(x, y).a < 255) continue;
      ++opaque;
      if (!Same(photo.At(left + x, bottom + y), texels.At(x, y))) {
        throw StepFailure(fmt::format("the watermark is missing at {} {} of the photo", left + x, bottom + y));
      }
    }
  }
  // Without this count, a mark with no opaque texel would pass without a single comparison.
  if (opaque == 0) throw StepFailure("the watermark has no opaque texel to look for");
}

// What each UI camera draws now, its buttons among it, does not show in the photo.
void ExpectNoUi(const Image& photo) {
  // Buttons that share a camera add it once, so each camera is rendered and judged a single time.
  std::set<Camera*> cameras;
  for (const auto& button : FindComponents<GameUISpriteIDButton>()) {
    if (const auto camera = Camera::ForLayer(button->Object().Layer())) cameras.insert(camera.Get());
  }
  if (cameras.empty()) throw StepFailure("no UI shows to compare the photo with");
  for (Camera* camera : cameras) {
    const Image ui = camera->Photograph(photo.width, photo.height);
    // Texels in the background colour count as not drawn; otherwise the empty parts of the UI
    // picture would swell the total and hide a real match.
    const Color32 clear = ToColor32(camera->backgroundColor.WithAlpha(1));
    int drawn = 0;
    int shown = 0;
    for (size_t texel = 0; texel < ui.texels.size(); ++texel) {
      if (Same(ui.texels[texel], clear)) continue;
      ++drawn;
      if (Same(ui.texels[texel], photo.texels[texel])) ++shown;
    }
    // Some texels may match by chance, hence a share and not a single hit: of 1000 drawn, 200
    // matches pass and 201 fail. A camera that draws nothing passes, as 0 is not above 0.
    if (static_cast<float>(shown) > kUiShareShown * static_cast<float>(drawn)) {
      throw StepFailure(
          fmt::format("the photo shows what \"{}\" draws: {} of its {} pixels", camera->Name(), shown, drawn));
    }
  }
}

void StepExpectSavedPhoto(Playtest& test, const Step& step) {
  step.ExpectWords(3);
  if (step.Word(2) != "photo") throw StepFailure("a saved photo is expected");
  const Image photo = NewestAlbumPicture(test.Home() + "/Pictures/Glimmora");
  const float ratio = GamePluginManager::ShareManager()->ScreenshotScaleRatio();
  // The casts cut off fractions: at a ratio of 0.75, a screen of 1366 by 768 gives 1024 by 576.
  const PixelSize wanted{static_cast<int>(ratio * static_cast<float>(ScreenWidth())),
                         static_cast<int>(ratio * static_cast<float>(ScreenHeight()))};
  // The size is settled first because the later checks place the watermark by it and render the UI
  // at the same size, to compare texel by texel.
  if (PixelSize{photo.width, photo.height} != wanted) {
    throw StepFailure(
        fmt::format("the photo is {} × {}, not {} × {}", photo.width, photo.height, wanted.width, wanted.height));
  }
  ExpectWatermark(photo);
  ExpectNoUi(photo);
}

void StepExpectStageClean(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  if (step.Word(2) != "clean") throw StepFailure("the stage is expected clean");
  if (const std::string fault = StageFault(); !fault.empty()) throw StepFailure(fault);
}

}  // namespace

// The names hold two words, so each handler checks the third word itself.
void AddShowSteps() {
  Playtest::AddStep("expect stage", StepExpectStageClean);
  Playtest::AddStep("expect saved", StepExpectSavedPhoto);
}

}  // namespace glimmora
