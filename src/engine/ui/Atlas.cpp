/*
 * Reads an atlas description and answers lookups of its sprites by name. `Load` opens the JSON
 * file, takes the sheet's size from its texture and checks each sprite's rectangle against it
 * before building the atlas. Sprites stay in texels; `SizeOf` turns them into UI units.
 */
#include "engine/ui/Atlas.h"

#include "engine/assets/Field.h"
#include "engine/render/Texture.h"

namespace glimmora {
namespace {

AtlasSprite ReadSprite(const Field& description, PixelSize sheet) {
  description.AllowOnly({"rect", "border"});
  const auto rect = description["rect"].As<std::vector<int>>();
  if (rect.size() != 4) description["rect"].Fail("is no [x, y, width, height]");
  AtlasSprite sprite{.x = rect[0], .y = rect[1], .width = rect[2], .height = rect[3]};
  // Touching the sheet's edge is allowed: on a sheet 64 wide, x 56 with width 8 fits, and x 57
  // does not.
  if (sprite.x < 0 || sprite.y < 0 || sprite.width <= 0 || sprite.height <= 0 ||
      sprite.x + sprite.width > sheet.width || sprite.y + sprite.height > sheet.height) {
    description["rect"].Fail("lies outside its sheet");
  }
  // Optional; without it the four sides stay 0 and no edge keeps its size.
  if (const auto border = description.Find("border")) {
    const auto sides = border->As<std::vector<int>>();
    if (sides.size() != 4) border->Fail("is no [left, right, top, bottom]");
    sprite.border = {sides[0], sides[1], sides[2], sides[3]};
  }
  return sprite;
}

}  // namespace

Atlas::Atlas(std::shared_ptr<Texture> sheet, float scale, Sprites sprites)
    : mSheet(std::move(sheet)), mScale(scale), mSprites(std::move(sprites)) {}

std::shared_ptr<Atlas> Atlas::Load(AssetSource& source, const std::string& name) {
  const auto document = Document::Open(source, name + ".atlas.json");
  if (!document) return nullptr;
  const Field root = document->Root();
  root.AllowOnly({"texture", "scale", "sprites"});
  auto sheet = root["texture"].As<std::shared_ptr<Texture>>();
  // The sheet's size is known without decoding it; a damaged one fails here and names its file.
  const PixelSize size{sheet->Width(), sheet->Height()};
  const float scale = root.Get("scale", 1.f);
  // Written this way round so that a NaN is refused too. `SizeOf` divides by the scale.
  if (!(scale > 0)) root["scale"].Fail("is not above zero");
  Sprites sprites;
  for (const auto& [key, description] : root["sprites"].Members()) sprites[key] = ReadSprite(description, size);
  return std::make_shared<Atlas>(std::move(sheet), scale, std::move(sprites));
}

const AtlasSprite* Atlas::Find(std::string_view name) const {
  // The map's `std::less<>` compares string views directly, so no temporary string is made.
  const auto found = mSprites.find(name);
  return found == mSprites.end() ? nullptr : &found->second;
}

Vec2 Atlas::SizeOf(std::string_view name) const {
  const AtlasSprite* sprite = Find(name);
  // A sprite of 128 by 64 texels at scale 2 measures 64 by 32 units.
  return sprite ? Vec2(sprite->width, sprite->height) / mScale : Vec2(0);
}

}  // namespace glimmora
