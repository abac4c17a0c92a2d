#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/core/Math.h"

namespace glimmora {

class Texture;

// One picture of an atlas, in texels, with y from the top. It has no padding.
struct AtlasSprite {
  struct Border {
    int left = 0, right = 0, top = 0, bottom = 0;
  };

  int x = 0, y = 0, width = 0, height = 0;
  // The edges that keep their size when the sprite is stretched.
  Border border;
};

// Named pictures on one texture.
class Atlas final : public Asset {
 public:
  using Sprites = std::map<std::string, AtlasSprite, std::less<>>;

  Atlas(std::shared_ptr<Texture> sheet, float scale, Sprites sprites);
  static std::shared_ptr<Atlas> Load(AssetSource& source, const std::string& name);

  // Its pixels can be read.
  const std::shared_ptr<Texture>& Sheet() const { return mSheet; }
  // Texels to the UI unit.
  float Scale() const { return mScale; }
  const Sprites& All() const { return mSprites; }
  // Null for a name that the atlas lacks.
  const AtlasSprite* Find(std::string_view name) const;
  // The size in UI units; zero for a name that the atlas lacks.
  Vec2 SizeOf(std::string_view name) const;

 private:
  std::shared_ptr<Texture> mSheet;
  float mScale;
  Sprites mSprites;
};

}  // namespace glimmora
