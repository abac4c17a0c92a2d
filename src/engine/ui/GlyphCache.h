#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace glimmora {

class Texture;

// The letters of the game's rounded face, and those that it lacks from the system's other fonts, drawn once at one
// size onto shared pages: `Shared<GlyphCache>()`.
class GlyphCache {
 public:
  // The em in raster pixels.
  static constexpr int kPixels = 64;

  struct Glyph {
    // Null for a glyph without ink, such as a space.
    std::shared_ptr<Texture> page;
    Rect uv;
    // In raster pixels from the pen on the baseline, y up.
    Rect box;
    float advance = 0;
  };

  GlyphCache();
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // A letter that no font has shows as the rounded face's blank box.
  const Glyph& Get(char32_t letter);
  // In raster pixels.
  float LineHeight() const { return mLineHeight; }
  float Ascender() const { return mAscender; }

 private:
  struct Fonts;

  int FaceFor(char32_t letter);
  Glyph Draw(int face, char32_t letter);
  // A place on a page for a block of texels, which opens a new page when the last one is full.
  std::pair<std::shared_ptr<Texture>, glm::ivec2> Reserve(glm::ivec2 size);

  std::unique_ptr<Fonts> mFonts;
  std::map<char32_t, Glyph> mGlyphs;
  std::vector<std::shared_ptr<Texture>> mPages;
  glm::ivec2 mShelf{0};
  int mShelfHeight = 0;
  float mLineHeight = kPixels;
  float mAscender = kPixels;
};

// The letters of a text in UTF-8; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace glimmora
