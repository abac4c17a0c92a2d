#include "nimbo/NimboVariants.h"

#include "engine/core/Log.h"

namespace glimmora {

JavaRef JavaFeature::Get() {
  if (mObject || !mManager) return mObject;
  const JavaRef serviceManager = mManager->GetVelkinJavaObject();
  if (!serviceManager) return nullptr;
  try {
    mObject = serviceManager->Call<JavaRef>(mGetter);
  } catch (const JavaFailure& failure) {
    LogError("{}() failed: {}", mGetter, failure.what());
  }
  return mObject;
}

void HandDelegate(INimboServiceManager* platform, const std::string& setter, const std::string& delegateClass) {
  const JavaRef delegate = NewJavaObject(delegateClass);
  NotNull(platform->JavaClass()).Call(setter, delegate);
}

}  // namespace glimmora
