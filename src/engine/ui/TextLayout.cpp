/*
 * Sets text into positioned glyph quads and paints them. The text is decoded and broken into lines
 * at a first scale; if it has to fit, scale and breaks are worked out again until it does or the
 * tries run out. Only then are the lines placed from the top down, with a pen that moves on by
 * each letter's advance. Measuring shares the breaking but places nothing, and painting draws the
 * placed letters once per layer.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>

#include "engine/core/World.h"

namespace glimmora {
namespace {

constexpr int kMostShrinks = 16;
constexpr float kShrinkStep = 0.9f;

struct Line {
  std::u32string letters;
  float width = 0;
};

float WidthOf(GlyphCache& glyphs, std::u32string_view letters, float scale) {
  float width = 0;
  for (const char32_t letter : letters) width += glyphs.Get(letter).advance * scale;
  return width;
}

// Breaks each paragraph greedily, at the last space that keeps the line within `width`.
std::vector<Line> BreakLines(GlyphCache& glyphs, const std::u32string& text, float scale, float width) {
  std::vector<Line> lines;
  size_t start = 0;
  // The comparison includes the text's end, so an empty text gives one empty line, and a line
  // break at the very end adds one.
  while (start <= text.size()) {
    const size_t end = std::min(text.find(U'\n', start), text.size());
    std::u32string_view paragraph(text.data() + start, end - start);
    while (true) {
      size_t fits = 0;
      size_t lastSpace = std::u32string_view::npos;
      float used = 0;
      for (; fits < paragraph.size(); ++fits) {
        const float advance = glyphs.Get(paragraph[fits]).advance * scale;
        // A space never causes a break, and the first letter is taken however wide it is, so that
        // each turn uses up some text.
        if (width > 0 && used + advance > width && fits > 0 && paragraph[fits] != U' ') break;
        if (paragraph[fits] == U' ') lastSpace = fits;
        used += advance;
      }
      if (fits == paragraph.size()) {
        lines.push_back({std::u32string(paragraph), WidthOf(glyphs, paragraph, scale)});
        break;
      }
      // At width 50 with advances of 10, "abc defgh" stops before the e; the cut goes back to the
      // space and gives "abc" and "defgh". Without a space the cut is where the letters stopped.
      const size_t cut = lastSpace != std::u32string_view::npos ? lastSpace : fits;
      const std::u32string_view head = paragraph.substr(0, cut);
      lines.push_back({std::u32string(head), WidthOf(glyphs, head, scale)});
      paragraph.remove_prefix(lastSpace != std::u32string_view::npos ? cut + 1 : cut);
    }
    start = end + 1;
  }
  return lines;
}

Vec2 BlockSize(const std::vector<Line>& lines, float lineHeight) {
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  return {widest, lineHeight * static_cast<float>(lines.size())};
}

}  // namespace

TypeSet SetType(std::string_view text, const TextStyle& style, Rect area) {
  auto& glyphs = Shared<GlyphCache>();
  const std::u32string letters = DecodeUtf8(text);
  const float breakWidth = style.wrap ? area.width : 0;
  float scale = style.fontSize / GlyphCache::kPixels;
  std::vector<Line> lines = BreakLines(glyphs, letters, scale, breakWidth);
  Vec2 size = BlockSize(lines, glyphs.LineHeight() * scale);
  const bool bounded = area.width > 0 && area.height > 0;
  // Smaller letters can move the breaks, so each try breaks the text again. After 16 tries the
  // scale is about 0.19 of the first, and a text that is still too big stays at that.
  for (int shrink = 0; style.shrink && bounded && shrink < kMostShrinks; ++shrink) {
    if (size.x <= area.width + 0.01f && size.y <= area.height + 0.01f) break;
    scale *= kShrinkStep;
    lines = BreakLines(glyphs, letters, scale, breakWidth);
    size = BlockSize(lines, glyphs.LineHeight() * scale);
  }

  TypeSet type{.size = size};
  const float lineHeight = glyphs.LineHeight() * scale;
  // The upper edge of the first line: in an area from 0 to 100, a block 40 high starts at 100, 40
  // or 70 for top, bottom and middle.
  const float top = style.verticalAlign == VerticalAlign::Top      ? area.y + area.height
                    : style.verticalAlign == VerticalAlign::Bottom ? area.y + size.y
                                                                   : area.y + (area.height + size.y) / 2;
  for (size_t row = 0; row < lines.size(); ++row) {
    const Line& line = lines[row];
    float pen = style.align == Align::Left    ? area.x
                : style.align == Align::Right ? area.x + area.width - line.width
                                              : area.x + (area.width - line.width) / 2;
    const float baseline = top - static_cast<float>(row) * lineHeight - glyphs.Ascender() * scale;
    for (const char32_t letter : line.letters) {
      const GlyphCache::Glyph& glyph = glyphs.Get(letter);
      // A glyph without a page draws nothing but still moves the pen.
      if (glyph.page) {
        const Rect box{pen + glyph.box.x * scale, baseline + glyph.box.y * scale, glyph.box.width * scale,
                       glyph.box.height * scale};
        type.letters.push_back({glyph.page, box, glyph.uv});
      }
      pen += glyph.advance * scale;
    }
  }
  return type;
}

// Takes no account of `shrink`: the size is that at the full font size, even where the set text
// comes out smaller.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
  auto& glyphs = Shared<GlyphCache>();
  const float scale = style.fontSize / GlyphCache::kPixels;
  return BlockSize(BreakLines(glyphs, DecodeUtf8(text), scale, style.wrap ? width : 0), glyphs.LineHeight() * scale);
}

void PaintType(QuadPainter& painter, const TypeSet& type, const TextStyle& style) {
  const Color tint = painter.Tint();
  const auto pass = [&](Vec2 offset, Color color) {
    for (const TypeSet::Letter& letter : type.letters) {
      painter.SetTexture(letter.page);
      const Rect& area = letter.area;
      painter.AddQuad({area.x + offset.x, area.y + offset.y, area.width, area.height}, letter.uv, color);
    }
  };
  painter.SetTint(kWhite.WithAlpha(tint.a));
  // Areas are y up, so a positive shadow y is negated to fall below the letters.
  if (style.shadow != Vec2(0)) pass({style.shadow.x, -style.shadow.y}, style.shadowColor);
  if (style.outline > 0) {
    // Eight copies at steps of 45 degrees, added before the letters so that these come on top.
    for (int step = 0; step < 8; ++step) {
      const float angle = static_cast<float>(step) * glm::quarter_pi<float>();
      pass(Vec2(std::cos(angle), std::sin(angle)) * style.outline, style.outlineColor);
    }
  }
  // Put back for the letters, and so that the caller finds its tint unchanged.
  painter.SetTint(tint);
  pass(Vec2(0), style.color);
}

}  // namespace glimmora
