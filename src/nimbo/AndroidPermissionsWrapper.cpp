/*
 * Hands out the one shared permissions wrapper, and does so only once CreateJavaObject reports
 * success for its Java delegate.
 */
#include "nimbo/AndroidPermissionsWrapper.h"

#include "engine/core/World.h"

namespace glimmora {

AndroidPermissionsWrapper* AndroidPermissionsWrapper::Instance() {
  auto& wrapper = Shared<AndroidPermissionsWrapper>();
  const auto makeDelegate = [] { return NewJavaObject("com.wendle.nimbokit.velkin.VelkinAndroidPermissionsDelegate"); };
  return wrapper.CreateJavaObject(makeDelegate) ? &wrapper : nullptr;
}

}  // namespace glimmora
