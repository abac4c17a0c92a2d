/*
 * Runs in the world's draw phase: collects the overlay, draws the cameras and then the overlay
 * into one off-screen target, resolves it and copies it to the window. The target is kept between
 * frames and made again when anti-aliasing changes. Captures and the timing test borrow it, so the
 * frame after them may have to rebuild it. Frames that stay slow in a visible window turn
 * anti-aliasing off.
 */
#include "engine/render/Screen.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/ScreenOverlay.h"

namespace glimmora {
namespace {

constexpr float kSlowFrameSeconds = 0.033f;
// However long one frame lasts, it counts for no more than this.
constexpr float kHitchSeconds = 0.08f;
constexpr float kPatienceSeconds = 1.5f;
// An odd number has one run in the middle: index 15 of 31 has 15 on either side.
constexpr int kFloorRuns = 31;
constexpr int kFloorTextureSide = 1024;

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Slow time fills up and drains: a 50 ms frame adds 0.05, a 2 s hitch only 0.08, and a frame of 33
// ms or less takes 0.033 away. From zero it takes about 30 frames of 50 ms in a row to pass 1.5.
bool SlowFrameWatch::StaysSlow(float seconds) {
  const float change = seconds > kSlowFrameSeconds ? std::min(seconds, kHitchSeconds) : -kSlowFrameSeconds;
  mSlowSeconds = std::max(0.f, mSlowSeconds + change);
  return mSlowSeconds > kPatienceSeconds;
}

Screen::Screen(Window& window) : mWindow(&window) {
  World::Current().During(Phase::Draw).Add(this, &Screen::DrawFrame);
}

Image Screen::Capture() {
  const RenderTexture& target = Target(true);
  DrawInto(target);
  Image picture = target.ReadBack();
  // A screen drawn without anti-aliasing, or not drawn at all, need not go on holding the multisampled buffers.
  if (!mAntiAliasing || !mDrawing) mTarget.reset();
  return picture;
}

double Screen::MeasureFloorMilliseconds() {
  const Texture texture(Image(kFloorTextureSide, kFloorTextureSide));
  const auto material = Material::WithShader("Unlit/Texture");
  Mesh quad;
  quad.AddQuad({-1, -1, 2, 2});
  Painter painter(Target(false));
  std::array<double, kFloorRuns> times{};
  for (double& time : times) {
    time = Milliseconds([&] {
      painter.ClearColor(kBlack);
      painter.Draw({.mesh = &quad, .material = material.get(), .texture = &texture});
      // OpenGL may queue its work, so without waiting only the issuing of the calls would be
      // timed.
      glFinish();
    });
  }
  std::ranges::sort(times);
  return times[kFloorRuns / 2];
}

void Screen::DrawFrame() {
  Shared<ScreenOverlay>().Collect();
  mLastDrawMilliseconds = 0;
  if (!mDrawing) return;
  const bool shown = !mWindow->IsOffscreen();
  if (shown && mSlowFrames.StaysSlow(FrameTime())) mAntiAliasing = false;
  // Fetched before the clock starts, so that building a new target does not count as drawing.
  const RenderTexture& target = Target(mAntiAliasing);
  mLastDrawMilliseconds = Milliseconds([&] {
    DrawInto(target);
    target.Resolve();
    if (!shown) glFinish();
  });
  if (shown) Present(target);
}

void Screen::DrawInto(const RenderTexture& target) {
  Painter painter(target);
  const auto cameras = Camera::All();
  // Unless the first camera clears the colour itself, the last frame's picture would show through.
  if (cameras.empty() || cameras.front()->clear != CameraClear::Color) painter.ClearColor(kBlack);
  for (const Ref<Camera>& camera : cameras) painter.DrawView(*camera);

  const Vec2 size(target.Size().width, target.Size().height);
  // Bottom and top are swapped so that y grows downward: pixel (0, 0) lands at (-1, 1) in clip
  // space.
  painter.LookFrom({.worldToClip = glm::ortho(0.f, size.x, size.y, 0.f)});
  for (const ScreenOverlay::Piece& piece : Shared<ScreenOverlay>().Pieces()) {
    painter.Draw({.mesh = &piece.mesh, .material = &OverlayMaterial(), .texture = piece.texture.get()});
  }
}

void Screen::Present(const RenderTexture& target) {
  const PixelSize size = target.Size();
  const PixelRect place = Letterbox(size, mWindow->FrameSize());
  const bool exact = place.width == size.width && place.height == size.height;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  // `Resolve` has bound the source and turned the scissor test off, so this clears the whole
  // window, and the bars stay black.
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, size.width, size.height, place.x, place.y, place.x + place.width, place.y + place.height,
                    GL_COLOR_BUFFER_BIT, exact ? GL_NEAREST : GL_LINEAR);
  mWindow->Swap();
}

const RenderTexture& Screen::Target(bool antiAliased) {
  if (!mTarget || mTarget->IsAntiAliased() != antiAliased) {
    // The old target is destroyed first, so references to it end here.
    mTarget.emplace(PixelSize{ScreenWidth(), ScreenHeight()}, antiAliased);
  }
  return *mTarget;
}

const Material& Screen::OverlayMaterial() {
  if (!mOverlayMaterial) mOverlayMaterial = Material::WithShader("UI/Default");
  return *mOverlayMaterial;
}

}  // namespace glimmora
