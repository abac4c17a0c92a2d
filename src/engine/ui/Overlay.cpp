/*
 * Turns each drawing call into quads that go straight to the shared ScreenOverlay, and records
 * each control in mControls. FollowFingers tests fingers against the recorded controls and keeps
 * the one that was hit in mGrip; a later Area call recognises its grip by index and name. Callers
 * therefore have to declare controls in the same order and with the same names from frame to
 * frame, or a press is lost. Areas count y from the top while the painter counts from the bottom,
 * so they are flipped before painting and the finished quads are flipped back.
 */
#include "engine/ui/Overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/TextLayout.h"

namespace glimmora {
namespace {

constexpr int kDiscSide = 64;
constexpr float kCorner = 10;
constexpr float kGap = 8;
constexpr float kLargestText = 24;
constexpr float kTextToHeight = 0.55f;
constexpr Color kPanel{0.16f, 0.12f, 0.22f, 0.88f};
constexpr Color kFace{0.93f, 0.45f, 0.65f, 1};
constexpr Color kFaceHeld{0.78f, 0.32f, 0.52f, 1};
constexpr Color kTrack{1, 1, 1, 0.35f};

Image DiscImage() {
  Image disc(kDiscSide, kDiscSide, {255, 255, 255, 0});
  const float radius = kDiscSide / 2.f;
  for (int y = 0; y < kDiscSide; ++y) {
    for (int x = 0; x < kDiscSide; ++x) {
      // The distance is taken from the texel's centre, and alpha fades over the last texel of the
      // radius: at 31.5 of 32 it is 0.5 * 255, rounded to 128.
      const float distance = glm::length(Vec2(x, y) + 0.5f - radius);
      disc.At(x, y).a = static_cast<std::uint8_t>(std::lround(Clamp01(radius - distance) * 255));
    }
  }
  return disc;
}

TextStyle PlainText(Rect area, Align align = Align::Center) {
  // An area 30 high gets a font size of 16.5; from about 44 on, the limit of 24 holds.
  return {.fontSize = std::min(kLargestText, area.height * kTextToHeight), .align = align, .shrink = true};
}

}  // namespace

Overlay::Overlay() { World::Current().During(Phase::UiInput).Add(this, &Overlay::FollowFingers); }

void Overlay::Fill(Rect area, Color color, float cornerRadius) {
  Stroke([&](QuadPainter& painter) {
    const Rect flipped = Flipped(area);
    if (cornerRadius <= 0) return painter.AddQuad(flipped, {0, 0, 1, 1}, color);
    painter.SetTint(color);
    const int half = kDiscSide / 2;
    // Borders of half the disc leave no texels between them, so each corner is a quarter disc and
    // the middle stretches its centre line. A radius of 8 gives 8 / 32 = 0.25 units per texel,
    // hence corners of 32 * 0.25 = 8.
    AddNineSlice(painter, Disc(), {0, 0, kDiscSide, kDiscSide, {half, half, half, half}}, flipped,
                 cornerRadius / static_cast<float>(half));
  });
}

void Overlay::Picture(Rect area, std::shared_ptr<Texture> texture, Color tint, Rect uvRect) {
  Stroke([&](QuadPainter& painter) {
    painter.SetTexture(std::move(texture));
    painter.AddQuad(Flipped(area), uvRect, tint);
  });
}

void Overlay::Picture(Rect area, std::shared_ptr<Atlas> atlas, std::string sprite, Color tint, float pixelsPerUnit) {
  const AtlasSprite* picture = atlas ? atlas->Find(sprite) : nullptr;
  // A null atlas or an unknown sprite draws nothing.
  if (!picture) return;
  Stroke([&](QuadPainter& painter) {
    painter.SetTint(tint);
    AddNineSlice(painter, atlas->Sheet(), *picture, Flipped(area), pixelsPerUnit / atlas->Scale());
  });
}

void Overlay::Text(Rect area, std::string text, const TextStyle& style) {
  Stroke([&](QuadPainter& painter) { PaintType(painter, SetType(text, style, Flipped(area)), style); });
}

Overlay::Touch Overlay::Area(Rect area, std::string name) {
  Begin();
  const size_t index = mControls.size();
  Touch touch;
  // The index is the place that this control is about to take in mControls. The name guards
  // against a different control having moved into that place since the press.
  if (mGrip && mGrip->control == index && mGrip->name == name) {
    const bool inside = area.Contains(mGrip->point);
    touch.clicked = mGrip->lifted && inside;
    touch.held = !mGrip->lifted && inside;
    // The point is given even outside the area, so a drag can go on past a control's edge.
    if (!mGrip->lifted) touch.point = mGrip->point;
  }
  mControls.push_back({area, std::move(name)});
  return touch;
}

void Overlay::Box(Rect area, std::string title) {
  Fill(area, kPanel, kCorner);
  if (title.empty()) return;
  const Rect bar{area.x + kGap, area.y + kGap, area.width - 2 * kGap, std::min(area.height, 2 * kLargestText)};
  Text(bar, std::move(title), PlainText(bar));
}

void Overlay::Label(Rect area, std::string text) { Text(area, std::move(text), LabelStyle(area)); }

TextStyle Overlay::LabelStyle(Rect area) { return PlainText(area, Align::Left); }

bool Overlay::Button(Rect area, const std::string& text) {
  const Touch touch = Area(area, text);
  // The cap at half the height keeps the corners of a low button from needing more room than it
  // has.
  Fill(area, touch.held ? kFaceHeld : kFace, std::min(kCorner, area.height / 2));
  Text(area, text, PlainText(area));
  return touch.clicked;
}

bool Overlay::Toggle(Rect area, bool value, const std::string& text) {
  const Touch touch = Area(area, text);
  // The value changes before the drawing, so the box shows the new state in the frame of the
  // click.
  if (touch.clicked) value = !value;
  const float side = area.height;
  Fill({area.x, area.y, side, side}, touch.held ? kFaceHeld : kTrack, side / 4);
  if (value) Fill({area.x + side / 4, area.y + side / 4, side / 2, side / 2}, kFace, side / 8);
  const Rect words{area.x + side + kGap, area.y, std::max(0.f, area.width - side - kGap), area.height};
  Text(words, text, PlainText(words, Align::Left));
  return value;
}

float Overlay::Slider(Rect area, float value, float min, float max) {
  // Sliders share one name, so only their order tells them apart.
  const Touch touch = Area(area, "slider");
  // With x 100, width 200 and a range of 0 to 10, a finger at 150 gives 2.5. Past either end the
  // clamp holds the value at that bound.
  if (touch.point && area.width > 0) value = min + Clamp01((touch.point->x - area.x) / area.width) * (max - min);
  // Equal bounds would divide by zero, so the thumb then stays at the left.
  const float share = max != min ? Clamp01((value - min) / (max - min)) : 0;
  const float middle = area.y + area.height / 2;
  Fill({area.x, middle - area.height / 8, area.width, area.height / 4}, kTrack, area.height / 8);
  Fill({area.x, middle - area.height / 8, area.width * share, area.height / 4}, kFace, area.height / 8);
  const float thumb = area.height * 0.8f;
  Fill({area.x + area.width * share - thumb / 2, middle - thumb / 2, thumb, thumb}, touch.held ? kFaceHeld : kWhite,
       thumb / 2);
  return value;
}

// Only the topmost control under a finger that comes down gets it, as the latest frame laid them out.
void Overlay::FollowFingers() {
  // A lifted grip lasts until the next pass, which gives its control the time between to report
  // the click.
  if (mGrip && mGrip->lifted) mGrip.reset();
  const float height = static_cast<float>(ScreenHeight());
  for (const Finger& finger : Shared<Input>().AllFingers()) {
    const Vec2 point(finger.position.x, height - finger.position.y);
    if (mGrip && mGrip->finger == finger.id) {
      mGrip->point = point;
      // A cancelled touch drops the grip at once, so it does not count as a click.
      if (finger.state == Finger::State::Cancelled)
        mGrip.reset();
      else if (finger.state == Finger::State::Up)
        mGrip->lifted = true;
    } else if (!mGrip && finger.state == Finger::State::Down) {
      // Later controls lie on top, so the search runs from the last to the first. Decreasing
      // inside the test keeps the unsigned index from wrapping within the loop.
      for (size_t index = mControls.size(); index-- > 0;) {
        if (!mControls[index].area.Contains(point)) continue;
        mGrip = Grip{.finger = finger.id, .control = index, .name = mControls[index].name, .point = point};
        break;
      }
    }
  }
}

void Overlay::Begin() {
  // The exchange stores the current frame and yields the previous one, so only the first call in a
  // frame clears. A frame without calls leaves the old controls in place.
  if (std::exchange(mFrame, FrameNumber()) != FrameNumber()) mControls.clear();
}

void Overlay::Stroke(const std::function<void(QuadPainter&)>& paint) {
  Begin();
  // All strokes share this painter, so a paint callback must not call Fill, Picture or Text, which
  // would clear it halfway.
  mPainter.Clear();
  paint(mPainter);
  auto& screen = Shared<ScreenOverlay>();
  for (QuadPainter::Batch& batch : mPainter.TakeBatches()) {
    // The screen overlay counts y down from the top.
    for (Vec3& position : batch.mesh.positions) position.y = static_cast<float>(ScreenHeight()) - position.y;
    screen.Add(std::move(batch.mesh), std::move(batch.texture));
  }
}

Rect Overlay::Flipped(Rect area) {
  // On a screen 1080 high, an area at y = 100 with a height of 50 moves to 930. Applying it twice
  // gives the first area back.
  return {area.x, static_cast<float>(ScreenHeight()) - area.y - area.height, area.width, area.height};
}

const std::shared_ptr<Texture>& Overlay::Disc() {
  // The disc is made at the first rounded fill and then reused for every radius.
  if (!mDisc) mDisc = std::make_shared<Texture>(DiscImage());
  return mDisc;
}

}  // namespace glimmora
