/*
 * Keeps a stack of modal dialogs, a list of timed toasts and a busy flag, and draws them over the
 * game. In the input phase the touches are matched against the top dialog's layout, and a hit
 * removes that dialog before its callback runs. Drawing, hit testing and ButtonPlace all compute
 * the layout afresh from the dialog and the screen size, so they agree on where things are.
 * Layouts count pixels from the top, while finger positions count from the bottom and are flipped
 * before they are compared.
 */
#include "desktop/DialogLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Texture.h"
#include "engine/ui/Overlay.h"

namespace glimmora {
namespace {

// Lengths on a screen 768 pixels high; others scale them.
constexpr float kReferenceHeight = 768;
constexpr float kBoxWidth = 640;
constexpr float kPadding = 36;
constexpr float kTitleHeight = 52;
constexpr float kTitleSize = 36;
constexpr float kMessageSize = 27;
constexpr float kLineHeight = 36;
constexpr float kGap = 18;
constexpr float kButtonHeight = 78;
constexpr float kLeastButtonWidth = 262;
constexpr float kPictureSide = 132;
constexpr float kPictureGap = 12;
constexpr float kCorner = 28;
constexpr float kBorder = 5;
// About how wide a letter of the game's face is, for its size.
constexpr float kLetterWidth = 0.52f;

constexpr Color kScrim{0.28f, 0.13f, 0.32f, 0.45f};
constexpr Color kBorderColor{0.95f, 0.60f, 0.78f, 1};
constexpr Color kPanel{1, 0.97f, 0.99f, 1};
constexpr Color kTitleColor{0.80f, 0.27f, 0.55f, 1};
constexpr Color kMessageColor{0.38f, 0.27f, 0.44f, 1};
constexpr Color kFirstButton{0.72f, 0.62f, 0.92f, 1};
constexpr Color kOtherButton{0.97f, 0.52f, 0.72f, 1};
constexpr Color kPicturePlace{0.97f, 0.90f, 0.95f, 1};
constexpr float kPressedShade = 0.82f;
constexpr Color kToastColor{0.33f, 0.20f, 0.38f, 0.88f};
constexpr float kToastSize = 26;
// Low enough to leave a row of buttons along the bottom in sight.
constexpr float kToastBottom = 24;
// The small spinner, which keeps clear of a text just below the screen's middle.
constexpr int kSpinnerDots = 8;
constexpr float kSpinnerRadius = 13;
constexpr float kSpinnerDot = 6;
constexpr float kSpinnerTurnsPerSecond = 1;

Color Shaded(Color color, float shade) { return {color.r * shade, color.g * shade, color.b * shade, color.a}; }

// Guesses the wrapped height without measuring the font, counting bytes as letters. At width 568
// and size 27 a letter takes 14.04 pixels, so 40 fit on a line and a paragraph of 81 takes (81 +
// 39) / 40 = 3 lines. A blank line still counts as one, and an empty text as none.
int EstimatedLines(const std::string& text, float width, float size) {
  const int perLine = std::max(1, static_cast<int>(width / (size * kLetterWidth)));
  int lines = 0;
  size_t start = 0;
  while (start <= text.size()) {
    // Without a further line break find gives npos, which min turns into the end of the text. The
    // start then moves past the size and ends the loop.
    const size_t end = std::min(text.find('\n', start), text.size());
    lines += std::max<int>(1, (static_cast<int>(end - start) + perLine - 1) / perLine);
    start = end + 1;
  }
  return text.empty() ? 0 : lines;
}

Vec2 Middle(Rect area) { return {area.x + area.width / 2, area.y + area.height / 2}; }

// The middle square of a picture, so that a thumbnail keeps its shape.
Rect SquareCrop(const Texture& texture) {
  const auto width = static_cast<float>(texture.Width());
  const auto height = static_cast<float>(texture.Height());
  // The crop is in fractions of the texture: 400 by 300 gives x 0.125 and width 0.75, which cuts
  // an eighth off either side.
  if (width > height) return {(1 - height / width) / 2, 0, height / width, 1};
  return {0, (1 - width / height) / 2, 1, width / height};
}

}  // namespace

// Stacks title, message, pictures and buttons downwards in a box centred on the screen. The
// constants are multiplied by the scale, so on a screen 1536 pixels high everything doubles. The
// result depends on nothing but the two arguments, which lets callers recompute it at will.
DialogLayout DialogLayout::Of(const Dialog& dialog, PixelSize screen) {
  DialogLayout layout;
  const float s = layout.scale = static_cast<float>(screen.height) / kReferenceHeight;
  const int columns = std::min<int>(DialogLayer::kPictureColumns, std::ssize(dialog.pictures));
  // Rounds up, so 7 pictures in 6 columns take 2 rows.
  const int rows =
      (static_cast<int>(dialog.pictures.size()) + DialogLayer::kPictureColumns - 1) / DialogLayer::kPictureColumns;
  // The last column has no gap after it: six columns at scale 1 take 6 * 144 - 12 = 852. Without
  // pictures this is negative, which does no harm, as the box's least width wins below.
  const float gridWidth = static_cast<float>(columns) * (kPictureSide + kPictureGap) * s - kPictureGap * s;
  const auto count = static_cast<float>(dialog.buttons.size());
  const float buttonsWidth = count * kLeastButtonWidth * s + (count - 1) * kGap * s;
  // The widest content decides, but the screen has the last word. At scale 1 two buttons need 542
  // + 72 = 614 and leave the box at 640, while three need 822 + 72 = 894 and widen it.
  const float width =
      std::min(static_cast<float>(screen.width) - 2 * kPadding * s,
               std::max({kBoxWidth * s, gridWidth + 2 * kPadding * s, buttonsWidth + 2 * kPadding * s}));
  const float inner = width - 2 * kPadding * s;
  const int lines = EstimatedLines(dialog.message, inner, kMessageSize * s);
  const float messageHeight = static_cast<float>(lines) * kLineHeight * s;
  const float gridHeight = static_cast<float>(rows) * (kPictureSide + kPictureGap) * s;
  const float height = 2 * kPadding * s + kTitleHeight * s + kGap * s + messageHeight +
                       (rows > 0 ? gridHeight + kGap * s : 0) + kButtonHeight * s;
  layout.box = {(static_cast<float>(screen.width) - width) / 2, (static_cast<float>(screen.height) - height) / 2, width,
                height};
  float y = layout.box.y + kPadding * s;
  const float left = layout.box.x + kPadding * s;
  layout.title = {left, y, inner, kTitleHeight * s};
  y += (kTitleHeight + kGap) * s;
  layout.message = {left, y, inner, messageHeight};
  y += messageHeight;
  const float gridLeft = layout.box.x + (width - gridWidth) / 2;
  for (int i = 0; i < std::ssize(dialog.pictures); ++i) {
    const int place = i;
    const int rowNumber = place / DialogLayer::kPictureColumns;
    const auto column = static_cast<float>(place % DialogLayer::kPictureColumns);
    const auto row = static_cast<float>(rowNumber);
    layout.pictures.push_back({gridLeft + column * (kPictureSide + kPictureGap) * s,
                               y + kGap * s + row * (kPictureSide + kPictureGap) * s, kPictureSide * s,
                               kPictureSide * s});
  }
  if (rows > 0) y += gridHeight + kGap * s;
  // The buttons share the inner width evenly: in a box 640 wide, two get (568 - 18) / 2 = 275 each
  // and a single one gets all 568. The test for zero avoids a division by zero when a dialog has
  // no buttons.
  const float buttonWidth = count > 0 ? (inner - (count - 1) * kGap * s) / count : 0;
  for (size_t i = 0; i < dialog.buttons.size(); ++i) {
    layout.buttons.push_back(
        {left + static_cast<float>(i) * (buttonWidth + kGap * s), y + kGap * s, buttonWidth, kButtonHeight * s});
  }
  return layout;
}

// Input and drawing hang on separate callbacks, so answers change the stack only in the input
// phase and Draw can stay const.
DialogLayer::DialogLayer() {
  World::Current().During(Phase::UiInput).Add(this, [this] { FollowTouches(); });
  Shared<ScreenOverlay>().onTop.Add(this, [this] { Draw(); });
}

void DialogLayer::Open(Dialog dialog) {
  mDialogs.push_back(std::move(dialog));
  // One capture serves the whole stack; it is taken with the first dialog and held until Answer
  // removes the last.
  if (!mCapture) mCapture = Shared<Input>().CaptureAll();
}

void DialogLayer::Toast(std::string text, double seconds) {
  // Stores the moment of expiry in world time, so a toast's time also runs while a newer one
  // covers it.
  mToasts.push_back({std::move(text), World::Current().Time() + seconds});
}

// Gives nothing when no dialog is open or the number is outside 1 to the count of buttons.
std::optional<Vec2> DialogLayer::ButtonPlace(int number) const {
  const Dialog* top = TopDialog();
  if (!top || number < 1 || number > std::ssize(top->buttons)) return std::nullopt;
  const PixelSize screen = Screen();
  const Vec2 middle = Middle(DialogLayout::Of(*top, screen).buttons[number - 1]);
  // Flipped into the fingers' coordinates: on a screen 768 high, a middle 500 from the top is 268
  // from the bottom.
  return Vec2(middle.x, static_cast<float>(screen.height) - middle.y);
}

std::vector<std::string> DialogLayer::ToastTexts() const {
  std::vector<std::string> texts;
  for (const ShownToast& toast : mToasts) texts.push_back(toast.text);
  return texts;
}

PixelSize DialogLayer::Screen() const { return {World::Current().ScreenWidth(), World::Current().ScreenHeight()}; }

void DialogLayer::FollowTouches() {
  // Comes before the early return, so that toasts expire whether or not a dialog is open.
  std::erase_if(mToasts, [](const ShownToast& toast) { return toast.until <= World::Current().Time(); });
  const Dialog* top = TopDialog();
  if (!top) return;
  const Input& input = Shared<Input>();
  // The back key goes before the touches of the same frame. Its index of 0 carries no meaning.
  if (input.CapturedBackReleased()) return Answer({Dialog::Choice::Kind::Back, 0});
  const PixelSize screen = Screen();
  const DialogLayout layout = DialogLayout::Of(*top, screen);
  const auto fromTop = [&](Vec2 point) { return Vec2(point.x, static_cast<float>(screen.height) - point.y); };
  for (const Finger& finger : input.AllFingers()) {
    if (finger.state != Finger::State::Up) continue;
    const Vec2 end = fromTop(finger.position);
    const Vec2 start = fromTop(finger.startPosition);
    // A tap counts only when it began and ended in the same area, so sliding off a button before
    // letting go cancels it. The answer is the area's index, or -1 for none.
    const auto hit = [&](const std::vector<Rect>& areas) -> int {
      for (int i = 0; i < std::ssize(areas); ++i) {
        if (areas[i].Contains(end) && areas[i].Contains(start)) return i;
      }
      return -1;
    };
    // Must return at once, because Answer pops the dialog: `top` then dangles and the layout
    // belongs to a dialog that is gone. A second finger released in the same frame is therefore
    // not looked at.
    if (const int button = hit(layout.buttons); button >= 0) return Answer({Dialog::Choice::Kind::Button, button});
    if (const int picture = hit(layout.pictures); picture >= 0) {
      return Answer({Dialog::Choice::Kind::Picture, picture});
    }
  }
}

// Needs an open dialog, since it takes the last one from the stack. The dialog is moved out and
// popped before its callback runs, so the callback may open another one, and sees HasOpenDialog
// without the answered one. If the stack ran empty the capture is already released, and a new Open
// takes it again.
void DialogLayer::Answer(Dialog::Choice choice) {
  Dialog answered = std::move(mDialogs.back());
  mDialogs.pop_back();
  if (mDialogs.empty()) mCapture.reset();
  if (answered.answered) answered.answered(choice);
}

void DialogLayer::Draw() const {
  // From the oldest to the newest, so the dialog that takes the touches is painted last. Each lays
  // its own scrim over those before it.
  for (const Dialog& dialog : mDialogs) DrawDialog(dialog);
  if (mBusy) DrawBusy();
  DrawToasts();
}

void DialogLayer::DrawDialog(const Dialog& dialog) const {
  Overlay& overlay = Shared<Overlay>();
  const PixelSize screen = Screen();
  const DialogLayout layout = DialogLayout::Of(dialog, screen);
  const float s = layout.scale;
  const Rect everything{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  overlay.Fill(everything, kScrim);
  // Shields the overlay's controls below, which the input's capture does not.
  overlay.Area(everything, "dialog");
  const Rect& box = layout.box;
  // The border is a larger rounded box behind the panel; its corner radius grows by the border's
  // width to keep the rim even.
  overlay.Fill({box.x - kBorder * s, box.y - kBorder * s, box.width + 2 * kBorder * s, box.height + 2 * kBorder * s},
               kBorderColor, (kCorner + kBorder) * s);
  overlay.Fill(box, kPanel, kCorner * s);
  TextStyle title{.fontSize = kTitleSize * s, .color = kTitleColor};
  overlay.Text(layout.title, dialog.title, title);
  TextStyle message{.fontSize = kMessageSize * s, .color = kMessageColor};
  overlay.Text(layout.message, dialog.message, message);
  for (size_t i = 0; i < layout.pictures.size(); ++i) {
    overlay.Fill(layout.pictures[i], kPicturePlace, kCorner * s / 2);
    // The picture is dereferenced for its crop, so a dialog must not hold a null texture.
    overlay.Picture(layout.pictures[i], dialog.pictures[i], kWhite, SquareCrop(*dialog.pictures[i]));
  }
  const std::vector<Finger>& fingers = Shared<Input>().AllFingers();
  for (size_t i = 0; i < layout.buttons.size(); ++i) {
    const Rect& area = layout.buttons[i];
    // Shading follows where a finger is now and not where it started, so a finger that slid onto a
    // button shades it without being able to press it.
    const bool pressed = std::ranges::any_of(fingers, [&](const Finger& finger) {
      const Vec2 point(finger.position.x, static_cast<float>(screen.height) - finger.position.y);
      return !finger.Ended() && area.Contains(point);
    });
    // The last of several buttons gets the other colour; a lone button keeps the first.
    const Color color =
        Shaded(i + 1 == layout.buttons.size() && i > 0 ? kOtherButton : kFirstButton, pressed ? kPressedShade : 1);
    overlay.Fill(area, color, area.height / 2);
    TextStyle label{.fontSize = kMessageSize * s, .wrap = false, .shadow = Vec2(0, 2 * s)};
    // Keeps the label clear of the button's half-round ends.
    const float inset = area.height / 3;
    overlay.Text({area.x + inset, area.y, area.width - 2 * inset, area.height}, dialog.buttons[i], label);
  }
}

void DialogLayer::DrawToasts() const {
  if (mToasts.empty()) return;
  Overlay& overlay = Shared<Overlay>();
  const PixelSize screen = Screen();
  const float s = static_cast<float>(screen.height) / kReferenceHeight;
  TextStyle style{.fontSize = kToastSize * s, .wrap = false};
  // A message that ends in a line break, as a failure without details does, keeps to one line.
  const std::string text(Trimmed(mToasts.back().text));
  // Estimated from the byte count, as for dialogs: 20 letters at scale 1 give 20 * 26 * 0.52 + 72
  // = 342.4 pixels, up to four fifths of the screen.
  const float width = std::min(static_cast<float>(screen.width) * 0.8f,
                               static_cast<float>(text.size()) * kToastSize * kLetterWidth * s + 2 * kPadding * s);
  const float height = kToastSize * 2.2f * s;
  const Rect area{(static_cast<float>(screen.width) - width) / 2,
                  static_cast<float>(screen.height) - kToastBottom * s - height, width, height};
  overlay.Fill(area, kToastColor, height / 2);
  overlay.Text(area, text, style);
}

void DialogLayer::DrawBusy() const {
  Overlay& overlay = Shared<Overlay>();
  const PixelSize screen = Screen();
  const float s = static_cast<float>(screen.height) / kReferenceHeight;
  const Vec2 centre(static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2);
  // Steps through the dots by world time: at 2.4 seconds, 2.4 * 8 = 19.2 is cut to 19, and 19 % 8
  // lights dot 3.
  const auto lit = static_cast<int>(World::Current().Time() * kSpinnerTurnsPerSecond * kSpinnerDots) % kSpinnerDots;
  for (int i = 0; i < kSpinnerDots; ++i) {
    const float angle = 2 * static_cast<float>(M_PI) * static_cast<float>(i) / kSpinnerDots;
    // Dot 0 sits at the top and the rest follow clockwise, as y grows downwards here.
    const Vec2 place = centre + Vec2(std::sin(angle), -std::cos(angle)) * kSpinnerRadius * s;
    // The comparison counts as 1 or 0, so the lit dot is fully opaque and the others stay at 0.35.
    const float alpha = 0.35f + 0.65f * static_cast<float>((i - lit + kSpinnerDots) % kSpinnerDots == 0);
    const float side = kSpinnerDot * s;
    overlay.Fill({place.x - side / 2, place.y - side / 2, side, side}, kWhite.WithAlpha(alpha), side / 2);
  }
}

}  // namespace glimmora
