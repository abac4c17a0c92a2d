#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>

#include "engine/assets/AssetSource.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

// Resources that a test writes itself.
class MemorySource final : public AssetSource {
 public:
  std::optional<Bytes> ReadFile(const std::string& path) override;

  std::map<std::string, Bytes> files;
};

// A fresh world with the engine's components, on a virtual clock. A fault that the test does not take fails it.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.f / 60;

  explicit WorldTest(int screenWidth = 1366, int screenHeight = 768);
  ~WorldTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  // Runs frames until `done` holds, and answers whether it did within the time.
  bool RunUntil(const std::function<bool()>& done, float seconds = 30);

  void AddFile(const std::string& path, std::string_view contents);
  void AddFile(const std::string& path, Bytes contents);
  // An instance of a template that is given as text.
  Ref<SceneObject> Build(std::string_view json);
  // A new component on an object of its own.
  template <class T>
  Ref<T> Spawn(const std::string& name = "object") {
    return SceneObject::Create(name)->AddComponent<T>();
  }

  // How many lines so far contain the text.
  int Logged(std::string_view text);
  // The faults so far, which then no longer fail the test.
  std::vector<std::string> TakeFaults();

 private:
  std::mutex mLogMutex;
  std::vector<std::string> mLines;
  std::vector<std::string> mFaults;
  LogListener mListener;
  std::shared_ptr<MemorySource> mFiles = std::make_shared<MemorySource>();
  std::optional<World> mWorld;
};

// Whether two points agree to within `tolerance` on every axis.
testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 0.0001f);

}  // namespace glimmora
