#include "playtest/FaceCareSteps.h"

#include <algorithm>
#include <array>

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/MakeupSalon/ZuliMakeupShowerhead.h"
#include "engine/animation/Animation.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MorphChannels.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picking.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/dress/GameUIDressCategoryFrameSpriteButton.h"
#include "game/dress/GameUIDressIconSpriteButton.h"
#include "game/facecare/GameMakeUpSceneManager.h"
#include "game/facecare/GameSpaSceneManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/UISceneRoot.h"
#include "playtest/Playtest.h"

namespace glimmora {
namespace {

// How near to a place of the face's texture a point of it must lie to stand for it.
constexpr float kNearEnoughUv = 0.004f;
// Scrolling a bar to bring a button into reach.
constexpr int kScrollAttempts = 6;
constexpr float kScrollStep = 220;
constexpr float kScrollSeconds = 0.4f;
// How far a drag moves in its first frame, beyond any recogniser's threshold.
constexpr Vec2 kNudge{24, 0};

Ref<GameSceneManagerBase> CurrentScene() {
  const auto controller = GameMainController::SharedController();
  return controller ? controller->CurrentSceneManager() : nullptr;
}

Ref<SceneObject> CurrentProp() {
  if (auto* spa = CurrentSpa()) return spa->Prop();
  if (auto* makeUp = CurrentMakeUp()) return makeUp->Prop();
  return nullptr;
}

Vec2 OnScreen(Vec3 world) {
  const auto camera = Camera::Main();
  if (!camera) throw StepFailure("there is no camera");
  const Vec3 point = camera->WorldToScreen(world);
  return {point.x, point.y};
}

Ref<SceneObject> TipOf(SceneObject& prop) {
  Ref<SceneObject> tip;
  std::vector<Transform*> open{&prop.Trans()};
  while (!open.empty()) {
    Transform* at = open.back();
    open.pop_back();
    if (at->Object().Tag() == "Res_Point") tip = Ref<SceneObject>(&at->Object());
    for (const auto& child : at->Children()) open.push_back(child.Get());
  }
  return tip ? tip : Ref<SceneObject>(&prop);
}

// The one face collider that the scene added.
Ref<MeshCollider> FaceCollider() {
  for (const auto& collider : FindComponents<MeshCollider>()) {
    if (collider->IsActiveAndEnabled()) return collider;
  }
  throw StepFailure("no face shows");
}

struct FaceHit {
  Vec2 screen;
  Vec3 world;
};

// The point of the triangle `a b c` nearest to `p`, as the weights of `b` and `c`.
Vec2 NearestWeights(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 ab = b - a, ac = c - a, ap = p - a;
  const float area = ab.x * ac.y - ab.y * ac.x;
  if (area == 0) return Vec2(-1);
  const Vec2 inside(ap.x * ac.y - ap.y * ac.x, ab.x * ap.y - ab.y * ap.x);
  if (const Vec2 weights = inside / area; weights.x >= 0 && weights.y >= 0 && weights.x + weights.y <= 1) {
    return weights;
  }
  // Outside, the nearest point lies on one of the edges.
  const auto along = [&](Vec2 from, Vec2 to) {
    return std::clamp(glm::dot(p - from, to - from) / glm::dot(to - from, to - from), 0.f, 1.f);
  };
  const float onAb = along(a, b), onAc = along(a, c), onBc = along(b, c);
  const std::array<Vec2, 3> candidates{Vec2(onAb, 0), Vec2(0, onAc), Vec2(1 - onBc, onBc)};
  return *std::ranges::min_element(candidates, {},
                                   [&](Vec2 weights) { return glm::distance(p, a + ab * weights.x + ac * weights.y); });
}

// Where the face's texel at `uv` shows on the screen: the nearest point of the triangles that lie around it in the
// texture, the first of them, nearest first, that a ray from the camera meets there.
FaceHit FacePlaceOf(Vec2 uv) {
  const auto collider = FaceCollider();
  const auto camera = Camera::Main();
  struct Candidate {
    float distance;
    Vec3 position;
  };
  std::vector<Candidate> candidates;
  if (const auto& mesh = collider->mesh; mesh && !mesh->uvs.empty()) {
    const auto& at = mesh->indices;
    for (size_t i = 0; i + 2 < at.size(); i += 3) {
      const auto& uvs = mesh->uvs;
      const Vec2 weights = NearestWeights(uv, uvs[at[i]], uvs[at[i + 1]], uvs[at[i + 2]]);
      if (weights.x < 0) continue;
      const auto blend = [&](const auto& values) {
        return values[at[i]] + (values[at[i + 1]] - values[at[i]]) * weights.x +
               (values[at[i + 2]] - values[at[i]]) * weights.y;
      };
      if (const float distance = glm::distance(blend(uvs), uv); distance <= kNearEnoughUv) {
        candidates.push_back({distance, blend(mesh->positions)});
      }
    }
  }
  std::ranges::stable_sort(candidates, {}, &Candidate::distance);
  for (const Candidate& candidate : candidates) {
    const Vec2 screen = OnScreen(collider->Trans().TransformPoint(candidate.position));
    if (screen.x < 0 || screen.y < 0 || screen.x >= ScreenWidth() || screen.y >= ScreenHeight()) continue;
    const auto hit = collider->Raycast(camera->ScreenRay(screen));
    if (hit && glm::distance(hit->textureCoord, uv) <= kNearEnoughUv) return {screen, hit->point};
  }
  throw StepFailure(fmt::format("the face's place {:.3f} {:.3f} does not show", uv.x, uv.y));
}

std::vector<Vec2> UvsOf(const Step& step, size_t from, size_t to) {
  if (to <= from || (to - from) % 2 != 0) throw StepFailure("needs pairs of texture coordinates");
  std::vector<Vec2> uvs;
  for (size_t at = from; at < to; at += 2) uvs.emplace_back(step.Number(at), step.Number(at + 1));
  return uvs;
}

// Takes the prop where it shows and moves it so that its tip passes over each place in turn.
void StepStroke(Playtest& test, const Step& step) {
  const size_t last = step.words.size() - 1;
  const auto uvs = UvsOf(step, 1, last);
  const auto prop = CurrentProp();
  if (!prop) throw StepFailure("no tool is out");
  const Vec2 grab = OnScreen(prop->Trans().Position());
  const Vec2 tipOffset = OnScreen(TipOf(*prop)->Trans().Position()) - grab;
  // The drag starts a nudge away, and the prop keeps that distance to the finger.
  std::vector<Vec2> path{grab, grab + kNudge};
  for (const Vec2& uv : uvs) path.push_back(FacePlaceOf(uv).screen - tipOffset + kNudge);
  test.DragAlong(path, step.Number(last));
}

// Moves the nozzle so that its spray, which flies straight back, lands on each place in turn.
void StepShower(Playtest& test, const Step& step) {
  const size_t last = step.words.size() - 1;
  const auto uvs = UvsOf(step, 1, last);
  auto* spa = CurrentSpa();
  if (!spa || !spa->Nozzle()) throw StepFailure("no nozzle shows");
  const auto& nozzle = spa->Nozzle()->Trans();
  const Vec3 place = nozzle.Position();
  const auto spray = spa->Nozzle()->GetComponentInChildren<ZuliMakeupShowerhead>();
  const Vec3 sprayOffset = spray ? spray->Trans().Position() - place : kZero;
  std::vector<Vec2> path{OnScreen(place), OnScreen(place) + kNudge};
  for (const Vec2& uv : uvs) {
    const Vec3 target = FacePlaceOf(uv).world;
    path.push_back(OnScreen(Vec3{target.x, target.y, place.z + sprayOffset.z} - sprayOffset) + kNudge);
  }
  test.DragAlong(path, step.Number(last));
}

// Drags each cucumber that is not on her face onto a free place.
void StepPlaceCucumbers(Playtest& test, const Step& step) {
  step.ExpectWords(3);
  const auto controller = GameMainController::SharedController();
  const auto propRoot = controller && controller->sceneRoot ? controller->sceneRoot->propRoot : nullptr;
  if (!propRoot) throw StepFailure("there is no prop root");
  std::vector<Ref<SceneObject>> cucumbers;
  for (const auto& child : propRoot->Trans().Children()) {
    if (child->Object().Name() == "cuke") cucumbers.emplace_back(&child->Object());
  }
  std::vector<Ref<SceneObject>> places{FindWithTag("Cuke_R"), FindWithTag("Cuke_L")};
  if (cucumbers.size() != 2 || !places[0] || !places[1]) throw StepFailure("there are no two cucumbers and places");
  for (size_t i = 0; i < 2; ++i) {
    const Vec2 from = OnScreen(cucumbers[i]->Trans().Position());
    test.Drag(from, OnScreen(places[i]->Trans().Position()), step.Number(2));
  }
}

// Presses the tool's tip, or the tool, and drags it by (dx, dy). "beside X Y" presses that far from it, in the
// units of a screen 768 high, as a finger that lands a little off the tool.
void StepGrab(Playtest& test, const Step& step) {
  constexpr float kUnitsHigh = 768;
  if (step.words.size() != 5) step.ExpectWords(8);
  const auto prop = CurrentProp();
  if (!prop) throw StepFailure("no tool is out");
  const bool tip = step.Word(1) == "tip";
  Vec2 from = OnScreen((tip ? TipOf(*prop) : prop)->Trans().Position());
  if (step.words.size() == 8) {
    if (step.Word(5) != "beside") throw StepFailure("a grab is pressed beside the tool by X Y");
    from += Vec2(step.Number(6), step.Number(7)) * (static_cast<float>(ScreenHeight()) / kUnitsHigh);
  }
  test.Drag(from, from + Vec2(step.Number(2), step.Number(3)), step.Number(4));
}

// The middle of a widget on the screen.
std::optional<Vec2> WidgetPlace(const Component& button) {
  const auto widget = button.GetComponent<Widget>();
  const auto camera = Camera::ForLayer(button.Object().Layer());
  if (!widget || !camera) return std::nullopt;
  const Rect rect = widget->LocalRect();
  const Vec3 point =
      camera->WorldToScreen(button.Trans().TransformPoint({rect.x + rect.width / 2, rect.y + rect.height / 2, 0}));
  return Vec2{point.x, point.y};
}

// Taps the widget where a finger reaches it, first scrolling its bar or panel as a player would when it is hidden.
void TapReachable(Playtest& test, const Component& widget, const std::string& what) {
  const auto scroll =
      ZuliCommon::GlobalCommon::ZuliGlobalDefs::FindInParents<ScrollView>(Ref<SceneObject>(&widget.Object()));
  for (int attempt = 0; attempt < kScrollAttempts; ++attempt) {
    const auto place = WidgetPlace(widget);
    if (!place) break;
    if (PickUi(*place).object.Get() == &widget.Object()) {
      test.Tap(*place);
      return;
    }
    const auto camera = scroll ? Camera::ForLayer(scroll->Object().Layer()) : nullptr;
    if (!camera) break;
    const auto panel = scroll->GetComponent<Panel>();
    const auto clip = panel ? panel->ClipRect() : std::nullopt;
    if (!clip) break;
    const Vec3 centre = camera->WorldToScreen(
        scroll->Trans().TransformPoint({clip->x + clip->width / 2, clip->y + clip->height / 2, 0}));
    const std::optional<Vec2> middle = Vec2{centre.x, centre.y};
    // Drags the content toward the middle of the view, a part of the way at a time.
    const float way = std::clamp(middle->y - place->y, -kScrollStep, kScrollStep);
    test.Drag(*middle, *middle + Vec2(0, way), kScrollSeconds);
    test.RunSeconds(kScrollSeconds);
  }
  throw StepFailure(fmt::format("no finger reaches {}", what));
}

void StepTapTool(Playtest& test, const Step& step) {
  step.ExpectWords(3);
  for (const auto& button : FindComponents<GameUIDressCategoryFrameSpriteButton>()) {
    if (button->ItemData() && button->ItemData()->Name == step.Word(2))
      return TapReachable(test, *button, step.Word(2));
  }
  throw StepFailure(fmt::format("no tool or category {} shows", step.Word(2)));
}

void StepTapItem(Playtest& test, const Step& step) {
  step.ExpectWords(3);
  for (const auto& icon : FindComponents<GameUIDressIconSpriteButton>()) {
    if (icon->Object().Name() != "_" + step.Word(2)) continue;
    return TapReachable(test, *icon, step.Word(2));
  }
  throw StepFailure(fmt::format("no item {} shows", step.Word(2)));
}

// The tools' props under the prop root, the cucumbers left out.
void StepExpectProps(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  const auto controller = GameMainController::SharedController();
  const auto propRoot = controller && controller->sceneRoot ? controller->sceneRoot->propRoot : nullptr;
  if (!propRoot) throw StepFailure("there is no prop root");
  int count = 0;
  for (const auto& child : propRoot->Trans().Children()) {
    auto& object = child->Object();
    if (object.IsActiveInHierarchy() && object.Name() != "cuke" && object.GetComponent<BoxCollider>()) ++count;
  }
  if (count != step.Integer(2)) throw StepFailure(fmt::format("there are {} props", count));
}

// The spa's tool, or the make-up's category, and the prop that it brought.
void StepExpectTool(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  const std::string& wanted = step.Word(2);
  const std::string current = CurrentSpa()      ? CurrentSpa()->CurrentTool()
                              : CurrentMakeUp() ? CurrentMakeUp()->CurrentCategory()
                                                : "";
  if (current != wanted) throw StepFailure(fmt::format("the tool is {}", current.empty() ? "none" : current));
  const auto prop = CurrentProp();
  const std::string propName = GameData::SharedData().GetDressMakeUpPropName(wanted);
  if (!prop || !propName.ends_with("/" + prop->Name())) throw StepFailure(fmt::format("{} brought no prop", wanted));
}

// "expect hint NAME shown" or "gone": the first-use hint object of that name.
void StepExpectHint(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(4);
  const bool wanted = step.Word(3) == "shown";
  if (!wanted && step.Word(3) != "gone") throw StepFailure("a hint is shown or gone");
  if (static_cast<bool>(FindObject(step.Word(2))) != wanted) {
    throw StepFailure(fmt::format("the hint {} is {}", step.Word(2), wanted ? "gone" : "still shown"));
  }
}

// "expect drag hint used" or "unused": whether the scene's drag hint was marked used.
void StepExpectDragHint(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(4);
  const auto scene = CurrentScene();
  if (!scene) throw StepFailure("no scene plays");
  const bool used = GameData::SharedData().GestureIconIsUsed(scene->SceneId(), ZuliGestureType::Drag);
  if (used != (step.Word(3) == "used")) throw StepFailure(fmt::format("the drag hint is {}", used ? "used" : "unused"));
}

// A finger that stays down across steps: "finger down X Y", "finger move X Y SECONDS", "finger up".
constexpr int kHeldFinger = 0;
Vec2 gHeldFingerAt{0};

void StepFingerDown(Playtest& test, const Step& step) {
  step.ExpectWords(4);
  gHeldFingerAt = {step.Number(2), step.Number(3)};
  Shared<Input>().PushDown(kHeldFinger, gHeldFingerAt);
  test.RunFrames(1);
}

void StepFingerMove(Playtest& test, const Step& step) {
  step.ExpectWords(5);
  const Vec2 from = gHeldFingerAt;
  const Vec2 to{step.Number(2), step.Number(3)};
  const int frames = std::max(static_cast<int>(step.Number(4) * Playtest::kFramesPerSecond), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    gHeldFingerAt = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
    Shared<Input>().PushMove(kHeldFinger, gHeldFingerAt);
    test.RunFrames(1);
  }
}

void StepFingerUp(Playtest& test, const Step& step) {
  step.ExpectWords(2);
  Shared<Input>().PushUp(kHeldFinger, gHeldFingerAt);
  test.RunFrames(2);
}

// The character of the scene: the spa's copy, or the heroine.
Ref<SceneObject> SceneCharacter() {
  if (auto* spa = CurrentSpa()) return spa->Copy();
  const auto controller = GameMainController::SharedController();
  const auto heroine = controller ? controller->SceneCharacterTrans() : nullptr;
  return heroine ? Ref<SceneObject>(&heroine->Object()) : nullptr;
}

void StepExpectClip(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  const auto character = SceneCharacter();
  const auto animation = character ? character->GetComponentInChildren<Animation>() : nullptr;
  if (!animation) throw StepFailure("no character shows");
  if (!animation->IsPlaying(step.Word(2))) throw StepFailure(fmt::format("she does not play {}", step.Word(2)));
}

// "expect turn front" or "away": whether the scene's character faces the camera.
void StepExpectTurn(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  constexpr float kFrontDegrees = 1;
  const auto character = SceneCharacter();
  if (!character) throw StepFailure("no character shows");
  const float yaw = ZuliCommon::GlobalCommon::ZuliGlobalDefs::WrapAngle(character->Trans().LocalEuler().y);
  if ((std::abs(yaw) < kFrontDegrees) != (step.Word(2) == "front")) {
    throw StepFailure(fmt::format("she is turned by {:.1f} degrees", yaw));
  }
}

// The heroine's worn meshes of a category, with their morphs.
std::vector<Ref<SkinnedMeshRenderer>> WornMeshes(const std::string& category) {
  std::vector<Ref<SkinnedMeshRenderer>> meshes;
  const auto controller = ZuliCommon::DressOrganization::ZuliDressController::SharedController();
  if (!controller) return meshes;
  for (const auto& [name, renderer] : controller->DressedSytleItemLinkedRenderers()) {
    const auto* item = renderer ? controller->CurrStyleItemData(name) : nullptr;
    if (item && EqualsIgnoringCase(item->StyleItemInfo().category, category)) meshes.push_back(renderer);
  }
  return meshes;
}

// "expect lashes alpha A": the worn lashes' colour.
void StepExpectLashes(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(4);
  const auto lashes = WornMeshes("eyelash");
  if (lashes.empty()) throw StepFailure("she wears no lashes");
  const float alpha = lashes.front()->OwnMaterial()->MainColor().a;
  if (std::abs(alpha - step.Number(3)) > 0.001f) throw StepFailure(fmt::format("her lashes' alpha is {}", alpha));
}

// The lashes and pupils that she wears open as wide as her eyes: their first channel is the face's eye size.
void StepExpectEyesFit(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  constexpr int kFaceEyeSize = 2;
  const auto faces = WornMeshes("face");
  const auto face = faces.empty() ? nullptr : faces.front()->GetComponent<MorphChannels>();
  if (!face || face->Weight(kFaceEyeSize) == 0) throw StepFailure("her eyes have their first size");
  for (const char* category : {"eyelash", "pupil"}) {
    const auto worn = WornMeshes(category);
    if (worn.empty()) throw StepFailure(fmt::format("she wears no {}", category));
    const auto morph = worn.front()->GetComponent<MorphChannels>();
    if (!morph || std::abs(morph->Weight(0) - face->Weight(kFaceEyeSize)) > 0.001f) {
      throw StepFailure(fmt::format("her {} does not fit her eyes", category));
    }
  }
}

}  // namespace

GameSpaSceneManager* CurrentSpa() { return dynamic_cast<GameSpaSceneManager*>(CurrentScene().Get()); }
GameMakeUpSceneManager* CurrentMakeUp() { return dynamic_cast<GameMakeUpSceneManager*>(CurrentScene().Get()); }

void AddFaceCareSteps() {
  Playtest::AddStep("expect tool", StepExpectTool);
  Playtest::AddStep("expect hint", StepExpectHint);
  Playtest::AddStep("expect drag", StepExpectDragHint);
  Playtest::AddStep("finger down", StepFingerDown);
  Playtest::AddStep("finger move", StepFingerMove);
  Playtest::AddStep("finger up", StepFingerUp);
  Playtest::AddStep("expect clip", StepExpectClip);
  Playtest::AddStep("expect turn", StepExpectTurn);
  Playtest::AddStep("expect lashes", StepExpectLashes);
  Playtest::AddStep("expect eyes", StepExpectEyesFit);
  Playtest::AddStep("expect props", StepExpectProps);
  Playtest::AddStep("tap tool", StepTapTool);
  Playtest::AddStep("tap item", StepTapItem);
  Playtest::AddStep("stroke", StepStroke);
  Playtest::AddStep("shower", StepShower);
  Playtest::AddStep("place cucumbers", StepPlaceCucumbers);
  Playtest::AddStep("grab", StepGrab);
}

}  // namespace glimmora
