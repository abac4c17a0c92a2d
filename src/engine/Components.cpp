/*
 * Fills a component registry with the engine's own component types, from sound, rendering and
 * physics to input and interface, and gives it the function that builds models. Everything happens
 * in one pass over the registry passed in, and no state is kept here.
 */
#include "engine/Components.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Path.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Recognizers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/NavigationMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Facing.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/WidgetTween.h"

namespace glimmora {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // The type argument is all that each Add receives, so a new engine component needs its header
  // above and a line of its own here.
  registry.Add<AudioSource>();
  registry.Add<Camera>();
  registry.Add<MeshRenderer>();
  registry.Add<SkinnedMeshRenderer>();
  registry.Add<ParticleSystem>();
  registry.Add<Animation>();
  registry.Add<NamedPath>();
  registry.Add<BoxCollider>();
  registry.Add<CapsuleCollider>();
  registry.Add<KinematicBody>();
  registry.Add<NavigationMesh>();
  registry.Add<TapRecognizer>();
  registry.Add<LongPressRecognizer>();
  registry.Add<DragRecognizer>();
  registry.Add<PinchRecognizer>();
  registry.Add<SwipeRecognizer>();
  registry.Add<FingerDownDetector>();
  registry.Add<FingerMotionDetector>();
  registry.Add<GestureRoot>();
  // Several types from here on, such as Widget, Sprite and Panel, have no include of their own
  // name above. They arrive through other headers, so an include that seems unused may still be
  // needed.
  registry.Add<Widget>();
  registry.Add<Sprite>();
  registry.Add<SpriteAnimation>();
  registry.Add<TextureWidget>();
  registry.Add<Label>();
  registry.Add<Panel>();
  registry.Add<ScrollView>();
  registry.Add<ScrollHandle>();
  registry.Add<Grid>();
  registry.Add<Slider>();
  registry.Add<Anchor>();
  registry.Add<Stretch>();
  registry.Add<UiRoot>();
  registry.Add<UiCamera>();
  registry.Add<TouchEvents>();
  registry.Add<ClickSound>();
  registry.Add<AutoYaw>();
  registry.Add<LookAtTarget>();
  registry.Add<ColorTween>();
  registry.Add<ScaleTween>();
  registry.Add<PositionTween>();
  registry.Add<RotationTween>();
  registry.Add<TweenPlayer>();
  registry.Add<Canvas>();
  registry.Add<CanvasGroup>();
  registry.Add<RawImage>();
  registry.Add<CanvasButton>();
  // A plain assignment, unlike the Adds: the registry holds one model builder, and assigning
  // another later replaces this one.
  registry.buildModel = BuildNamedModel;
}

}  // namespace glimmora
