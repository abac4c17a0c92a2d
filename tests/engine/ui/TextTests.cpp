/*
 * Checks text from the bytes of a string to the pixels on the screen: decoding, glyph lookup, line
 * breaking, translation, labels and the controls of the overlay. The picture tests count or sample
 * pixels instead of comparing whole images, so they hold for small changes in letter shapes. The
 * overlay test keeps its state in a component that redraws its controls in each frame, and feeds
 * touches through the shared input between frames.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiScene.h"

namespace glimmora {
namespace {

class Text : public UiScene {
 protected:
  // How many pixels of a picture are brighter than black inside a box of pixels.
  static int InkIn(const Image& picture, glm::ivec2 from, glm::ivec2 to) {
    int ink = 0;
    for (int y = from.y; y < to.y; ++y) {
      // The upper bounds are left out of the box. Ink is read from the red channel alone and must
      // exceed 64 of 255, so faint edges add nothing and purely green or blue text would count as
      // none.
      for (int x = from.x; x < to.x; ++x) ink += picture.At(x, y).r > 64 ? 1 : 0;
    }
    return ink;
  }
};

TEST_F(Text, LabelDrawsItsLettersInItsTintWithinItsRectangle) {
  auto label = Add("Label")->AddComponent<Label>();
  label->SetText("Hello");
  label->Style().fontSize = 160;
  label->SetTint(kRed);
  const Image shot = Shot();
  const int ink = InkIn(shot, {0, 0}, {200, 100});
  EXPECT_GT(ink, 40);
  // The label sits in the middle of the screen, so its word has to leave the left 40 columns
  // empty.
  EXPECT_EQ(InkIn(shot, {0, 0}, {40, 100}), 0);
  EXPECT_EQ(shot.At(100, 95).g, 0);

  // Given a size, the text breaks into lines and shrinks to fit it.
  label->SetSize({400, 200});
  const Vec2 wide = MeasureText("Hello there, little star", label->Style(), 0);
  const Vec2 broken = MeasureText("Hello there, little star", label->Style(), 400);
  EXPECT_GT(broken.y, wide.y);
  EXPECT_LE(broken.x, 400);
  label->SetText("Hello there, little star");
  const TypeSet set = SetType(label->Text(), label->Style(), label->LocalRect());
  // The small margin allows for rounding when the text is scaled to fit.
  EXPECT_LE(set.size.y, 200.01f);
  EXPECT_LE(set.size.x, 400.01f);
}

TEST_F(Text, LettersThatTheRoundedFaceLacksComeFromOtherFonts) {
  auto& glyphs = Shared<GlyphCache>();
  for (const char32_t letter : {U'a', U'\u4e2d', U'\u0416', U'\u00e9'}) {
    const GlyphCache::Glyph& glyph = glyphs.Get(letter);
    EXPECT_TRUE(glyph.page) << static_cast<int>(letter);
    EXPECT_GT(glyph.advance, 0) << static_cast<int>(letter);
  }
  // A space has nothing to draw, so it has no page.
  EXPECT_FALSE(glyphs.Get(U' ').page);
  // The three bytes e4 b8 ad make up one character, U+4E2D. The byte ff can't occur in UTF-8, so
  // it becomes the replacement character U+FFFD instead of ending the decoding.
  EXPECT_EQ(DecodeUtf8("a\xe4\xb8\xad\xff"), std::u32string(U"a\u4e2d\ufffd"));
}

TEST_F(Text, TablesFallBackToTheDefaultAndThenToTheKey) {
  AddFile("localization/language_en.json", R"({"hello": "Hello", "bye": "Bye"})");
  AddFile("localization/language_fr.json", R"({"hello": "Bonjour"})");
  AddFile("localization/language_xx.json", R"({"hello": )");
  auto& texts = Shared<Localization>();
  EXPECT_EQ(texts.Text("hello"), "Hello");
  texts.SelectTable("language_fr");
  EXPECT_EQ(Localized("hello"), "Bonjour");
  EXPECT_EQ(Localized("bye"), "Bye");
  EXPECT_EQ(Localized("missing"), "missing");
  // The JSON of this table breaks off, so the lookup falls back to the default table and the log
  // names the file once.
  texts.SelectTable("language_xx");
  EXPECT_EQ(Localized("hello"), "Hello");
  EXPECT_EQ(Logged("localization/language_xx.json"), 1);

  auto label = Add("Label")->AddComponent<Label>();
  label->SetKey("bye");
  EXPECT_EQ(label->Text(), "Bye");
  label->SetText("plain");
  EXPECT_EQ(label->Text(), "plain");
  EXPECT_TRUE(label->Key().empty());
}

// Draws a panel of plain controls in every frame and keeps their answers.
struct Controls : Component {
  void OnOverlay() override {
    auto& overlay = Shared<Overlay>();
    overlay.Box({10, 10, 180, 80}, "Debug");
    clicks += overlay.Button({20, 40, 60, 20}, "Go") ? 1 : 0;
    // The controls hold no answers of their own: the current state goes in and the new one comes
    // back, so dropping the assignment would undo a tap in the next frame.
    on = overlay.Toggle({100, 40, 80, 20}, on, "On");
    value = overlay.Slider({20, 70, 160, 16}, value, 0, 10);
  }

  int clicks = 0;
  bool on = false;
  float value = 5;
};

TEST_F(Text, OverlayControlsAnswerTheFingerThatCameDownOnThem) {
  auto controls = Spawn<Controls>("Controls");
  RunFrames();
  // The box takes no touches and is not counted.
  EXPECT_EQ(Shared<Overlay>().Controls().size(), 3U);
  // Points are from the bottom left here, and from the top left on the overlay.
  auto tap = [&](Vec2 topLeft) {
    Shared<Input>().PushDown(0, {topLeft.x, 100 - topLeft.y});
    // The press needs a frame of its own, so that a control can see the finger come down before it
    // is lifted.
    RunFrames();
    Shared<Input>().PushUp(0, {topLeft.x, 100 - topLeft.y});
    RunFrames(3);
  };
  tap({50, 50});
  tap({110, 50});
  EXPECT_EQ(controls->clicks, 1);
  EXPECT_TRUE(controls->on);
  tap({60, 78});
  // The slider starts at x = 20 and is 160 wide, so a tap at 60 gives (60 - 20) / 160 = 0.25 of
  // the range from 0 to 10.
  EXPECT_NEAR(controls->value, 2.5f, 0.1f);
  // A finger that comes down outside and slides on is no click.
  Shared<Input>().PushDown(0, {5, 50});
  RunFrames();
  Shared<Input>().PushMove(0, {50, 50});
  RunFrames();
  Shared<Input>().PushUp(0, {50, 50});
  RunFrames(3);
  EXPECT_EQ(controls->clicks, 1);

  // The box's corners are round.
  const Image shot = Shot();
  EXPECT_GT(shot.At(30, 51).r, 200);
  EXPECT_LT(shot.At(5, 95).r, 10);
  EXPECT_GT(shot.At(15, 40).b, 30);
  // Row 89 from the bottom is row 10 from the top, so this is the outermost corner pixel of the
  // box, which the rounding leaves black.
  EXPECT_LT(shot.At(10, 89).b, 10);
}

}  // namespace
}  // namespace glimmora
