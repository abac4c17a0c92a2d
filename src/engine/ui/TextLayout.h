#pragma once

#include "engine/ui/GlyphCache.h"
#include "engine/ui/QuadPainter.h"
#include "engine/ui/TextStyle.h"

namespace glimmora {

// A text set in lines, ready to draw. Areas are in the units of the style, y up.
struct TypeSet {
  struct Letter {
    std::shared_ptr<Texture> page;
    Rect area;
    Rect uv;
  };

  std::vector<Letter> letters;
  // Of all the lines together.
  Vec2 size{0};
};

// Lines break at spaces where they would pass the area's width, and anywhere in a word that is longer than it.
// With `shrink` the letters get smaller until the text fits the area. An area of zero width breaks nothing.
TypeSet SetType(std::string_view text, const TextStyle& style, Rect area);
// The size that a text takes when its lines break at `width`; zero for none.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width);
// Shadow, outline and letters. The letters take the style's colour times the painter's tint; the shadow and the
// outline take only its alpha.
void PaintType(QuadPainter& painter, const TypeSet& type, const TextStyle& style);

}  // namespace glimmora
