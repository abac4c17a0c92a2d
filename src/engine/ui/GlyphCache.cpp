/*
 * Rasterizes letters on demand with FreeType and packs them onto shared texture pages. Get looks
 * in the glyph map first; on a miss FaceFor picks a face, asking Fontconfig when the main one
 * lacks the letter, Draw renders the bitmap and Reserve finds room on the newest page. Faces are
 * known by their index in one list, and index 0 must be the main face, so the constructor opens
 * that one first. DecodeUtf8 turns text into the code points that Get takes.
 */
#include "engine/ui/GlyphCache.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace glimmora {
namespace {

constexpr const char* kMainFace = "Comfortaa:weight=bold";
constexpr int kPageSide = 1024;
constexpr int kPadding = 2;
constexpr char32_t kReplacement = 0xFFFD;

// Asks Fontconfig for the file of the best font for a pattern, or for one that has a letter.
std::string MatchFile(FcPattern* pattern) {
  // FcFontMatch expects both substitutions to have been applied to the pattern beforehand.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  FcChar8* path = nullptr;
  // The path belongs to the match, so it is copied before the match is destroyed.
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
  if (match) FcPatternDestroy(match);
  // The pattern is consumed here, so a caller must not use or destroy it afterwards.
  FcPatternDestroy(pattern);
  return file;
}

std::string FileWithLetter(char32_t letter) {
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* letters = FcCharSetCreate();
  FcCharSetAddChar(letters, letter);
  FcPatternAddCharSet(pattern, FC_CHARSET, letters);
  // The pattern keeps its own reference to the set; this drops only the local one.
  FcCharSetDestroy(letters);
  return MatchFile(pattern);
}

}  // namespace

struct GlyphCache::Fonts {
  FT_Library library = nullptr;
  std::vector<FT_Face> faces;
  std::map<std::string, int> byFile;
  std::map<char32_t, int> byLetter;

  // Faces go first, because closing the library also destroys the faces that are still open in it.
  ~Fonts() {
    for (FT_Face face : faces) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  // -1 when the file cannot be read.
  int Open(const std::string& file) {
    if (const auto known = byFile.find(file); known != byFile.end()) return known->second;
    FT_Face face = nullptr;
    int index = -1;
    if (!file.empty() && FT_New_Face(library, file.c_str(), 0, &face) == 0) {
      FT_Set_Pixel_Sizes(face, 0, kPixels);
      index = static_cast<int>(faces.size());
      faces.push_back(face);
    } else {
      LogError("The font \"{}\" cannot be read", file);
    }
    // A failure is remembered as -1 too, so an unreadable file is tried and logged once.
    return byFile[file] = index;
  }
};

GlyphCache::GlyphCache() : mFonts(std::make_unique<Fonts>()) {
  if (FT_Init_FreeType(&mFonts->library) != 0) throw std::runtime_error("FreeType does not start");
  if (!FcInit()) throw std::runtime_error("Fontconfig does not start");
  if (mFonts->Open(MatchFile(FcNameParse(reinterpret_cast<const FcChar8*>(kMainFace)))) != 0) {
    throw std::runtime_error("There is no font for the game's text");
  }
  const FT_Size_Metrics& metrics = mFonts->faces.front()->size->metrics;
  // FreeType gives these metrics in 64ths of a pixel: 4800 becomes 75.
  mLineHeight = static_cast<float>(metrics.height) / 64;
  mAscender = static_cast<float>(metrics.ascender) / 64;
}

GlyphCache::~GlyphCache() = default;

const GlyphCache::Glyph& GlyphCache::Get(char32_t letter) {
  if (const auto known = mGlyphs.find(letter); known != mGlyphs.end()) return known->second;
  // Entries are not removed, and a std::map does not move them, so a returned reference survives
  // later additions.
  return mGlyphs[letter] = Draw(FaceFor(letter), letter);
}

int GlyphCache::FaceFor(char32_t letter) {
  if (FT_Get_Char_Index(mFonts->faces.front(), letter) != 0) return 0;
  if (const auto known = mFonts->byLetter.find(letter); known != mFonts->byLetter.end()) return known->second;
  int face = mFonts->Open(FileWithLetter(letter));
  // Fontconfig answers with the closest font, which may still lack the letter. Face 0 then draws
  // its glyph for missing letters.
  if (face < 0 || FT_Get_Char_Index(mFonts->faces[static_cast<size_t>(face)], letter) == 0) face = 0;
  return mFonts->byLetter[letter] = face;
}

GlyphCache::Glyph GlyphCache::Draw(int face, char32_t letter) {
  FT_Face font = mFonts->faces.at(static_cast<size_t>(face));
  if (FT_Load_Char(font, letter, FT_LOAD_RENDER) != 0) {
    // The failed letter gets a copy of the replacement's glyph. The test ends the recursion when
    // the replacement itself cannot be loaded.
    return letter == kReplacement ? Glyph{} : Get(kReplacement);
  }
  const FT_GlyphSlot slot = font->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  Glyph glyph{.advance = static_cast<float>(slot->advance.x) / 64};
  const glm::ivec2 size(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  if (size.x == 0 || size.y == 0) return glyph;

  // The block includes padding on all sides: a bitmap of 30 by 40 reserves 34 by 44 and starts 2
  // texels in, which leaves 4 clear texels between neighbours.
  auto [page, corner] = Reserve(size + 2 * kPadding);
  const glm::ivec2 origin = corner + kPadding;
  Image& texels = page->EditPixels({origin.x, origin.y, size.x, size.y});
  for (int row = 0; row < size.y; ++row) {
    // The pitch is the distance in bytes between rows and can differ from the width.
    const unsigned char* line = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    // The bitmap's first row is its top; texel row 0 is the bottom.
    for (int column = 0; column < size.x; ++column) {
      texels.At(origin.x + column, origin.y + size.y - 1 - row).a = line[column];
    }
  }
  glyph.page = std::move(page);
  const float side = kPageSide;
  glyph.uv = {static_cast<float>(origin.x) / side, static_cast<float>(origin.y) / side,
              static_cast<float>(size.x) / side, static_cast<float>(size.y) / side};
  // The bitmap's top is measured up from the baseline, so a top of 30 with a height of 40 puts the
  // box's lower edge at -10.
  glyph.box = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - size.y),
               static_cast<float>(size.x), static_cast<float>(size.y)};
  return glyph;
}

// Blocks stand side by side on a shelf that is as high as its tallest block. At x = 1000 a block
// 34 wide would pass 1024, so it opens a new shelf above; when that does not fit in height either,
// a new page begins.
std::pair<std::shared_ptr<Texture>, glm::ivec2> GlyphCache::Reserve(glm::ivec2 size) {
  if (mShelf.x + size.x > kPageSide) mShelf = glm::ivec2(0, mShelf.y + std::exchange(mShelfHeight, 0));
  if (mPages.empty() || mShelf.y + size.y > kPageSide) {
    mPages.push_back(std::make_shared<Texture>(Image(kPageSide, kPageSide, {255, 255, 255, 0})));
    mShelf = glm::ivec2(0);
    mShelfHeight = 0;
  }
  const glm::ivec2 corner = mShelf;
  mShelf.x += size.x;
  mShelfHeight = std::max(mShelfHeight, size.y);
  return {mPages.back(), corner};
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // The mask keeps the lead byte's payload bits, and each following byte adds six. E2 82 AC has
    // length 3, so it starts as 0x2, becomes 0x82 and ends as 0x20AC.
    char32_t letter = length == 1 ? lead : length == 0 ? 0 : lead & (0x7F >> length);
    bool sound = length > 0 && at + static_cast<size_t>(length) <= text.size();
    for (int follow = 1; sound && follow < length; ++follow) {
      const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(follow)]);
      sound = (next >> 6) == 0x2;
      letter = (letter << 6) | (next & 0x3F);
    }
    letters.push_back(sound ? letter : kReplacement);
    // A broken sequence skips one byte only, so a valid letter that starts right after it is still
    // read.
    at += sound ? static_cast<size_t>(length) : 1;
  }
  return letters;
}

}  // namespace glimmora
