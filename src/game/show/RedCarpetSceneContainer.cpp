/*
 * Publishes the level's container through one reference shared in the World, where the last to
 * wake wins, and changes the main camera's view for as long as a level component lives.
 */
#include "game/show/RedCarpetSceneContainer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "game/show/ColorfulFirework.h"

namespace glimmora {

namespace {

struct Registry {
  Ref<RedCarpetSceneContainer> instance;
};

}  // namespace

Ref<RedCarpetSceneContainer> RedCarpetSceneContainer::Instance() {
  return World::Current().Shared<Registry>().instance;
}

void RedCarpetSceneContainer::Describe(Fields& fields) {
  fields.Add("fireworks", fireworks);
  fields.Add("exclametionMarks", exclametionMarks);
  fields.Add("cameras", cameras);
  fields.Add("guanggaopai", guanggaopai);
  fields.Add("arrow", arrow);
  fields.Add("enviroment", enviroment);
  fields.Add("car", car);
}

void RedCarpetSceneContainer::OnWake() {
  World::Current().Shared<Registry>().instance = this;
  isLoaded = true;
}

void SceneCameraFieldOfView::Describe(Fields& fields) {
  fields.Add("fieldOfView", fieldOfView);
  fields.Add("addedLayers", addedLayers);
}

void SceneCameraFieldOfView::OnWake() {
  const auto camera = Camera::Main();
  if (!camera) return;
  mOriginalFieldOfView = camera->fieldOfView;
  mOriginalLayers = camera->cullingMask;
  camera->fieldOfView = fieldOfView;
  // Layers are added, never taken away: a mask of 0011 with 0100 added becomes 0111.
  camera->cullingMask |= addedLayers;
  // Without a main camera at wake this stays false, so OnDestroy does not write the zero defaults
  // into a camera that appears later.
  mChanged = true;
}

void SceneCameraFieldOfView::OnDestroy() {
  const auto camera = Camera::Main();
  if (!mChanged || !camera) return;
  camera->fieldOfView = mOriginalFieldOfView;
  camera->cullingMask = mOriginalLayers;
}

}  // namespace glimmora
