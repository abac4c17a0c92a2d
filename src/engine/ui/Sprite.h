#pragma once

#include "engine/ui/Atlas.h"
#include "engine/ui/Widget.h"

namespace glimmora {

// Shows one picture of an atlas, as a nine-slice when that has a border, and nothing when there is no such picture.
// Until it is given a size it takes that of its first picture.
class Sprite final : public Widget {
 public:
  const std::shared_ptr<Atlas>& SpriteAtlas() const { return mAtlas; }
  void SetSpriteAtlas(std::shared_ptr<Atlas> atlas);
  const std::string& SpriteName() const { return mSpriteName; }
  void SetSpriteName(std::string name);
  // Null while nothing is shown.
  const AtlasSprite* Picture() const { return mAtlas ? mAtlas->Find(mSpriteName) : nullptr; }

  // The share of the width that shows, from the left.
  void SetFill(float fill) { mFill = Clamp01(fill); }

  // A nine-slice keeps the size that it was given.
  void FitToPixels() override;
  void Paint(QuadPainter& painter) override;
  void Describe(Fields& fields) override;

 private:
  void TakeFirstSize();

  std::shared_ptr<Atlas> mAtlas;
  std::string mSpriteName;
  float mFill = 1;
};

// Every sprite below the root that has no atlas gets this one; a null atlas changes nothing.
void GiveAtlas(SceneObject& root, const std::shared_ptr<Atlas>& atlas);

}  // namespace glimmora
