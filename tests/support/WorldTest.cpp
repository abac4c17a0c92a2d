/*
 * Gives a test its own world, files kept in memory and a record of the log. The listener is set up
 * before the world, and the frames a test asks for advance the world by one fixed step each.
 * Faults that the test has not taken by the end fail it.
 */
#include "support/WorldTest.h"

#include <algorithm>

#include "engine/Components.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Field.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Text.h"

namespace glimmora {

std::optional<Bytes> MemorySource::ReadFile(const std::string& path) {
  const auto file = files.find(path);
  return file == files.end() ? std::nullopt : std::optional(file->second);
}

WorldTest::WorldTest(int screenWidth, int screenHeight)
    : mListener([this](LogLevel level, std::string_view line) {
        // A fault goes into both lists, so Logged finds it even after TakeFaults.
        const std::scoped_lock lock(mLogMutex);
        mLines.emplace_back(line);
        if (level == LogLevel::Fault) mFaults.emplace_back(line);
      }) {
  SetPrintedLogLevel(LogLevel::Error);
  mWorld.emplace(screenWidth, screenHeight);
  RegisterEngineComponents(Shared<ComponentRegistry>());
  Resources().Mount(mFiles);
}

WorldTest::~WorldTest() {
  // The world goes first, so that faults logged while it is torn down are reported as well.
  mWorld.reset();
  for (const auto& fault : TakeFaults()) ADD_FAILURE() << "Fault: " << fault;
}

void WorldTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) mWorld->RunFrame(kFrameSeconds);
}

// Rounded, not cut off, so that a quotient of 2.9999 still gives 3 frames.
void WorldTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool WorldTest::RunUntil(const std::function<bool()>& done, float seconds) {
  // `done` is asked before the clock, so no frame runs if it already holds, and success on the
  // last frame counts.
  for (const double end = mWorld->Time() + seconds; !done(); RunFrames()) {
    if (mWorld->Time() >= end) return false;
  }
  return true;
}

void WorldTest::AddFile(const std::string& path, std::string_view contents) {
  mFiles->files[path] = Bytes(contents.begin(), contents.end());
}

void WorldTest::AddFile(const std::string& path, Bytes contents) { mFiles->files[path] = std::move(contents); }

Ref<SceneObject> WorldTest::Build(std::string_view json) {
  return Instantiate(std::make_shared<Template>(std::make_unique<Document>("inline.json", json)));
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int WorldTest::Logged(std::string_view text) {
  const std::scoped_lock lock(mLogMutex);
  return static_cast<int>(std::ranges::count_if(mLines, [&](const auto& line) { return Contains(line, text); }));
}

std::vector<std::string> WorldTest::TakeFaults() {
  const std::scoped_lock lock(mLogMutex);
  return std::exchange(mFaults, {});
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
  const Vec3 error = glm::abs(actual - expected);
  // Comparisons with NaN are false, so a NaN ends up as not near.
  if (error.x <= tolerance && error.y <= tolerance && error.z <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                    actual.z, expected.x, expected.y, expected.z);
}

}  // namespace glimmora
