#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

// The billboard test: it starts the billboard on a local test index and opens the store page of a tapped billboard.
class TestAd final : public Component {
 public:
  static constexpr char kTestIndex[] = "Assets/ZuliCommon/EmbeddedAdvertising/Test/index.json";

  // Where a finger or the mouse touches in this frame.
  static std::optional<Vec2> IsTouched();

 protected:
  void OnStart() override;
  void OnFrame() override;
};

// The crash-tool demo: once the SDK is ready it leaves two crumbs, ten seconds apart, and then fails on purpose.
class NIMBOCrashToolDemo final : public Component {
 public:
  static constexpr float kWaitSeconds = 10;

 protected:
  void OnWake() override;

 private:
  Routine Demo();

  std::shared_ptr<void> mReady;
};

// Starts the publisher bridge through the advert placements, as the game's main controller does, for a test scene
// that is opened on its own.
class TestSceneBridge final : public Component {
 protected:
  void OnStart() override;
};

// Turns its object about its own vertical axis.
class NativeCampaignDemoSceneCubeRotator final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Degrees a second.
  float speed = 2;

 protected:
  void OnFrame() override;
};

// Follows one object and looks at another.
class CameraFocusTest final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Transform> locationTarget;
  Ref<Transform> focusTarget;

 protected:
  void OnFrame() override;
};

// Moves its object to where a click hits.
class test final : public Component {  // NOLINT(readability-identifier-naming): content names it so.
 protected:
  void OnFrame() override;
};

}  // namespace glimmora
